// The section sketches letter what the tables and calculators mean, and draw it so that a reader
// measuring the sketch finds the same thing. With KIT_SNAPSHOTS set to a folder, each is saved
// there at scale 1 and 2 to be looked at.
#include "sections/ui/sketches.h"

#include <gtest/gtest.h>

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "support/drawn.h"

namespace kit::sections {
namespace {

// The centre line whose end carries the letter.
QLineF letteredAxis(const Drawn& drawn, std::string_view letter) {
  const QPointF at = drawn.only(letter).ink.center();
  QLineF nearest;
  double distance = 1e9;
  for (const DrawnStroke& stroke : drawn.strokes) {
    if (stroke.style == Qt::SolidLine) continue;  // centre lines are dashed
    const QLineF line(stroke.centre.elementAt(0), stroke.centre.currentPosition());
    for (const QPointF end : {line.p1(), line.p2()}) {
      if (QLineF(end, at).length() < distance) {
        distance = QLineF(end, at).length();
        nearest = line;
      }
    }
  }
  EXPECT_LT(distance, 16) << "no axis ends at " << letter;
  return nearest;
}

double angleOf(const QLineF& line) { return lineAngle(line.p1(), line.p2()); }

// The corners of the outlines of an area.
std::vector<QPointF> cornersOf(const QPainterPath& area) {
  std::vector<QPointF> corners;
  for (const QPolygonF& outline : area.toSubpathPolygons())
    corners.insert(corners.end(), outline.begin(), outline.end());
  return corners;
}

// A Z of the given size in mm drawn on its centre line, upper flange to the right, y downward, the
// lips turned outward at 45°.
QPainterPath zOutline(double h, double b, double c, double t) {
  const double half = (h - t) / 2;
  const double flange = b - t;
  const double lip = (c - t / 2) / std::numbers::sqrt2;
  QPainterPath centre({flange + lip, -half + lip});
  for (const QPointF p : {QPointF(flange, -half), QPointF(0, -half), QPointF(0, half),
                          QPointF(-flange, half), QPointF(-flange - lip, half - lip)})
    centre.lineTo(p);
  QPainterPathStroker stroker;
  stroker.setWidth(t);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setCapStyle(Qt::FlatCap);
  return stroker.createStroke(centre).simplified();
}

TEST(SectionSketches, ZDrawsThePrincipalAxesOfItsOwnOutlineAndOfTheSection) {
  const Drawn drawn = record(zSketch());
  const AreaMoments steel = momentsOf(drawn.filled(ink::kSteel));
  const QLineF x = letteredAxis(drawn, "x");
  const QLineF y = letteredAxis(drawn, "y");
  const QLineF x1 = letteredAxis(drawn, "x1");
  EXPECT_LT(lineAngleBetween(angleOf(x), steel.majorAxis()), 1.0);
  EXPECT_LT(lineAngleBetween(angleOf(y), steel.majorAxis() + 90), 1.0);
  EXPECT_LT(lineAngleBetween(angleOf(x1), 0), 0.01);
  // Both axes pass through the centroid of the steel drawn.
  for (const QLineF& axis : {x, y, x1}) {
    const QPointF along = (axis.p2() - axis.p1()) / axis.length();
    const QPointF off = steel.centroid - axis.p1();
    EXPECT_LT(std::abs(off.x() * along.y() - off.y() * along.x()), 1.0);
  }

  // The section itself, 160 x 60 x 20 x 2.5, measured the same way: the axis of its largest moment
  // turns by about 22° from x1 (the table's θ is 22.128), away from the flanges, which is clockwise
  // with the upper flange pointing right, and carries about the table's Ix of 348.487 cm4; the axis
  // turned as far toward the flanges carries only about 200 cm4. The wall drawn with square mitres
  // turns a degree less than the table's thin-wall formulas give.
  const AreaMoments section = momentsOf(zOutline(160, 60, 20, 2.5));
  const double turn = 180 - section.majorAxis();
  EXPECT_NEAR(turn, 22.128, 1.5);
  EXPECT_NEAR(section.about(-turn) / 1e4, 348.487, 0.01 * 348.487);
  EXPECT_LT(section.about(turn), 0.65 * section.about(-turn));
  EXPECT_LT(lineAngleBetween(angleOf(x), section.majorAxis()), 2.0);
  EXPECT_LT(lineAngleBetween(angleOf(x), 180 - 22.128), 1.0);
}

TEST(SectionSketches, ZTurnsItsLipsOutwardAwayFromTheWeb) {
  const QPainterPath steel = record(zSketch()).filled(ink::kSteel);
  const QRectF box = steel.boundingRect();
  const std::vector<QPointF> corners = cornersOf(steel);
  // What reaches farthest from the web is the end of a lip, well below the upper flange and well
  // above the lower one; a lip bent back over its flange would leave the flange tips farthest out.
  const QPointF right = *std::ranges::max_element(corners, {}, &QPointF::x);
  const QPointF left = *std::ranges::min_element(corners, {}, &QPointF::x);
  EXPECT_GT(right.y() - box.top(), 0.05 * box.height());
  EXPECT_GT(box.bottom() - left.y(), 0.05 * box.height());
  EXPECT_LT(right.y(), box.center().y());
  EXPECT_GT(left.y(), box.center().y());
}

// An angle of legs `along` (level, to the right of the heel) and `up`, wall t, in mm, y downward;
// square inside, as the root radius hardly turns the axes.
QPainterPath angleOutline(double along, double up, double t) {
  QPainterPath outline;
  outline.addPolygon(QPolygonF{{0, 0}, {along, 0}, {along, -t}, {t, -t}, {t, -up}, {0, -up}});
  outline.closeSubpath();
  return outline;
}

TEST(SectionSketches, UnequalAngleDrawsTheLeastAxisOfEachRowsOwnSection) {
  double along = 0;
  double up = 0;
  for (const UnequalAngleRow& row : kUnequalAngles) {
    SCOPED_TRACE(std::string(row.name));
    // " L 200*125*12" names the size; the rows after it, such as "           14", only the wall.
    const std::string name(row.name);
    double t = 0;
    if (const auto mark = name.find("L "); mark != std::string::npos) {
      ASSERT_EQ(std::sscanf(name.c_str() + mark + 2, "%lf*%lf*%lf", &along, &up, &t), 3);
    } else {
      t = std::stod(name);
    }
    const AreaMoments section = momentsOf(angleOutline(along, up, t));
    const double least = section.majorAxis() - 90;

    const Drawn drawn = record(unequalAngleSketch(row));
    const double y0 = angleOf(letteredAxis(drawn, "y0"));
    const double x0 = angleOf(letteredAxis(drawn, "x0"));
    EXPECT_LT(lineAngleBetween(y0, least), 1.0) << y0 << " against " << least;
    EXPECT_LT(lineAngleBetween(x0, least + 90), 1.0) << x0 << " against " << least + 90;
  }
}

TEST(SectionSketches, UnequalAngleOf200By125By18TurnsY0By21DegreesFromX) {
  // From the row: the least moment 55.5·2.7² = 404.6 cm4, and
  // tan α = √((677 − 404.6)/(2238 − 404.6)) = 0.3855, α = 21.08°, the long leg's tip end lower.
  const Drawn drawn = record(unequalAngleSketch(kUnequalAngles.back()));
  EXPECT_NEAR(angleOf(letteredAxis(drawn, "y0")), 180 - 21.08, 0.05);
  EXPECT_NEAR(angleOf(letteredAxis(drawn, "x0")), 90 - 21.08, 0.05);
  EXPECT_EQ(angleOf(letteredAxis(drawn, "x")), 0);
}

TEST(SectionSketches, UnequalAngleDrawsNoPrincipalAxesThatItsRowCannotPlace) {
  UnequalAngleRow row = kUnequalAngles.back();
  row.iy0 = 4;  // a least moment 55.5·4² = 888 cm4 above Ix = 677 cm4
  const Drawn drawn = record(unequalAngleSketch(row));
  EXPECT_TRUE(drawn.textsReading("y0").empty());
  EXPECT_TRUE(drawn.textsReading("x0").empty());
  EXPECT_EQ(drawn.textsReading("x").size(), 1U);
}

TEST(SectionSketches, IBeamAndChannelMeasureTHalfwayOutAlongTheFlange) {
  expectFlangeThicknessHalfwayOut(iBeamSketch(), kIBeamFlange);
  expectFlangeThicknessHalfwayOut(channelSketch(), kChannelFlange);
}

TEST(SectionSketches, KeepEveryLetterClearOfLinesAndSteel) {
  const std::vector<std::pair<Picture, std::string>> sketches{
      {symmetricHSketch(), "symmetric-h"},
      {unsymmetricHSketch(), "unsymmetric-h"},
      {lippedCSketch(), "lipped-c"},
      {zSketch(), "z"},
      {iBeamSketch(), "i-beam"},
      {channelSketch(), "channel"},
      {equalAngleSketch(), "equal-angle"},
      {unequalAngleSketch(kUnequalAngles.front()), "unequal-angle-25x16"},
      {unequalAngleSketch(kUnequalAngles.at(40)), "unequal-angle-100x80"},
      {unequalAngleSketch(kUnequalAngles.back()), "unequal-angle-200x125"},
      {circularTubeSketch(), "circular-tube"},
      {circularBarSketch(), "circular-bar"},
      {rectangularTubeSketch(), "rectangular-tube"},
  };
  for (const auto& [sketch, file] : sketches) {
    expectLettersClear(sketch);
    saveSnapshots(sketch, file);
  }
}

}  // namespace
}  // namespace kit::sections
