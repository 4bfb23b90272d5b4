// What a picture puts on its sheet, recorded from the painter as it draws: every stroke, every
// filled area and every text, in the sheet's own coordinates (y downward). Tests read the geometry
// of a drawing from it, as a reader of the drawing would measure it.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pictures/picture.h"

namespace kit {

struct DrawnStroke {
  QPainterPath centre;  // the line the pen follows
  QPainterPath ink;     // the area the pen covers, cut to the clip
  QColor colour;
  double width;
  Qt::PenStyle style;
};

struct DrawnFill {
  QPainterPath area;
  QColor colour;
};

struct DrawnText {
  std::string text;
  QRectF ink;  // around the letters' outlines
  QColor colour;
};

struct Drawn {
  QColor paper;
  std::vector<DrawnStroke> strokes;
  std::vector<DrawnFill> fills;
  std::vector<DrawnText> texts;

  // The texts that read exactly so.
  [[nodiscard]] std::vector<DrawnText> textsReading(std::string_view text) const;
  // The one text that reads so; fails the test when there is none or more than one.
  [[nodiscard]] DrawnText only(std::string_view text) const;
  // The areas filled in that colour, joined.
  [[nodiscard]] QPainterPath filled(const QColor& colour) const;
};

[[nodiscard]] Drawn record(const Picture& picture);

// Of a plane area: its centroid and its second moments about axes through the centroid, in a
// frame whose y points upward, so that angles turn anticlockwise as on paper.
struct AreaMoments {
  double area;
  QPointF centroid;  // sheet coordinates
  double Ixx;        // about the level axis
  double Iyy;        // about the upright axis
  double Ixy;        // product, x to the right and y upward
  // Degrees from the level axis, anticlockwise, of the axis about which the moment is largest.
  [[nodiscard]] double majorAxis() const;
  // The moment about the axis through the centroid at `degrees` from the level axis.
  [[nodiscard]] double about(double degrees) const;
};

[[nodiscard]] AreaMoments momentsOf(const QPainterPath& area);

// Degrees from the level axis, anticlockwise on paper, of a straight line drawn on the sheet,
// in [0, 180).
[[nodiscard]] double lineAngle(QPointF from, QPointF to);

// The difference of two line directions in degrees, in [0, 90].
[[nodiscard]] double lineAngleBetween(double a, double b);

// A letter that a line runs through, or that stands on a filled area, reads as another letter ("l"
// as "ł") or not at all.
void expectLettersClear(const Picture& picture);

// With KIT_SNAPSHOTS set to a folder, saves the picture there at scale 1 and 2 to be looked at.
void saveSnapshots(const Picture& picture, std::string_view file);

// The run of an area along a line from `from` in steps of `step`, beginning at its first point in
// the area: where it begins and where it ends.
[[nodiscard]] std::pair<QPointF, QPointF> runIn(const QPainterPath& area, QPointF from,
                                                QPointF step);

// What the upright dimension lettered so measures: the two levels its extension lines come from,
// and `station`, where along them the points measured lie (extension lines begin 2 px short).
struct Upright {
  double station;
  double from;  // the upper level
  double to;
};
[[nodiscard]] Upright uprightDimension(const Drawn& drawn, std::string_view letter);

// A rolled section gives t halfway out along a flange, where its sloping face has the mean
// thickness: (b − d)/4 in from the tip of an I, whose flange stands out (b − d)/2 on each side of
// the web, and (b − d)/2 from the tip of a channel, whose flange stands out b − d. The dimension t
// of its sketch measures the flange drawn there, from face to face, and that distance is
// dimensioned under the label `distance`.
struct FlangeOutstands {
  double perFlange;  // how many outstands share b − d
  const char* distance;
};
inline constexpr FlangeOutstands kIBeamFlange{2, "(b-d)/4"};
inline constexpr FlangeOutstands kChannelFlange{1, "(b-d)/2"};
void expectFlangeThicknessHalfwayOut(const Picture& picture, FlangeOutstands flange);

}  // namespace kit
