/*
 * Turns drafting elements into calls on a QPainter that the caller owns. Strokes set their pen
 * through use(), closed figures are filled through shape(), and dimensions, arrows and supports
 * are composed of these. Pen, brush and font stay set in the painter after a call, whereas the
 * dimension inks are kept in the sketch and affect only what is drawn later.
 */
#include "pictures/sketch.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

#include "platform/look.h"
#include "platform/text.h"

namespace kit {
namespace {

// Coinciding points give a zero vector rather than a division by zero.
QPointF unit(QPointF vector) {
  const double length = std::hypot(vector.x(), vector.y());
  return length > 0 ? vector / length : QPointF();
}

// A quarter turn, clockwise on screen as y runs downward: (1, 0) becomes (0, 1).
QPointF normal(QPointF vector) { return {-vector.y(), vector.x()}; }

double headLength(const Stroke& stroke) { return 3 + 3 * stroke.width; }

}  // namespace

// Holds a reference, so the painter must outlive the sketch. Hints and font are changed for good;
// a caller that needs the old ones saves the painter first, as paintPicture does.
Sketch::Sketch(QPainter& painter) : painter_(painter) {
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter_.setFont(songFont());
}

void Sketch::use(const Stroke& stroke) {
  QPen pen(stroke.colour, stroke.width, stroke.style, Qt::FlatCap, Qt::MiterJoin);
  // Dash lengths count in pen widths: at a width of 0.7 the long dash is 9.8.
  if (stroke.style == Qt::DashDotLine) pen.setDashPattern({14, 3, 2, 3});
  if (stroke.style == Qt::DashLine) pen.setDashPattern({6, 4});
  painter_.setPen(pen);
}

void Sketch::line(QPointF from, QPointF to, const Stroke& stroke) {
  use(stroke);
  painter_.drawLine(from, to);
}

void Sketch::polyline(const QPolygonF& points, const Stroke& stroke) {
  use(stroke);
  painter_.drawPolyline(points);
}

void Sketch::shape(const QPainterPath& path, const QColor& fill, const Stroke& stroke) {
  use(stroke);
  painter_.setBrush(fill);
  painter_.drawPath(path);
}

void Sketch::polygon(const QPolygonF& corners, const QColor& fill, const Stroke& stroke) {
  QPainterPath path;
  path.addPolygon(corners);
  // Without this the outline would lack its last edge when the corners don't end where they began.
  path.closeSubpath();
  shape(path, fill, stroke);
}

void Sketch::rect(const QRectF& rect, const QColor& fill, const Stroke& stroke) {
  polygon(rect, fill, stroke);
}

void Sketch::circle(QPointF centre, double radius, const QColor& fill, const Stroke& stroke) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  shape(path, fill, stroke);
}

void Sketch::hatch(const QPolygonF& area, double spacing, const Stroke& stroke) {
  QPainterPath outline;
  outline.addPolygon(area);
  const QRectF box = area.boundingRect();
  painter_.save();
  painter_.setClipPath(outline, Qt::IntersectClip);
  // The lines lean down to the left, so starts must run on past the right side by the box's height
  // to reach its lower right corner. A box of 16 by 4 at spacing 3 takes seven lines, the last
  // starting at 18. The spacing must be above 0, or the loop has no end.
  for (int i = 0; i * spacing < box.width() + box.height(); ++i) {
    const double x = box.left() + i * spacing;
    line({x, box.top()}, {x - box.height(), box.bottom()}, stroke);
  }
  painter_.restore();
}

void Sketch::setTextSize(int pixels) {
  QFont font = painter_.font();
  font.setPixelSize(pixels);
  painter_.setFont(font);
}

void Sketch::text(QPointF at, std::string_view text, Side side, const QColor& colour) {
  constexpr double kGap = 3;
  const QString letters = qt(text);
  const double width = QFontMetricsF(painter_.font()).horizontalAdvance(letters);
  // Needs a font sized in pixels; one sized in points reports -1 here.
  const double height = 0.76 * painter_.font().pixelSize();  // of a capital

  QPointF centre = at;
  if (side == Side::Left) centre.rx() -= width / 2 + kGap;
  if (side == Side::Right) centre.rx() += width / 2 + kGap;
  if (side == Side::Above) centre.ry() -= height / 2 + kGap;
  if (side == Side::Below) centre.ry() += height / 2 + kGap;
  painter_.setPen(colour);
  // drawText starts at the left end of the baseline, so a text 20 wide at 12 pixels starts 10 left
  // of its centre and 4.56 below it.
  painter_.drawText(centre + QPointF(-width, height) / 2, letters);
}

void Sketch::setDimensionInk(const QColor& colour) {
  dimensionLine_.colour = colour;
  tick_.colour = colour;
  dimensionText_ = colour;
}

void Sketch::dimension(QLineF line, QPointF from, QPointF to) {
  const QPointF along = unit(line.p2() - line.p1());
  this->line(line.p1() - 3 * along, line.p2() + 3 * along, dimensionLine_);
  for (const QLineF& extension : {QLineF(from, line.p1()), QLineF(to, line.p2())}) {
    const QPointF end = extension.p2();
    // A point already on the dimension line gives no direction, so the line's normal stands in.
    const QPointF outward = extension.isNull() ? normal(along) : unit(end - extension.p1());
    // Leaves a gap of 2 at the object, but keeps at least 3 before the line: from 20 away the
    // extension starts 18 before the line, from 4 away it starts 3 before.
    const double length = std::max(extension.length() - 2, 3.0);
    this->line(end - length * outward, end + 3 * outward, dimensionLine_);
    this->line(end + QPointF(-2.2, 2.2), end + QPointF(2.2, -2.2), tick_);
  }
}

