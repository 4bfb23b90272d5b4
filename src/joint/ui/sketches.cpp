/*
 * Draws two pictures of bolted end plates: the layout for a given number of rows, and the pair of
 * plates that shows the support conditions. An EndPlate holds the few measures from which the
 * drawing functions derive the rest, and its mirrored function gives the lower half from the
 * upper. rowLevels fixes the heights of the bolts, and drawLayout passes the same levels to the
 * bolts and to the dimension chain, so that they agree. Within a drawing the order of calls
 * matters, since later shapes cover earlier ones.
 */
#include "joint/ui/sketches.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit::joint::Joint_Bolt {
namespace {

constexpr double kHalfWall = 2;  // of a web or a flange

// An end plate in elevation, with the cut I-section of the member before it.
struct EndPlate {
  QRectF outline;
  double overhang;  // from the top or bottom edge to the middle of the flange
  double gauge;     // from the middle of the web to a column of bolts

  [[nodiscard]] double axis() const { return outline.center().x(); }
  [[nodiscard]] double topFlange() const { return outline.top() + overhang; }
  [[nodiscard]] double mirrored(double y) const { return 2 * outline.center().y() - y; }
};

void drawSection(Sketch& sketch, const EndPlate& plate) {
  const double tip = plate.outline.width() / 2 - 5;
  const double outer = plate.outline.center().y() - plate.topFlange() + kHalfWall;
  const double inner = outer - 2 * kHalfWall;
  QPolygonF corners;
  for (const double turn : {1, -1}) {
    for (const QPointF corner :
         {QPointF(tip, -outer), QPointF(tip, -inner), QPointF(kHalfWall, -inner),
          QPointF(kHalfWall, inner), QPointF(tip, inner), QPointF(tip, outer)}) {
      corners << plate.outline.center() + turn * corner;
    }
  }
  sketch.polygon(corners, ink::kSteel);
}

void drawBolts(Sketch& sketch, const EndPlate& plate, const std::vector<double>& rows) {
  for (const double y : rows) {
    for (const double side : {-1, 1}) sketch.bolt({plate.axis() + side * plate.gauge, y});
  }
}

void dimensionWidth(Sketch& sketch, const EndPlate& plate) {
  sketch.levelDimension(plate.outline.topLeft(), plate.outline.topRight(), plate.outline.top() - 9,
                        "b");
}

// Below the plate, from the face of the web to what lies `reach` from its middle.
void dimensionFromWeb(Sketch& sketch, const EndPlate& plate, double reach, double fromY,
                      std::string_view label) {
  const double webEnd = plate.mirrored(plate.topFlange()) + kHalfWall;
  // The sign of `reach` picks the face of the web: at -32 the dimension starts at -2 from the
  // axis, at 32 it starts at 2, so half the thickness of the web is not part of it.
  sketch.levelDimension({plate.axis() + std::copysign(kHalfWall, reach), webEnd},
                        {plate.axis() + reach, fromY}, plate.outline.bottom() + 8, label,
                        Side::Below);
}

// From top to bottom: one row outside each flange, the others gathered towards the flanges.
std::vector<double> rowLevels(const EndPlate& plate, int rows) {
  constexpr double kToFlange = 17;
  const double firstInside = plate.topFlange() + kToFlange;
  const double room = plate.mirrored(firstInside) - firstInside;
  // The rows - 2 inner rows have rows - 3 gaps. In drawLayout the room is 118: ten rows get 118 /
  // 7, about 16.9, while four are held to 24. With two or three rows the max keeps the divisor at
  // 1.
  const double pitch = std::min(24.0, room / std::max(rows - 3, 1));

  std::vector<double> levels{plate.topFlange() - kToFlange};
  // Adds the upper inner rows only. With five rows in drawLayout the levels are 38.5 and 72.5,
  // then the middle at 131.5, then the mirrored 190.5 and 224.5.
  for (int i = 0; i < rows / 2 - 1; ++i) levels.push_back(firstInside + i * pitch);
  if (rows % 2 != 0) levels.push_back(plate.outline.center().y());
  for (int i = rows / 2 - 1; i >= 0; --i) levels.push_back(plate.mirrored(levels[i]));
  return levels;
}

// One chain from edge to edge, through every row and the middle of each flange.
void dimensionSpans(Sketch& sketch, const EndPlate& plate, std::vector<double> levels) {
  levels.insert(levels.end(), {plate.outline.top(), plate.topFlange(),
                               plate.mirrored(plate.topFlange()), plate.outline.bottom()});
  std::ranges::sort(levels);
  const double edge = plate.outline.right();
  const std::size_t spans = levels.size() - 1;
  for (std::size_t fromTop = 0; fromTop < spans; ++fromTop) {
    const std::size_t fromBottom = spans - 1 - fromTop;
    // Odd numbers count from the top and even ones from the bottom. With four rows there are seven
    // spans, labelled 1, 3, 5, 7, 6, 4, 2 from top to bottom; the middle one counts as from the
    // top.
    const std::size_t number = fromTop <= fromBottom ? 2 * fromTop + 1 : 2 * fromBottom + 2;
    sketch.uprightDimension({edge, levels[fromTop]}, {edge, levels[fromTop + 1]}, edge + 20,
                            " ef" + std::to_string(number), Side::Right);
  }
}

void drawLayout(Sketch& sketch, int rows) {
  constexpr EndPlate kPlate{{68.5, 24.5, 116, 214}, 31, 32};
  const std::vector<double> levels = rowLevels(kPlate, rows);
  sketch.rect(kPlate.outline, ink::kPlate);
  drawSection(sketch, kPlate);
  drawBolts(sketch, kPlate, levels);
  for (const double y : levels) {
    sketch.line({kPlate.axis() + kPlate.gauge + 8, y}, {kPlate.outline.right() + 2, y},
                stroke::kThin);
  }
  dimensionWidth(sketch, kPlate);
  for (const double side : {-1, 1}) {
    dimensionFromWeb(sketch, kPlate, side * kPlate.gauge, levels.back() + 5, "ew");
  }
  dimensionSpans(sketch, kPlate, levels);
}

// The two plates of the support conditions share their levels, and their notes stand between them.
constexpr double kTop = 24.5;
constexpr double kOuterRow = 36.5;
constexpr double kFlange = 52.5;
constexpr double kInnerRow = 68.5;
constexpr double kStiffener = 82.5;
constexpr EndPlate kPlain{{30.5, kTop, 72, 158}, kFlange - kTop, 19};
constexpr EndPlate kStiffened{kPlain.outline.translated(148, 0), kPlain.overhang, kPlain.gauge};

// Tints the half of the plate that faces the notes, between two levels.
void markRegion(Sketch& sketch, const EndPlate& plate, double edge, double from, double to) {
  sketch.rect({QPointF(plate.axis(), from), QPointF(edge, to)}, ink::kDiagramFill, stroke::kHidden);
}

void drawPlainPlate(Sketch& sketch) {
  constexpr double kWebRow = 92.5;
  const double left = kPlain.outline.left();
  const double right = kPlain.outline.right();
  // The fill goes first, then the tints, then the outline alone, so that the tints do not cover
  // the edge of the plate.
  sketch.rect(kPlain.outline, ink::kPlate, stroke::kNone);
  markRegion(sketch, kPlain, right, kTop, kFlange);
  markRegion(sketch, kPlain, right, kFlange, kStiffener - 2);
  // The border at 80.5 lies halfway between the inner row at 68.5 and the web row at 92.5;
  // mirrored, it gives 126.5 as the lower end.
  markRegion(sketch, kPlain, right, kStiffener - 2, kPlain.mirrored(kStiffener - 2));
  sketch.rect(kPlain.outline, ink::kNone);
  drawSection(sketch, kPlain);
  for (const double y : {kOuterRow, kInnerRow, kWebRow}) {
    drawBolts(sketch, kPlain, {y, kPlain.mirrored(y)});
  }

  const double bolts = kPlain.axis() - kPlain.gauge - 5;
  const auto dimension = [&](double from, double to, std::string_view label) {
    sketch.uprightDimension({bolts, from}, {bolts, to}, left - 9, "");
    sketch.text({left - 11, (from + to) / 2}, label, Side::Left);
  };
  // Both distances run from a face of the flange, not from its middle, and come out equal: 36.5 to
  // 50.5 and 54.5 to 68.5 are 14 each.
  dimension(kOuterRow, kFlange - kHalfWall, "ef");
  dimension(kFlange + kHalfWall, kInnerRow, "ef");
  dimension(kWebRow, kPlain.mirrored(kWebRow), "a");
  dimensionWidth(sketch, kPlain);
  dimensionFromWeb(sketch, kPlain, -kPlain.gauge, kPlain.mirrored(kOuterRow) + 5, "ew");
}

void drawStiffenedPlate(Sketch& sketch) {
  constexpr double kReach = 31;  // of a stiffener, from the middle of the web
  const EndPlate& plate = kStiffened;
  sketch.rect(plate.outline, ink::kPlate, stroke::kNone);
  markRegion(sketch, plate, plate.outline.left(), kTop, kFlange);
  markRegion(sketch, plate, plate.outline.left(), kFlange, kStiffener);
  sketch.rect(plate.outline, ink::kNone);
  for (const double y : {kTop, plate.mirrored(kFlange)}) {
    sketch.rect({plate.axis() - kHalfWall, y, 2 * kHalfWall, plate.overhang}, ink::kSteel);
  }
  for (const double y : {kStiffener, plate.mirrored(kStiffener)}) {
    sketch.rect({plate.axis() - kReach, y - 1, 2 * kReach, 3}, ink::kSteel);
  }
  drawSection(sketch, plate);
  for (const double y : {kOuterRow, kInnerRow}) drawBolts(sketch, plate, {y, plate.mirrored(y)});

  const double bolts = plate.axis() + plate.gauge + 5;
  sketch.uprightDimension({bolts, kFlange + kHalfWall}, {bolts, kInnerRow},
                          plate.outline.right() + 7, " ef", Side::Right);
  sketch.levelDimension({plate.axis() + kHalfWall, kStiffener + 2},
                        {plate.axis() + kReach, kStiffener + 2}, kStiffener + 12, "bs",
                        Side::Below);
  dimensionWidth(sketch, plate);
  dimensionFromWeb(sketch, plate, plate.gauge, plate.mirrored(kOuterRow) + 5, "ew");
}

void drawNotes(Sketch& sketch) {
  const double left = kPlain.outline.right() - 6;
  const double right = kStiffened.outline.left() + 6;
  const double middle = (left + right) / 2;
  const auto note = [&](double y, const QString& text, std::initializer_list<QPointF> regions) {
    // Takes 6 units to each side per character, plus a margin of 2: four characters give 26. The
    // size has to be that of the QString, because in UTF-8 each of these characters is three
    // bytes.
    const double half = 6.0 * static_cast<double>(text.size()) + 2;
    sketch.text({middle, y}, text.toStdString(), Side::Centre, ink::kDiagram);
    for (const QPointF region : regions) {
      // The leader ends at the side of the text that faces the region: for a region left of the
      // middle at 140.5, four characters put the end at 114.5.
      sketch.leader(region, {middle + std::copysign(half, region.x() - middle), y}, "");
    }
  };
  note(30, "伸臂", {{left, 36}});
  note(54, "两边支承", {{left, 66}, {right, 40}});
  note(82, "三边支承", {{right, 72}});
  note(110, "无加劲肋", {{left, 103}});
}

}  // namespace

Picture boltLayout(int rows) {
  // `rows` is captured by value, as the drawing may run after boltLayout has returned.
  return {"端板，" + std::to_string(rows) + "排螺栓", {281, 264}, [rows](Sketch& sketch) {
            drawLayout(sketch, rows);
          }};
}

Picture supportConditions() {
  return {"端板支撑条件", {281, 207}, [](Sketch& sketch) {
            drawPlainPlate(sketch);
            drawStiffenedPlate(sketch);
            drawNotes(sketch);
          }};
}

}  // namespace kit::joint::Joint_Bolt
