#include "sections/ui/sketches.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "sections/calc/cold_formed.h"

namespace kit::sections {
namespace {

// A centre line through the section. An upright one is lettered level with its upper end, where
// no dimension runs; any other at its far end.
void axis(Sketch& sketch, QPointF from, QPointF to, std::string_view name) {
  sketch.line(from, to, stroke::kCentre);
  if (std::abs(to.x() - from.x()) < 0.5) {
    sketch.text(QPointF(from.x(), std::min(from.y(), to.y())), name, Side::Right);
  } else {
    sketch.text(to, name, to.x() > from.x() ? Side::Right : Side::Left);
  }
}

// The two centroidal axes, reaching `up` above and `down` below the centroid.
void axes(Sketch& sketch, QPointF centre, double halfWidth, double up, double down) {
  axis(sketch, centre + QPointF(0, down), centre - QPointF(0, up), "y");
  axis(sketch, centre - QPointF(halfWidth, 0), centre + QPointF(halfWidth, 0), "x");
}

// An H or I outline from its flanges and web, symmetric about the web; y downward from the top.
QPolygonF hOutline(double centre, double top, double h, double b1, double t1, double b2, double t2,
                   double tw) {
  const double bottom = top + h;
  return {{centre - b1 / 2, top},         {centre + b1 / 2, top},
          {centre + b1 / 2, top + t1},    {centre + tw / 2, top + t1},
          {centre + tw / 2, bottom - t2}, {centre + b2 / 2, bottom - t2},
          {centre + b2 / 2, bottom},      {centre - b2 / 2, bottom},
          {centre - b2 / 2, bottom - t2}, {centre - tw / 2, bottom - t2},
          {centre - tw / 2, top + t1},    {centre - b1 / 2, top + t1}};
}

void drawSymmetricH(Sketch& sketch) {
  constexpr double kCentre = 118;
  constexpr double kTop = 40;
  constexpr double kHeight = 196;
  constexpr double kWidth = 128;
  sketch.polygon(hOutline(kCentre, kTop, kHeight, kWidth, 14, kWidth, 14, 8), ink::kSteel);
  axes(sketch, {kCentre, kTop + kHeight / 2}, 78, 108, 108);
  sketch.levelDimension({kCentre - kWidth / 2, kTop}, {kCentre + kWidth / 2, kTop}, kTop - 18, "b");
  sketch.uprightDimension({kCentre - kWidth / 2, kTop}, {kCentre - kWidth / 2, kTop + kHeight}, 22,
                          "h");
  sketch.uprightDimension({kCentre + kWidth / 2, kTop}, {kCentre + kWidth / 2, kTop + 14}, 200, "t",
                          Side::Right);
  sketch.leader({kCentre + 4, kTop + 62}, {kCentre + 40, kTop + 48}, "tw");
}

void drawUnsymmetricH(Sketch& sketch) {
  constexpr double kCentre = 116;
  constexpr double kTop = 40;
  constexpr double kHeight = 196;
  constexpr double kTop1 = 132;
  constexpr double kBottom2 = 100;
  sketch.polygon(hOutline(kCentre, kTop, kHeight, kTop1, 12, kBottom2, 16, 8), ink::kSteel);
  // The centroid lies nearer the wider flange.
  axes(sketch, {kCentre, kTop + 92}, 80, 102, 114);
  sketch.levelDimension({kCentre - kTop1 / 2, kTop}, {kCentre + kTop1 / 2, kTop}, kTop - 18, "b1");
  sketch.levelDimension({kCentre - kBottom2 / 2, kTop + kHeight},
                        {kCentre + kBottom2 / 2, kTop + kHeight}, kTop + kHeight + 18, "b2",
                        Side::Below);
  sketch.uprightDimension({kCentre - kTop1 / 2, kTop}, {kCentre - kBottom2 / 2, kTop + kHeight}, 22,
                          "h");
  sketch.uprightDimension({kCentre + kTop1 / 2, kTop}, {kCentre + kTop1 / 2, kTop + 12}, 200, "t1",
                          Side::Right);
  sketch.uprightDimension({kCentre + kBottom2 / 2, kTop + kHeight - 16},
                          {kCentre + kBottom2 / 2, kTop + kHeight}, 184, "t2", Side::Right);
  sketch.leader({kCentre + 4, kTop + 56}, {kCentre + 40, kTop + 44}, "tw");
}

// The flanges of a rolled I or channel: thinner at the tip than at the web, where they meet it in
// a root radius.
struct TaperedFlanges {
  double tip;     // flange at its tip
  double root;    // flange at the web
  double radius;  // of the root
};

// One side of the web: from the tip of the flange at `from` in along its inner face, round the
// root, along the web and out to the tip of the flange at `to`. Either may be the upper one.
void innerFaces(QPainterPath& outline, const TaperedFlanges& f, double web, double tip, double from,
                double to) {
  const double out = tip > web ? f.radius : -f.radius;
  const double down = to > from ? 1 : -1;
  outline.lineTo(tip, from + down * f.tip);
  outline.lineTo(web + out, from + down * f.root);
  outline.quadTo(web, from + down * f.root, web, from + down * (f.root + f.radius));
  outline.lineTo(web, to - down * (f.root + f.radius));
  outline.quadTo(web, to - down * f.root, web + out, to - down * f.root);
  outline.lineTo(tip, to - down * f.tip);
}

// The thickness t of a lower flange where the tables give it, halfway out along the flange, where
// its sloping face has the mean thickness; its dimension stands at `x` beyond the tip, and the
// distance from the tip, `fromTip`, is dimensioned under the flange as `distance`.
void flangeThickness(Sketch& sketch, const TaperedFlanges& f, double web, double tip, double outer,
                     double fromTip, const char* distance, double x) {
  const double toward = tip > web ? -1 : 1;  // from the tip toward the web
  const double at = tip + toward * fromTip;
  const double root = web - toward * f.radius;  // where the inner face meets the root
  const double inner = outer - (f.tip + (f.root - f.tip) * (at - tip) / (root - tip));
  sketch.uprightDimension({at, inner}, {at, outer}, x, "t", Side::Right);
  sketch.setTextSize(10);
  // Its brackets reach higher than a capital: the label stands a little lower than most.
  sketch.levelDimension({at, outer}, {tip, outer}, outer + 10, "");
  sketch.text({(at + tip) / 2, outer + 12}, distance, Side::Below);
  sketch.setTextSize(12);
}

// A rolled I: the flanges taper toward their tips and meet the web in a root radius.
void drawIBeam(Sketch& sketch) {
  constexpr double kCentre = 114;
  constexpr double kTop = 34;
  constexpr double kHeight = 180;
  constexpr double kHalf = 52;  // half the flange
  constexpr double kWeb = 4.5;  // half the web
  constexpr double kTip = 8;    // flange at its tip
  constexpr double kRoot = 15;  // flange at the web
  constexpr double kR = 7;
  const TaperedFlanges flanges{.tip = kTip, .root = kRoot, .radius = kR};
  QPainterPath outline;
  const double bottom = kTop + kHeight;
  outline.moveTo(kCentre - kHalf, kTop);
  outline.lineTo(kCentre + kHalf, kTop);
  innerFaces(outline, flanges, kCentre + kWeb, kCentre + kHalf, kTop, bottom);
  outline.lineTo(kCentre + kHalf, bottom);
  outline.lineTo(kCentre - kHalf, bottom);
  innerFaces(outline, flanges, kCentre - kWeb, kCentre - kHalf, bottom, kTop);
  outline.closeSubpath();
  sketch.shape(outline, ink::kSteel);
  axes(sketch, {kCentre, kTop + kHeight / 2}, 66, 98, 100);
  sketch.levelDimension({kCentre - kHalf, kTop}, {kCentre + kHalf, kTop}, kTop - 16, "b");
  sketch.uprightDimension({kCentre - kHalf, kTop}, {kCentre - kHalf, bottom}, 24, "h");
  // b − d is twice the outstand of each flange.
  flangeThickness(sketch, flanges, kCentre + kWeb, kCentre + kHalf, bottom, (kHalf - kWeb) / 2,
                  "(b-d)/4", 196);
  sketch.leader({kCentre + kWeb, kTop + 70}, {kCentre + 40, kTop + 58}, "d");
  sketch.leader({kCentre + kWeb + 2, kTop + kRoot + 2}, {kCentre + 40, kTop + 34}, "R");
}

void drawChannel(Sketch& sketch) {
  constexpr double kBack = 40;  // the back of the web
  constexpr double kTop = 40;
  constexpr double kHeight = 180;
  constexpr double kWidth = 86;
  constexpr double kWeb = 9;
  constexpr double kTip = 9;
  constexpr double kRoot = 16;
  constexpr double kR = 7;
  constexpr double kZ0 = 24;  // from the back to the y axis
  const double bottom = kTop + kHeight;
  QPainterPath outline;
  outline.moveTo(kBack, kTop);
  outline.lineTo(kBack + kWidth, kTop);
  const TaperedFlanges flanges{.tip = kTip, .root = kRoot, .radius = kR};
  innerFaces(outline, flanges, kBack + kWeb, kBack + kWidth, kTop, bottom);
  outline.lineTo(kBack + kWidth, bottom);
  outline.lineTo(kBack, bottom);
  outline.closeSubpath();
  sketch.shape(outline, ink::kSteel);
  const QPointF centroid(kBack + kZ0, kTop + kHeight / 2);
  // The upright axes end halfway to the dimension b, so that their letters clear both.
  axis(sketch, centroid + QPointF(0, 100), centroid - QPointF(0, 101), "y");
  axis(sketch, {kBack - 12, centroid.y()}, {kBack + kWidth + 18, centroid.y()}, "x");
  axis(sketch, {kBack, bottom + 10}, {kBack, kTop - 11}, "y1");
  sketch.levelDimension({kBack, kTop}, {kBack + kWidth, kTop}, kTop - 22, "b");
  sketch.levelDimension({kBack, bottom}, {centroid.x(), bottom + 14}, bottom + 20, "z0",
                        Side::Right);
  sketch.uprightDimension({kBack, kTop}, {kBack, bottom}, 18, "h");
  // The flange stands out b − d from the web.
  flangeThickness(sketch, flanges, kBack + kWeb, kBack + kWidth, bottom, (kWidth - kWeb) / 2,
                  "(b-d)/2", kBack + kWidth + 22);
  sketch.leader({kBack + kWeb, kTop + 132}, {kBack + 50, kTop + 144}, "d");
  sketch.leader({kBack + kWeb + 2, kTop + kRoot + 2}, {kBack + 52, kTop + 42}, "R");
}

// The centre line of a thin wall, drawn as a band of its thickness.
void wall(Sketch& sketch, const QPolygonF& centreLine, double thickness) {
  QPainterPath path;
  path.addPolygon(centreLine);
  QPainterPathStroker stroker;
  stroker.setWidth(thickness);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setCapStyle(Qt::FlatCap);
  sketch.shape(stroker.createStroke(path).simplified(), ink::kSteel);
}

void drawLippedC(Sketch& sketch) {
  constexpr double kBack = 44;
  constexpr double kTop = 42;
  constexpr double kHeight = 176;
  constexpr double kWidth = 80;
  constexpr double kLip = 30;
  constexpr double kT = 5;
  constexpr double kX0 = 26;
  const double bottom = kTop + kHeight;
  const double in = kT / 2;
  wall(sketch,
       {{kBack + kWidth - in, kTop + kLip},
        {kBack + kWidth - in, kTop + in},
        {kBack + in, kTop + in},
        {kBack + in, bottom - in},
        {kBack + kWidth - in, bottom - in},
        {kBack + kWidth - in, bottom - kLip}},
       kT);
  const QPointF centroid(kBack + kX0, kTop + kHeight / 2);
  // x stops short of the dimension h, whose letter stands on its line.
  axis(sketch, centroid + QPointF(0, 98), centroid - QPointF(0, 98), "y");
  axis(sketch, {kBack - 12, centroid.y()}, centroid + QPointF(66, 0), "x");
  sketch.levelDimension({kBack, kTop}, {kBack + kWidth, kTop}, kTop - 18, "b");
  sketch.uprightDimension({kBack, kTop}, {kBack, bottom}, 18, "h");
  sketch.uprightDimension({kBack + kWidth, bottom - kLip}, {kBack + kWidth, bottom},
                          kBack + kWidth + 16, "c", Side::Right);
  sketch.levelDimension({kBack, bottom}, {centroid.x(), bottom}, bottom + 16, "x0", Side::Right);
  sketch.leader({kBack + kWidth - 1, kTop + 20}, {kBack + kWidth + 18, kTop + 36}, "t");
}

// A Z of wall kT, drawn on its centre line: the flanges point to opposite sides and the lips turn
// outward at 45°, away from the web, as the section's formulas have them.
void drawZ(Sketch& sketch) {
  constexpr QPointF kCentroid(112, 124);
  constexpr double kHalfHeight = 84;
  constexpr double kWidth = 62;
  constexpr double kLip = 22;
  constexpr double kT = 5;
  const double lip = kLip * std::numbers::sqrt2 / 2;
  const QPointF top(kCentroid.x(), kCentroid.y() - kHalfHeight);
  const QPointF bottom(kCentroid.x(), kCentroid.y() + kHalfHeight);
  const QPointF topTip(top.x() + kWidth, top.y());
  const QPointF bottomTip(bottom.x() - kWidth, bottom.y());
  const QPointF topLip = topTip + QPointF(lip, lip);
  const QPointF bottomLip = bottomTip - QPointF(lip, lip);
  wall(sketch, {topLip, topTip, top, bottom, bottomTip, bottomLip}, kT);

  // The principal axes of this very outline: the axis of the larger moment turns by θ from x1 away
  // from the flanges (clockwise here, where the upper flange points right).
  const double theta =
      zSection({.h = 2 * kHalfHeight + kT, .b = kWidth + kT / 2, .c = kLip + kT / 2, .t = kT})
          .theta *
      std::numbers::pi / 180;
  const QPointF alongX(std::cos(theta), std::sin(theta));
  const QPointF alongY(-std::sin(theta), std::cos(theta));
  axis(sketch, kCentroid - 70 * QPointF(1, 0), kCentroid + 84 * QPointF(1, 0), "x1");
  // y1 is lettered at its lower end: the dimension b and corner 1 hold its upper end.
  const QPointF y1Foot = kCentroid + 106 * QPointF(0, 1);
  sketch.line(kCentroid - 94 * QPointF(0, 1), y1Foot, stroke::kCentre);
  sketch.text(y1Foot + QPointF(0, -4), "y1", Side::Right);
  axis(sketch, kCentroid - 90 * alongX, kCentroid + 88 * alongX, "x");
  // y is lettered below the lower flange, clear of the steel.
  axis(sketch, kCentroid - 90 * alongY, kCentroid + 104 * alongY, "y");
  const QRectF round(kCentroid - QPointF(58, 58), kCentroid + QPointF(58, 58));
  QPainterPath arc;
  arc.arcMoveTo(round, 0);
  arc.arcTo(round, 0, -theta * 180 / std::numbers::pi);
  sketch.shape(arc, ink::kNone, stroke::kThin);
  sketch.text(kCentroid + 64 * QPointF(std::cos(theta / 2), std::sin(theta / 2)), "θ", Side::Right);
  // The centroid, lettered between x and y1, where no axis runs.
  sketch.circle(kCentroid, 2, ink::kOutline, stroke::kNone);
  sketch.text(kCentroid + QPointF(5, 12), "o", Side::Right);
  // h over the flanges' outer faces, b from the web's outer face to the bend of the lip.
  const QPointF over(0, kT / 2);
  sketch.levelDimension(top - over - QPointF(kT / 2, 0), topTip - over, top.y() - 14, "b");
  sketch.uprightDimension(bottomTip + over, top - over, bottomLip.x() - 12, "h");
  sketch.leader((topTip + topLip) / 2, topTip + QPointF(lip / 2 + 18, -2), "c");
  sketch.leader(bottom + QPointF(-22, 1), bottom + QPointF(-22, 22), "t");
  // The corner points at which the moduli are taken.
  sketch.text(top + QPointF(-5, -8), "1", Side::Left);
  sketch.text(topTip + QPointF(2, -8), "2", Side::Right);
  sketch.text(topLip + QPointF(0, 3), "3", Side::Below);
}

// An angle with its heel at `heel`, legs along +x and -y. The root radius is lettered up the
// inside of the upright leg, clear of the axes that cross near the root.
void angle(Sketch& sketch, QPointF heel, double horizontal, double vertical, double t) {
  constexpr double kR = 6;
  QPainterPath outline(heel);
  outline.lineTo(heel + QPointF(horizontal, 0));
  outline.lineTo(heel + QPointF(horizontal, -t));
  outline.lineTo(heel + QPointF(t + kR, -t));
  outline.quadTo(heel + QPointF(t, -t), heel + QPointF(t, -t - kR));
  outline.lineTo(heel + QPointF(t, -vertical));
  outline.lineTo(heel + QPointF(0, -vertical));
  outline.closeSubpath();
  sketch.shape(outline, ink::kSteel);
  sketch.leader(heel + QPointF(t + 2, -t - 2), heel + QPointF(t + 10, -vertical + 30), "R");
}

void drawEqualAngle(Sketch& sketch) {
  constexpr QPointF kHeel(58, 134);
  constexpr double kLeg = 104;
  constexpr double kZ0 = 30;
  angle(sketch, kHeel, kLeg, kLeg, 10);
  const QPointF centroid = kHeel + QPointF(kZ0, -kZ0);
  axis(sketch, {kHeel.x() - 4, centroid.y()}, {kHeel.x() + kLeg + 20, centroid.y()}, "x");
  const QPointF diagonal(std::numbers::sqrt2 / 2, -std::numbers::sqrt2 / 2);
  axis(sketch, centroid - 44 * diagonal, centroid + 84 * diagonal, "x0");
  const QPointF across(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2);
  // Past both legs, so that its letter stands clear of the steel.
  axis(sketch, centroid - 52 * across, centroid + 58 * across, "y0");
  sketch.uprightDimension({kHeel.x() - 4, centroid.y()}, kHeel, kHeel.x() - 14, "z0");
}

// The principal axes stand at the row's own angle α: y0, the axis of the least moment, dips by α
// from x toward the tip of the long leg, and x0 stands square to it.
void drawUnequalAngle(Sketch& sketch, std::optional<double> tanAlpha) {
  constexpr QPointF kHeel(56, 140);
  constexpr double kLong = 150;
  constexpr double kShort = 96;
  constexpr double kZx = 22;  // from the back of the long leg
  constexpr double kZy = 44;  // from the back of the short leg
  angle(sketch, kHeel, kLong, kShort, 9);
  const QPointF centroid = kHeel + QPointF(kZy, -kZx);
  axis(sketch, {kHeel.x() - 4, centroid.y()}, {kHeel.x() + kLong + 18, centroid.y()}, "x");
  axis(sketch, {centroid.x(), kHeel.y() + 14}, {centroid.x(), kHeel.y() - kShort - 14}, "y");
  if (tanAlpha) {
    const double alpha = std::atan(*tanAlpha);
    const QPointF least(std::cos(alpha), std::sin(alpha));
    const QPointF most(std::sin(alpha), -std::cos(alpha));
    // y0 ends below the long leg, x0 level with the end of y; each is lettered at that end.
    const double below = kHeel.y() + 10 - centroid.y();
    axis(sketch, centroid - 60 * least, centroid + below / least.y() * least, "y0");
    const double above = centroid.y() - (kHeel.y() - kShort - 14);
    axis(sketch, centroid - 34 * most, centroid - above / most.y() * most, "x0");
  }
  sketch.uprightDimension({kHeel.x() - 4, centroid.y()}, kHeel, kHeel.x() - 14, "zx");
  sketch.levelDimension(kHeel, {centroid.x(), kHeel.y()}, kHeel.y() + 18, "zy", Side::Below);
}

void drawCircle(Sketch& sketch, bool tube) {
  constexpr QPointF kCentre(104, 118);
  constexpr double kRadius = 72;
  if (tube) {
    QPainterPath ring;
    ring.addEllipse(kCentre, kRadius, kRadius);
    ring.addEllipse(kCentre, kRadius - 9, kRadius - 9);
    sketch.shape(ring, ink::kSteel);
  } else {
    sketch.circle(kCentre, kRadius, ink::kSteel);
  }
  axes(sketch, kCentre, 86, 84, 84);
  sketch.levelDimension(kCentre + QPointF(-kRadius, 0), kCentre + QPointF(kRadius, 0),
                        kCentre.y() + kRadius + 14, "D", Side::Below);
  if (tube) {
    sketch.leader(kCentre + QPointF(kRadius * 0.62, -kRadius * 0.7),
                  kCentre + QPointF(kRadius * 0.86, -kRadius * 1.08), "t");
  }
}

void drawRectangularTube(Sketch& sketch) {
  constexpr QRectF kOuter(66, 52, 150, 236);
  constexpr double kT = 10;
  QPainterPath tube;
  tube.addRect(kOuter);
  tube.addRect(kOuter.adjusted(kT, kT, -kT, -kT));
  sketch.shape(tube, ink::kSteel);
  axes(sketch, kOuter.center(), 96, 128, 128);
  sketch.levelDimension(kOuter.topLeft(), kOuter.topRight(), kOuter.top() - 20, "b2");
  sketch.uprightDimension(kOuter.topLeft(), kOuter.bottomLeft(), kOuter.left() - 28, "b1");
  sketch.uprightDimension(kOuter.topRight(), kOuter.topRight() + QPointF(0, kT),
                          kOuter.right() + 16, "t", Side::Right);
}

}  // namespace

Picture symmetricHSketch() { return {"对称H型钢截面", {223, 281}, drawSymmetricH}; }
Picture unsymmetricHSketch() { return {"不对称H型钢截面", {222, 282}, drawUnsymmetricH}; }
Picture lippedCSketch() { return {"C型钢截面", {203, 254}, drawLippedC}; }
Picture zSketch() { return {"Z型钢截面", {218, 247}, drawZ}; }
Picture iBeamSketch() { return {"工字钢截面", {218, 241}, drawIBeam}; }
Picture channelSketch() { return {"槽钢截面", {207, 257}, drawChannel}; }
Picture equalAngleSketch() { return {"等边角钢截面", {241, 160}, drawEqualAngle}; }
Picture unequalAngleSketch(const UnequalAngleRow& row) {
  return {"不等边角钢截面", {264, 175}, [tanAlpha = leastAxisTan(row)](Sketch& sketch) {
            drawUnequalAngle(sketch, tanAlpha);
          }};
}
Picture circularTubeSketch() {
  return {"圆管截面", {208, 227}, [](Sketch& sketch) { drawCircle(sketch, true); }};
}
Picture circularBarSketch() {
  return {"圆钢截面", {208, 227}, [](Sketch& sketch) { drawCircle(sketch, false); }};
}
Picture rectangularTubeSketch() { return {"矩形管截面", {271, 343}, drawRectangularTube}; }

}  // namespace kit::sections