void Sketch::levelDimension(QPointF from, QPointF to, double y, std::string_view label, Side side) {
  dimension({from.x(), y, to.x(), y}, from, to);
  double x = (from.x() + to.x()) / 2;
  // Starts where the line's overshoot of 3 ends; text() adds its own gap.
  if (side == Side::Left) x = std::min(from.x(), to.x()) - 3;
  if (side == Side::Right) x = std::max(from.x(), to.x()) + 3;
  text({x, y}, label, side, dimensionText_);
}

void Sketch::uprightDimension(QPointF from, QPointF to, double x, std::string_view label,
                              Side side) {
  dimension({x, from.y(), x, to.y()}, from, to);
  double y = (from.y() + to.y()) / 2;
  if (side == Side::Above) y = std::min(from.y(), to.y()) - 3;
  if (side == Side::Below) y = std::max(from.y(), to.y()) + 3;
  text({x, y}, label, side, dimensionText_);
}

void Sketch::leader(QPointF from, QPointF to, std::string_view label) {
  line(from, to, stroke::kThin);
  circle(from, 1.2, ink::kOutline, stroke::kNone);
  text(to, label, to.x() < from.x() ? Side::Left : Side::Right);
}

// `direction` must have unit length, since it scales the head; a zero one shrinks the head to a
// point.
void Sketch::arrowHead(QPointF tip, QPointF direction, const Stroke& stroke) {
  const double length = headLength(stroke);
  const QPointF base = tip - length * direction;
  const QPointF half = 0.36 * length * normal(direction);
  polygon({tip, base + half, base - half}, stroke.colour, stroke::kNone);
}

void Sketch::arrow(QPointF tail, QPointF tip, const Stroke& stroke) {
  const QPointF direction = unit(tip - tail);
  // The shaft stops inside the head, so its flat end neither blunts the tip nor leaves a gap at
  // the base. At a width of 1.3 the head is 6.9 long and the shaft ends 5.52 short.
  line(tail, tip - 0.8 * headLength(stroke) * direction, stroke);
  arrowHead(tip, direction, stroke);
}

void Sketch::curvedArrow(QPointF centre, double radius, double start, double sweep,
                         const Stroke& stroke) {
  const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
  // The angle that the head takes up on the arc, signed like the sweep so that the shaft is
  // shortened either way round. A head of 6.9 at radius 20 takes 19.8 degrees, and the arc stops
  // 15.8 short. The radius must not be 0.
  const double headSweep = std::copysign(qRadiansToDegrees(headLength(stroke) / radius), sweep);
  QPainterPath arc;
  arc.arcMoveTo(box, start);
  arc.arcTo(box, start, sweep - 0.8 * headSweep);
  shape(arc, ink::kNone, stroke);

  // Read before arcMoveTo moves the current position. The chord from the shaft's end to the tip
  // then aims the head along the curve.
  const QPointF base = arc.currentPosition();
  arc.arcMoveTo(box, start + sweep);
  arrowHead(arc.currentPosition(), unit(arc.currentPosition() - base), stroke);
}

void Sketch::ground(QPointF centre) {
  hatch(QRectF(centre - QPointF(8, 0), QSizeF(16, 4)), 3);
  line(centre - QPointF(8, 0), centre + QPointF(8, 0));
}

void Sketch::pin(QPointF at) {
  polygon({at, at + QPointF(-5, 10), at + QPointF(5, 10)}, ink::kPaper);
  ground(at + QPointF(0, 10));
}

void Sketch::roller(QPointF at) {
  polygon({at, at + QPointF(-5, 7), at + QPointF(5, 7)}, ink::kPaper);
  // Wheels reach from 7.2 to 9.8 below the point, between triangle and ground, which lies at 10 as
  // under a pin.
  for (const double x : {-2.8, 2.8})
    circle(at + QPointF(x, 8.5), 1.3, ink::kOutline, stroke::kNone);
  ground(at + QPointF(0, 10));
}

void Sketch::fixedEnd(QPointF at, Side wall) {
  // Any side but Left puts the wall on the right.
  hatch(QRectF(at - QPointF(wall == Side::Left ? 5 : 0, 11), QSizeF(5, 22)), 3);
  line(at - QPointF(0, 11), at + QPointF(0, 11));
}

void Sketch::bolt(QPointF centre, double radius) {
  circle(centre, radius, ink::kPaper);
  for (const QPointF arm : {QPointF(radius + 2, 0), QPointF(0, radius + 2)}) {
    line(centre - arm, centre + arm, stroke::kThin);
  }
}

void Sketch::breakLine(QPointF from, QPointF to) {
  const QPointF along = unit(to - from);
  const QPointF across = 4 * normal(along);
  const QPointF middle = (from + to) / 2;
  // From (0, 0) to (40, 0) the zigzag passes (16, 0), (18, 4), (22, -4) and (24, 0); both ends run
  // 4 further.
  polyline({from - 4 * along, middle - 4 * along, middle - 2 * along + across,
            middle + 2 * along - across, middle + 4 * along, to + 4 * along},
           stroke::kThin);
}

}  // namespace kit
