/*
 * Draws a column base in three parts that share one set of x positions, so bolts, flanges and axis
 * line up from the plan down to the pressure diagram. baseSketch packs the three drawing functions
 * into a Picture. Only the number of bolts varies; the proportions are fixed and do not follow the
 * user's dimensions or loads.
 */
#include "anchor/ui/sketch.h"

namespace kit::anchor {
namespace {

// Plan and elevation share their x: the tension side is on the left.
constexpr double kLeft = 36.5;
constexpr double kRight = 216.5;
// At 126.5, which puts the flanges at 80.5 and 172.5 and the bolt rows at 56.5 and 196.5, between
// flange and plate edge.
constexpr double kAxis = (kLeft + kRight) / 2;
constexpr double kFlange = 46;  // from the axis
constexpr double kBolts = 70;   // from the axis

// Each side has one bay per bolt and a stiffener at both ends of every bay, so boltsPerSide must
// be at least 1; it is also a divisor.
void drawPlan(Sketch& sketch, int boltsPerSide) {
  constexpr double kTop = 26.5;
  constexpr double kBottom = 108.5;
  constexpr double kMiddle = (kTop + kBottom) / 2;
  constexpr double kBoxTop = kTop + 7;
  constexpr double kBoxWidth = kBottom - kTop - 14;
  // Two bolts give a pitch of 34: stiffeners at y = 33.5, 67.5 and 101.5, bolts midway at 50.5 and
  // 84.5.
  const double pitch = kBoxWidth / boltsPerSide;

  sketch.rect({QPointF(kLeft, kTop), QPointF(kRight, kBottom)}, ink::kPlate);
  sketch.rect({kAxis - kFlange, kMiddle - 2, 2 * kFlange, 4}, ink::kSteel);
  for (const double side : {-1, 1}) {
    const double flange = kAxis + side * kFlange;
    for (int i = 0; i <= boltsPerSide; ++i) {
      const double y = kBoxTop + i * pitch;
      const double edge = side < 0 ? kLeft : kRight;
      sketch.rect({QPointF(flange, y - 1), QPointF(edge, y + 1)}, ink::kSteel);
      if (i < boltsPerSide) sketch.bolt({kAxis + side * kBolts, y + pitch / 2});
    }
    // Drawn after the stiffeners, so the flange covers their inner ends.
    sketch.rect({flange - 2.5, kBoxTop - 1, 5, kBoxWidth + 2}, ink::kSteel);
  }
  sketch.line({kAxis, kTop - 4}, {kAxis, kBottom + 5}, stroke::kCentre);
  sketch.levelDimension({kLeft, kTop}, {kRight, kTop}, kTop - 10, "L");
  sketch.uprightDimension({kRight, kTop}, {kRight, kBottom}, kRight + 12, "B", Side::Right);
}

void drawColumn(Sketch& sketch) {
  constexpr double kCut = 158.5;
  constexpr double kPlateTop = 184.5;
  // Filled without an outline, because the flanges, the base plate and the break line drawn later
  // form its borders.
  sketch.rect({QPointF(kAxis - kFlange, kCut), QPointF(kAxis + kFlange, kPlateTop)}, ink::kPlate,
              stroke::kNone);
  for (const double side : {-1, 1}) {
    const double flange = kAxis + side * kFlange;
    const double edge = side < 0 ? kLeft : kRight;
    const double bolts = kAxis + side * kBolts;
    sketch.rect({QPointF(flange, kCut + 10), QPointF(edge, kPlateTop)}, ink::kPlate);
    sketch.rect({flange - 2.5, kCut, 5, kPlateTop - kCut}, ink::kSteel);
    // The bolt ends at 193.5, just above the Nt arrow that drawPressure starts at 194 under the
    // left row.
    sketch.line({bolts, kCut + 2}, {bolts, kPlateTop + 9}, stroke::kHeavy);
    sketch.rect({bolts - 4, kCut + 6, 8, 4}, ink::kSteel);
  }
  sketch.rect({kLeft, kPlateTop, kRight - kLeft, 4}, ink::kSteel);
  sketch.breakLine({kAxis - kFlange - 2, kCut}, {kAxis + kFlange + 2, kCut});

  sketch.arrow({kAxis, 119}, {kAxis, 152});
  sketch.text({kAxis + 1, 124}, "N", Side::Right, ink::kLoad);
  sketch.curvedArrow({kAxis, 156}, 21, 160, -140);
  sketch.text({kAxis + 20, 141}, "M", Side::Right, ink::kLoad);
}

void drawPressure(Sketch& sketch) {
  constexpr double kBase = 208.5;
  constexpr double kLift = 13;
  constexpr double kBearing = 26;
  // By similar triangles the pressure changes sign at 216.5 - 180 · 26 / 39 = 96.5. The compressed
  // part is thus 120 long, and its resultant lies a third of that from the right edge, at 176.5.
  constexpr double kZero = kRight - (kRight - kLeft) * kBearing / (kBearing + kLift);
  constexpr double kResultant = kRight - (kRight - kZero) / 3;
  constexpr double kRow = kAxis - kBolts;

  // The sloping side crosses the base line at kZero, so one polygon shows both triangles: uplift
  // above the line, bearing below it.
  sketch.polygon(
      {{kLeft, kBase}, {kLeft, kBase - kLift}, {kRight, kBase + kBearing}, {kRight, kBase}},
      ink::kDiagramFill, stroke::kDiagram);
  sketch.setTextSize(11);
  sketch.text({kLeft + 1, kBase - kLift / 2}, "σmin", Side::Left, ink::kDiagram);
  sketch.text({kRight - 1, kBase + kBearing / 2}, "σmax", Side::Right, ink::kDiagram);
  // Back to the size used before, for the labels that follow.
  sketch.setTextSize(12);
  sketch.arrow({kRow, 194}, {kRow, 236});
  sketch.text({kRow + 2, 226}, "Nt", Side::Right, ink::kLoad);
  sketch.arrow({kResultant, 248}, {kResultant, 226}, {ink::kDiagram, 1.3});
  sketch.line({kAxis, 166}, {kAxis, 250}, stroke::kCentre);

  // These rows draw the relations checkBolts uses. Here l/2 + a + e/3 is 90 + 50 + 40 = 180, the
  // whole plate, and x = d - e/3 is 160 - 40 = 120.
  sketch.levelDimension({kLeft, kBase}, {kAxis, 250}, 259.5, "l/2");
  sketch.levelDimension({kAxis, 250}, {kResultant, 248}, 259.5, "a");
  sketch.levelDimension({kResultant, 248}, {kRight, kBase + kBearing}, 259.5, "e/3");
  sketch.levelDimension({kRow, 236}, {kResultant, 260}, 277.5, "x");
  sketch.levelDimension({kZero, kBase}, {kRight, 260}, 295.5, "e");
  sketch.levelDimension({kRow, 278}, {kRight, 296}, 313.5, "d");
}

}  // namespace

Picture baseSketch(int boltsPerSide) {
  // The count is captured by value, so the drawing function does not depend on this call's
  // parameter still existing.
  return {"柱脚，单侧" + std::to_string(boltsPerSide) + "颗锚栓",
          {252, 320},
          [boltsPerSide](Sketch& sketch) {
            drawPlan(sketch, boltsPerSide);
            drawColumn(sketch);
            drawPressure(sketch);
          }};
}

}  // namespace kit::anchor
