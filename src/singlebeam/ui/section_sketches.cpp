/*
 * Draws the outlines of the steel sections, each with its axes and lettered dimensions.
 * sectionSketch picks the title and drawing function for a kind of section; each function fills
 * the outline first, then lays the axes and dimensions over it. The proportions are fixed figures
 * chosen here, not those of a particular section. Positions grow downwards, so a top is a smaller
 * number than a bottom. Welded sections share one function, as do the tubes.
 */
#include "singlebeam/ui/section_sketches.h"

#include <cmath>

namespace kit::singlebeam {
namespace {

constexpr QSize kSheet{165, 182};
constexpr double kAxisX = 80;  // the section's upright axis, but for the channel

// A corner rounded to `radius` on the way from the path's current point through `corner` to
// `next`.
void roundCorner(QPainterPath& path, QPointF corner, QPointF next, double radius) {
  // Read before lineTo moves the current point. The curve begins and ends `radius` from the corner
  // along each side, with the corner as its control point, so it is close to an arc but not one.
  // Both sides must be longer than the radius. The path is left on the side towards `next`, ready
  // for the next call.
  const QPointF from = path.currentPosition();
  const auto toward = [&](QPointF point) {
    const QPointF d = point - corner;
    return corner + d * (radius / std::hypot(d.x(), d.y()));
  };
  path.lineTo(toward(from));
  path.quadTo(corner, toward(next));
}

// The bending axis x-x through the centroid, lettered at both ends, and the upright axis y-y,
// lettered below (the width's dimension takes the place above).
void drawAxes(Sketch& sketch, QPointF centroid, double halfWidth, double top, double bottom,
              Side yLetter = Side::Below) {
  // `halfWidth` is measured from the centroid to both sides, so for a section that is not centred
  // on it the caller chooses how far the x-axis reaches.
  sketch.setTextSize(10);
  const double left = centroid.x() - halfWidth;
  const double right = centroid.x() + halfWidth;
  sketch.line({left, centroid.y()}, {right, centroid.y()}, stroke::kCentre);
  sketch.text({left, centroid.y()}, "x", Side::Left, ink::kDimension);
  sketch.text({right, centroid.y()}, "x", Side::Right, ink::kDimension);
  sketch.line({centroid.x(), top}, {centroid.x(), bottom}, stroke::kCentre);
  sketch.text({centroid.x(), bottom}, "y", yLetter, ink::kDimension);
}

// Filled by position in sectionSketch, so a change in the order of the fields would silently
// change the shapes.
struct Welded {
  double top, height;
  double topWidth, topThickness;
  double bottomWidth, bottomThickness;
  double web;
};

// Twelve corners, clockwise from the top left. t1 and t2 are the levels of the flanges' inner
// faces, between which the web runs.
QPolygonF weldedOutline(const Welded& h) {
  const double bottom = h.top + h.height;
  const double w = h.web / 2;
  const double t1 = h.top + h.topThickness;
  const double t2 = bottom - h.bottomThickness;
  const double b1 = h.topWidth / 2;
  const double b2 = h.bottomWidth / 2;
  const double c = kAxisX;
  return {{c - b1, h.top},  {c + b1, h.top},  {c + b1, t1}, {c + w, t1}, {c + w, t2}, {c + b2, t2},
          {c + b2, bottom}, {c - b2, bottom}, {c - b2, t2}, {c - w, t2}, {c - w, t1}, {c - b1, t1}};
}

// The centroid's depth below the top of a welded H.
double weldedCentroid(const Welded& h) {
  // The mean depth of the two flanges and the web, weighted by area. For the unsymmetric sketch
  // the areas are 512, 1012 and 534 at depths of 4, 102.5 and 52.5, which gives 65.0: below the
  // middle of its height, 54, towards the wider flange.
  const double webHeight = h.height - h.topThickness - h.bottomThickness;
  const double a1 = h.topWidth * h.topThickness;
  const double a2 = h.bottomWidth * h.bottomThickness;
  const double aw = h.web * webHeight;
  return (a1 * h.topThickness / 2 + aw * (h.topThickness + webHeight / 2) +
          a2 * (h.height - h.bottomThickness / 2)) /
         (a1 + a2 + aw);
}

// `symmetric` only chooses the letters and leaves out the lower flange's dimensions. It does not
// check that the flanges are alike, so the caller must pass figures that are.
void drawWelded(Sketch& sketch, const Welded& h, bool symmetric) {
  const double bottom = h.top + h.height;
  sketch.polygon(weldedOutline(h), ink::kSteel);
  const double centroid = h.top + weldedCentroid(h);
  const double b1 = h.topWidth / 2;
  const double b2 = h.bottomWidth / 2;
  // Taken from the wider flange, so that the x-axis and the height's dimension clear both. With a
  // lower flange of 92 the half-width is 46, and the axis reaches 53 from the centre.
  const double right = kAxisX + std::max(b1, b2);
  // With unlike flanges b2 is dimensioned below the section, so the letter y moves to the right of
  // its axis.
  drawAxes(sketch, {kAxisX, centroid}, right - kAxisX + 7, h.top - 5, bottom + 6,
           symmetric ? Side::Below : Side::Right);

  sketch.setTextSize(11);
  sketch.levelDimension({kAxisX - b1, h.top}, {kAxisX + b1, h.top}, h.top - 12,
                        symmetric ? "b" : "b1");
  if (!symmetric) {
    sketch.levelDimension({kAxisX - b2, bottom}, {kAxisX + b2, bottom}, bottom + 14, "b2",
                          Side::Below);
  }
  sketch.uprightDimension({kAxisX + b2, bottom}, {kAxisX + b1, h.top}, right + 22, "h",
                          Side::Right);
  const double left = kAxisX - std::max(b1, b2) - 10;
  sketch.uprightDimension({kAxisX - b1, h.top}, {kAxisX - b1, h.top + h.topThickness}, left,
                          symmetric ? "t" : "t1", Side::Left);
  if (!symmetric) {
    sketch.uprightDimension({kAxisX - b2, bottom - h.bottomThickness}, {kAxisX - b2, bottom}, left,
                            "t2", Side::Left);
  }
  // Low enough to clear the x-axis: in the unsymmetric sketch 0.72 * 108 = 77.8 below the top,
  // against 65.0 for the centroid.
  const double webLevel = h.top + 0.72 * h.height;
  sketch.levelDimension({kAxisX - h.web / 2, webLevel}, {kAxisX + h.web / 2, webLevel}, webLevel,
                        "tw", Side::Right);
}

// A hot-rolled I-beam, its flanges sloping 1:6 inside.
void drawIBeam(Sketch& sketch) {
  constexpr double kTop = 36;
  constexpr double kBottom = 150;
  constexpr double kHalfB = 42;
  constexpr double kHalfD = 3.5;
  constexpr double kT = 10;  // at (b - d)/4 from the tip
  constexpr double kSlope = 1.0 / 6;
  constexpr double kR = 6;
  constexpr double kQuarter = (2 * kHalfB - 2 * kHalfD) / 4;
  // The flange is kT thick at the quarter point, halfway along its overhang, and the slope takes
  // off or adds the same amount either side. With kQuarter = 77 / 4 = 19.25 that is 3.2, so the
  // tip is 6.8 thick and the root 13.2.
  const double tip = kT - kQuarter * kSlope;
  const double root = kT + (kHalfB - kHalfD - kQuarter) * kSlope;
  const double c = kAxisX;

  QPainterPath outline({c - kHalfB, kTop});
  outline.lineTo(c + kHalfB, kTop);
  outline.lineTo(c + kHalfB, kTop + tip);
  // Only the four corners between web and flanges are rounded. Each call starts from where the
  // last one left the path, so their order is the order round the outline.
  roundCorner(outline, {c + kHalfD, kTop + root}, {c + kHalfD, kBottom - root}, kR);
  roundCorner(outline, {c + kHalfD, kBottom - root}, {c + kHalfB, kBottom - tip}, kR);
  outline.lineTo(c + kHalfB, kBottom - tip);
  outline.lineTo(c + kHalfB, kBottom);
  outline.lineTo(c - kHalfB, kBottom);
  outline.lineTo(c - kHalfB, kBottom - tip);
  roundCorner(outline, {c - kHalfD, kBottom - root}, {c - kHalfD, kTop + root}, kR);
  roundCorner(outline, {c - kHalfD, kTop + root}, {c - kHalfB, kTop + tip}, kR);
  outline.lineTo(c - kHalfB, kTop + tip);
  outline.closeSubpath();
  sketch.shape(outline, ink::kSteel);
  drawAxes(sketch, {c, (kTop + kBottom) / 2}, kHalfB + 7, kTop - 5, kBottom + 6);

  sketch.setTextSize(11);
  sketch.levelDimension({c - kHalfB, kTop}, {c + kHalfB, kTop}, kTop - 12, "b");
  sketch.uprightDimension({c + kHalfB, kTop}, {c + kHalfB, kBottom}, c + kHalfB + 22, "h",
                          Side::Right);
  // The quarter point on the left flange, where the thickness is exactly kT. Both the t dimension
  // and the "(b-d)/4" below refer to it.
  const double measured = c - kHalfB + kQuarter;
  sketch.uprightDimension({measured, kTop}, {measured, kTop + kT}, c - kHalfB - 10, "t",
                          Side::Left);
  sketch.setTextSize(10);
  // Its brackets reach higher than a capital: the label stands a little lower than most.
  sketch.levelDimension({c - kHalfB, kBottom + 4}, {measured, kBottom + 4}, kBottom + 12, "");
  sketch.text({(c - kHalfB + measured) / 2, kBottom + 14}, "(b-d)/4", Side::Below);
  sketch.setTextSize(11);
  const double webLevel = kTop + 0.7 * (kBottom - kTop);
  sketch.levelDimension({c - kHalfD, webLevel}, {c + kHalfD, webLevel}, webLevel, "d", Side::Right);
  // The middle of the rounding lies roughly a quarter of kR from the corner each way, about 1.5,
  // so the leader starts just beside it.
  sketch.leader({c + kHalfD + 1.8, kTop + root + 1.8}, {c + 24, kTop + 30}, "R");
}

// A hot-rolled channel, its web on the left, its flanges sloping 1:10 inside.
void drawChannel(Sketch& sketch) {
  constexpr double kTop = 36;
  constexpr double kBottom = 150;
  constexpr double kBack = 50;
  constexpr double kB = 64;
  constexpr double kD = 8;
  constexpr double kT = 10;
  constexpr double kSlope = 1.0 / 10;
  constexpr double kR = 7;
  constexpr double kHalf = (kB - kD) / 2;
  // As for the I-beam, but measured halfway along an overhang of 56: the slope changes the
  // thickness by 2.8, to 7.2 at the tip and 12.8 at the root.
  const double tip = kT - kHalf * kSlope;
  const double root = kT + kHalf * kSlope;
  const double inner = kBack + kD;
  const double toe = kBack + kB;

  // Clockwise from the top of the web's back, which is straight, so only the two inner corners are
  // rounded.
  QPainterPath outline({kBack, kTop});
  outline.lineTo(toe, kTop);
  outline.lineTo(toe, kTop + tip);
  roundCorner(outline, {inner, kTop + root}, {inner, kBottom - root}, kR);
  roundCorner(outline, {inner, kBottom - root}, {toe, kBottom - tip}, kR);
  outline.lineTo(toe, kBottom - tip);
  outline.lineTo(toe, kBottom);
  outline.lineTo(kBack, kBottom);
  outline.closeSubpath();
  sketch.shape(outline, ink::kSteel);
  // A figure of its own, not worked out from the outline, so a change to the flanges or the web
  // does not move it.
  constexpr double kCentroid = kBack + 19;  // z0 from the back of the web
  // y reaches past the dimension z0, so that its letter clears that line.
  drawAxes(sketch, {kCentroid, (kTop + kBottom) / 2}, kCentroid - kBack + 7, kTop - 5, kBottom + 23,
           Side::Right);

  sketch.setTextSize(11);
  sketch.levelDimension({kBack, kTop}, {toe, kTop}, kTop - 12, "b");
  sketch.uprightDimension({toe, kTop}, {toe, kBottom}, toe + 26, "h", Side::Right);
  // t halfway out along the lower flange, (b - d)/2 from its tip, where it has the mean thickness.
  const double measured = toe - (kB - kD) / 2;
  const double thick = kT;
  sketch.uprightDimension({measured, kBottom - thick}, {measured, kBottom}, toe + 10, "t",
                          Side::Above);
  sketch.setTextSize(10);
  sketch.levelDimension({measured, kBottom + 4}, {toe, kBottom + 4}, kBottom + 10, "");
  sketch.text({(measured + toe) / 2, kBottom + 12}, "(b-d)/2", Side::Below);
  sketch.setTextSize(11);
  sketch.levelDimension({kBack, kBottom}, {kCentroid, kBottom}, kBottom + 20, "z0", Side::Left);
  // Above the x-axis, which runs at half the height, so that the d dimension keeps clear of it.
  const double webLevel = kTop + 0.3 * (kBottom - kTop);
  sketch.levelDimension({kBack, webLevel}, {inner, webLevel}, webLevel, "d", Side::Left);
  sketch.leader({inner + 1.8, kBottom - root - 1.8}, {inner + 26, kBottom - 34}, "R");
}

// A cold-formed tube, its corners rounded.
void drawTube(Sketch& sketch, double width, double height) {
  constexpr double kT = 7;
  const QPointF centre(kAxisX, 93);
  const QRectF outside(centre - QPointF(width / 2, height / 2), QSizeF(width, height));
  // Inset by the wall on all four sides. Subtracting this from the outside leaves a ring, so the
  // hollow is not filled with the colour of steel.
  const QRectF inside = outside.adjusted(kT, kT, -kT, -kT);
  QPainterPath wall;
  wall.addRoundedRect(outside, 1.5 * kT, 1.5 * kT);
  QPainterPath hole;
  hole.addRoundedRect(inside, 0.8 * kT, 0.8 * kT);
  sketch.shape(wall.subtracted(hole), ink::kSteel);
  drawAxes(sketch, centre, width / 2 + 7, outside.top() - 5, outside.bottom() + 6);

  sketch.setTextSize(11);
  sketch.levelDimension(outside.topLeft(), outside.topRight(), outside.top() - 14, "b2");
  sketch.uprightDimension(outside.topRight(), outside.bottomRight(), outside.right() + 22, "b1",
                          Side::Right);
  // Below the x-axis, with the letter to the right of the wall, in the hollow.
  const double level = outside.top() + 0.74 * height;
  sketch.levelDimension({outside.left(), level}, {inside.left(), level}, level, "t", Side::Right);
}

void drawCustom(Sketch& sketch) {
  const QPointF centre(kAxisX, 93);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(centre - QPointF(44, 58), QSizeF(88, 116)), 10, 10);
  sketch.shape(outline, ink::kPlate, stroke::kHidden);
  drawAxes(sketch, centre, 51, centre.y() - 64, centre.y() + 64);
  sketch.setTextSize(12);
  // Covers the crossing of the axes with the plate's own colour, so that the words can be read. It
  // has to come after the axes and before the text.
  sketch.painter().fillRect(QRectF(centre - QPointF(40, 9), QSizeF(80, 18)), ink::kPlate);
  sketch.text(centre, "User-Defined");
}

}  // namespace

Picture sectionSketch(sections::SectionSketch sketch) {
  using enum sections::SectionSketch;
  switch (sketch) {
    case SymmetricH:
      return {"对称焊接H型钢截面", kSheet, [](Sketch& s) {
                drawWelded(s, {34, 118, 88, 9, 88, 9, 6}, true);
              }};
    case UnsymmetricH:
      return {"不对称焊接H型钢截面", kSheet, [](Sketch& s) {
                drawWelded(s, {36, 108, 64, 8, 92, 11, 6}, false);
              }};
    case IBeam: return {"热轧工字钢截面", kSheet, drawIBeam};
    case Channel: return {"热轧槽钢截面", kSheet, drawChannel};
    case SquareTube: return {"等边矩形管截面", kSheet, [](Sketch& s) { drawTube(s, 96, 96); }};
    case RectangularTube:
      return {"不等边矩形管截面", kSheet, [](Sketch& s) { drawTube(s, 74, 116); }};
    case Custom: return {"自定义截面", kSheet, drawCustom};
  }
  // Reached only by a value that is none of the kinds above: a picture with the usual sheet, but
  // no title and nothing to draw.
  return {"", kSheet, {}};
}

}  // namespace kit::singlebeam
