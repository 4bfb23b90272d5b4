// The drafting vocabulary. Every picture of the kit is drawn with it, so that all look like one
// draughtsman's. Coordinates are logical pixels, y downward.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <string_view>

namespace kit {

namespace ink {
inline constexpr QColor kOutline{0x1C, 0x24, 0x30};
inline constexpr QColor kDimension{0x55, 0x60, 0x70};
inline constexpr QColor kLoad{0xC6, 0x28, 0x28};
inline constexpr QColor kDiagram{0x1F, 0x5F, 0xB0};
inline constexpr QColor kDiagramFill{0xD9, 0xE8, 0xFA};
inline constexpr QColor kSteel{0xB9, 0xC7, 0xD8};  // steel that is cut
inline constexpr QColor kPlate{0xEC, 0xF0, 0xF5};  // steel seen on its face
inline constexpr QColor kConcrete{0xEE, 0xEA, 0xE0};
inline constexpr QColor kPaper{0xFF, 0xFF, 0xFF};
inline constexpr QColor kNone{0, 0, 0, 0};
}  // namespace ink

struct Stroke {
  QColor colour;
  double width;
  Qt::PenStyle style = Qt::SolidLine;
};

namespace stroke {
inline constexpr Stroke kOutline{ink::kOutline, 1.1};
inline constexpr Stroke kHeavy{ink::kOutline, 2.4};
inline constexpr Stroke kThin{ink::kDimension, 0.7};
inline constexpr Stroke kCentre{ink::kDimension, 0.7, Qt::DashDotLine};
inline constexpr Stroke kHidden{ink::kDimension, 0.7, Qt::DashLine};
inline constexpr Stroke kLoad{ink::kLoad, 1.3};
inline constexpr Stroke kDiagram{ink::kDiagram, 1.0};
inline constexpr Stroke kNone{ink::kNone, 0, Qt::NoPen};
}  // namespace stroke

// Where a text lies as seen from its point.
enum class Side { Centre, Left, Right, Above, Below };

class Sketch {
 public:
  explicit Sketch(QPainter& painter);

  // For what the vocabulary lacks, such as turning or mirroring a part.
  [[nodiscard]] QPainter& painter() { return painter_; }

  void line(QPointF from, QPointF to, const Stroke& stroke = stroke::kOutline);
  void polyline(const QPolygonF& points, const Stroke& stroke = stroke::kOutline);
  void shape(const QPainterPath& path, const QColor& fill, const Stroke& stroke = stroke::kOutline);
  void polygon(const QPolygonF& corners, const QColor& fill,
               const Stroke& stroke = stroke::kOutline);
  void rect(const QRectF& rect, const QColor& fill, const Stroke& stroke = stroke::kOutline);
  void circle(QPointF centre, double radius, const QColor& fill,
              const Stroke& stroke = stroke::kOutline);
  void hatch(const QPolygonF& area, double spacing = 4, const Stroke& stroke = stroke::kThin);

  void setTextSize(int pixels);  // 12 at first
  void text(QPointF at, std::string_view text, Side side = Side::Centre,
            const QColor& colour = ink::kOutline);

  // The dimension between two points of the object, on a line at height `y` or at `x`, with
  // extension lines and ticks. The label may also stand beyond an end of a short dimension.
  void levelDimension(QPointF from, QPointF to, double y, std::string_view label,
                      Side side = Side::Above);
  void uprightDimension(QPointF from, QPointF to, double x, std::string_view label,
                        Side side = Side::Left);
  // Dimensions, their ticks and their labels in one ink, as a dark sheet needs. At first the lines
  // are thin grey and the ticks and labels take the outline's ink.
  void setDimensionInk(const QColor& colour);
  // A thin line from a point of the object to its note.
  void leader(QPointF from, QPointF to, std::string_view label);

  // Heads grow with the width of the stroke.
  void arrow(QPointF tail, QPointF tip, const Stroke& stroke = stroke::kLoad);
  // Degrees from three o'clock; a positive sweep is anticlockwise.
  void curvedArrow(QPointF centre, double radius, double start, double sweep,
                   const Stroke& stroke = stroke::kLoad);

  // Supports of a beam whose end is at `at`; the wall of a fixed end lies to its Left or Right.
  void pin(QPointF at);
  void roller(QPointF at);
  void fixedEnd(QPointF at, Side wall);

  void bolt(QPointF centre, double radius = 3.5);  // seen along its shank
  void breakLine(QPointF from, QPointF to);        // where a member is cut short

 private:
  void use(const Stroke& stroke);
  void dimension(QLineF line, QPointF from, QPointF to);
  void arrowHead(QPointF tip, QPointF direction, const Stroke& stroke);
  void ground(QPointF centre);

  QPainter& painter_;
  Stroke dimensionLine_ = stroke::kThin;
  Stroke tick_ = stroke::kOutline;
  QColor dimensionText_ = ink::kOutline;
};

}  // namespace kit
