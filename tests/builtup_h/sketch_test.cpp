// The section sketch reads as a screen of sixteen colours would show it: a cyan section on black,
// white dimensions, red axes and red junction points.
#include "builtup_h/ui/sketch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawn.h"

namespace kit::builtup_h {
namespace {

bool looksCyan(const QColor& c) {
  return std::abs(c.hsvHue() - 180) <= 10 && c.hsvSaturation() >= 200 && c.value() >= 200;
}
bool looksRed(const QColor& c) {
  return (c.hsvHue() <= 10 || c.hsvHue() >= 350) && c.hsvSaturation() >= 200 && c.value() >= 200;
}
bool looksWhite(const QColor& c) { return c.red() >= 240 && c.green() >= 240 && c.blue() >= 240; }

// How wide the steel is at a level, from the far left of the sheet.
double widthAt(const QPainterPath& steel, double y) {
  double inside = 0;
  for (double x = 0; x < 170; x += 0.05) inside += steel.contains(QPointF(x, y)) ? 0.05 : 0;
  return inside;
}

TEST(BuiltUpSketch, IsACyanSectionOnBlackWithWhiteDimensionsAndRedAxes) {
  const Drawn drawn = record(sectionSketch());
  EXPECT_EQ(drawn.paper.value(), 0);
  QPainterPath steel;
  for (const DrawnFill& fill : drawn.fills) {
    if (looksCyan(fill.colour)) steel.addPath(fill.area);
    EXPECT_TRUE(looksCyan(fill.colour) || looksRed(fill.colour))
        << fill.colour.name().toStdString();
  }
  ASSERT_FALSE(steel.isEmpty());
  for (const char* label : {"B1", "T1", "H", "Tw", "B2", "T2", "Y0"}) {
    EXPECT_TRUE(looksWhite(drawn.only(label).colour)) << label;
  }
  for (const char* label : {"X", "Y", "1", "2"}) {
    EXPECT_TRUE(looksRed(drawn.only(label).colour)) << label;
  }
  // Dimension lines and their ticks are solid and white; the axes are centre lines and red.
  std::vector<QLineF> axes;
  for (const DrawnStroke& stroke : drawn.strokes) {
    if (stroke.style == Qt::SolidLine) {
      EXPECT_TRUE(looksWhite(stroke.colour)) << stroke.colour.name().toStdString();
    } else {
      EXPECT_TRUE(looksRed(stroke.colour)) << stroke.colour.name().toStdString();
      axes.emplace_back(stroke.centre.elementAt(0), stroke.centre.currentPosition());
    }
  }
  ASSERT_EQ(axes.size(), 2U);
  const QLineF level = std::abs(axes[0].dy()) < 0.01 ? axes[0] : axes[1];
  const QLineF upright = std::abs(axes[0].dy()) < 0.01 ? axes[1] : axes[0];
  // X passes through the centroid of the section drawn, which lies nearer the wider lower flange.
  const AreaMoments section = momentsOf(steel.simplified());
  EXPECT_NEAR(level.y1(), section.centroid.y(), 1.5);
  EXPECT_GT(section.centroid.y(), steel.boundingRect().center().y());
  EXPECT_NEAR(upright.x1(), section.centroid.x(), 0.01);

  // The points 1 and 2 sit on the web's axis where the web meets the upper and the lower flange.
  std::vector<QPointF> points;
  for (const DrawnFill& fill : drawn.fills) {
    if (looksRed(fill.colour)) points.push_back(fill.area.boundingRect().center());
  }
  ASSERT_EQ(points.size(), 2U);
  const QPointF one = points[0].y() < points[1].y() ? points[0] : points[1];
  const QPointF two = points[0].y() < points[1].y() ? points[1] : points[0];
  for (const QPointF point : {one, two}) EXPECT_NEAR(point.x(), upright.x1(), 0.01);
  EXPECT_GT(widthAt(steel, one.y() - 1), 3 * widthAt(steel, one.y() + 1));
  EXPECT_GT(widthAt(steel, two.y() + 1), 3 * widthAt(steel, two.y() - 1));
  EXPECT_LT(QLineF(drawn.only("1").ink.center(), one).length(),
            QLineF(drawn.only("1").ink.center(), two).length());
  EXPECT_LT(QLineF(drawn.only("2").ink.center(), two).length(),
            QLineF(drawn.only("2").ink.center(), one).length());

  saveSnapshots(sectionSketch(), "builtup");
}

}  // namespace
}  // namespace kit::builtup_h
