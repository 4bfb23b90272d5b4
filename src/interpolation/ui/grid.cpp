/*
 * Draws the table that lies behind the boxes of the two-way window: fills, rules, a divided corner
 * cell and the name of each cell. tableGrid runs the steps in that order on one Sketch, since the
 * fills would cover anything drawn before them. The edges and middles are shared by the steps and
 * have to agree with the positions of the boxes, which are set in the window.
 */
#include "interpolation/ui/grid.h"

#include <array>

namespace kit::interpolation {
namespace {

// Cyan and green are dark enough to be read on grey.
constexpr QColor kTyped{0x00, 0x7A, 0x8C};
// For the two arguments to interpolate at, Ai and Bj, as against the given values and the results.
constexpr QColor kInserted{0x1E, 0x7D, 0x1E};
constexpr QColor kResult{0x00, 0x00, 0x8B};

constexpr QColor kHeadFill{0xDF, 0xE2, 0xE7};
constexpr QColor kBodyFill{0xEE, 0xEF, 0xF2};

constexpr std::array kColumnEdges{39.5, 167.5, 295.5, 423.5, 551.5};
constexpr std::array kRowEdges{72.5, 120.5, 160.5, 200.5, 240.5};
// These are the middles of the boxes, not of the rows. The first row of boxes starts at 1440
// twips, is 375 high and lies on a picture that starts at 240: (1440 + 187.5 - 240) / 15 = 92.5.
constexpr std::array kBoxMiddles{92.5, 140.5, 180.5, 220.5};

struct Cell {
  std::string_view name;
  QColor colour;
};

// Laid out as on screen, row by row. The first entry stays empty because drawCornerCell labels
// that cell.
constexpr Cell kCells[4][4]{
    {{}, {"A1", kTyped}, {"Ai", kInserted}, {"A2", kTyped}},
    {{"B1", kTyped}, {"X11", kTyped}, {"X1i", kResult}, {"X12", kTyped}},
    {{"Bj", kInserted}, {"Xj1", kResult}, {"Xji", kResult}, {"Xj2", kResult}},
    {{"B2", kTyped}, {"X21", kTyped}, {"X2i", kResult}, {"X22", kTyped}},
};

QPointF corner(std::size_t row, std::size_t column) {
  return {kColumnEdges[column], kRowEdges[row]};
}

void drawRules(Sketch& sketch) {
  const QRectF table(corner(0, 0), corner(4, 4));
  sketch.rect(table, kHeadFill, stroke::kNone);
  // Covers all but the first row and column, which keep the head fill. The outline comes last and
  // without a fill, so that it hides nothing.
  sketch.rect({corner(1, 1), corner(4, 4)}, kBodyFill, stroke::kNone);
  for (std::size_t i = 1; i < 4; ++i) {
    sketch.line(corner(i, 0), corner(i, 4), stroke::kDiagram);
    sketch.line(corner(0, i), corner(4, i), stroke::kDiagram);
  }
  sketch.rect(table, ink::kNone, stroke::kDiagram);
}

// Says what the column heads, the row heads and the body are.
void drawCornerCell(Sketch& sketch) {
  const QPointF origin = corner(0, 0);
  // Both lines run to the inner corner of the cell and cut it in three: A above for the column
  // heads, B below for the row heads, and X between them for the body.
  sketch.line(origin + QPointF(44, 0), corner(1, 1), stroke::kDiagram);
  sketch.line(origin + QPointF(0, 20), corner(1, 1), stroke::kDiagram);
  sketch.text(origin + QPointF(108, 15), "A", Side::Centre, kTyped);
  sketch.text(origin + QPointF(42, 15), "X", Side::Centre, kResult);
  sketch.text(origin + QPointF(20, 37), "B", Side::Centre, kTyped);
}

void drawNames(Sketch& sketch) {
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      const auto& [name, colour] = kCells[row][column];
      sketch.text({kColumnEdges[column] + 17, kBoxMiddles[row]}, name, Side::Centre, colour);
    }
  }
}

}  // namespace

Picture tableGrid() {
  return {"双向插入表格", {591, 299}, [](Sketch& sketch) {
            drawRules(sketch);
            sketch.setTextSize(16);
            drawCornerCell(sketch);
            drawNames(sketch);
          }};
}

}  // namespace kit::interpolation
