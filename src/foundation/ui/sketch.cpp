/*
 * Draws the fixed diagram of a footing: a plan of the base and column above, and a section with
 * bars, loads and depths below. footingSketch returns a picture whose callback runs drawPlan,
 * drawAxes and drawSection in turn on one Sketch, so the axes lie over the fills of the plan. The
 * two views line up because both take their x from the same constants. y grows downwards, and no
 * size typed by the user enters the drawing.
 */
#include "foundation/ui/sketch.h"

namespace kit::foundation {
namespace {

// Plan and section share their x.
constexpr double kLeft = 40.5;
constexpr double kRight = 160.5;
constexpr double kAxis = (kLeft + kRight) / 2;
// With the axis at 100.5 the column runs from 84.5 to 116.5 in both views.
constexpr double kColumnLeft = kAxis - 16;
constexpr double kColumnRight = kAxis + 16;
constexpr double kCover = 4;

constexpr double kPlanTop = 34.5;
constexpr double kPlanBottom = 128.5;
constexpr double kPlanMiddle = (kPlanTop + kPlanBottom) / 2;

void drawPlan(Sketch& sketch) {
  const QRectF base(QPointF(kLeft, kPlanTop), QPointF(kRight, kPlanBottom));
  const QRectF column(kColumnLeft, kPlanMiddle - 12, kColumnRight - kColumnLeft, 24);
  sketch.rect(base, ink::kConcrete);
  sketch.rect(column, ink::kConcrete);
  sketch.hatch(column);

  // The mesh keeps the cover from the edges of the base. The insets put three bars along the
  // bottom, at y 121.5, 117.5 and 113.5, and three along the left, at x 47.5, 51.5 and 55.5, so
  // that none crosses the column.
  const QRectF mesh = base.adjusted(kCover, kCover, -kCover, -kCover);
  for (const double inset : {3, 7, 11}) {
    const double x = mesh.left() + inset;
    const double y = mesh.bottom() - inset;
    sketch.line({mesh.left(), y}, {mesh.right(), y}, stroke::kDiagram);
    sketch.line({x, mesh.top()}, {x, mesh.bottom()}, stroke::kDiagram);
  }
  sketch.text({mesh.right() - 10, mesh.bottom() - 12}, "I", Side::Above, ink::kDiagram);
  sketch.text({mesh.left() + 12, mesh.top() + 6}, "II", Side::Right, ink::kDiagram);

  sketch.levelDimension(base.topLeft(), base.topRight(), kPlanTop - 19, "L");
  // At x 193.5 this stays outside the section mark on the right, which drawAxes ends at 187.5.
  sketch.uprightDimension(base.topRight(), base.bottomRight(), kRight + 33, "B", Side::Right);
  sketch.levelDimension(column.topLeft(), column.topRight(), column.top() - 10, "ac", Side::Left);
  sketch.uprightDimension(column.topRight(), column.bottomRight(), kColumnRight + 14, "bc",
                          Side::Above);
}

void drawAxes(Sketch& sketch) {
  sketch.line({kLeft - 13, kPlanMiddle}, {kRight + 13, kPlanMiddle}, stroke::kCentre);
  sketch.line({kAxis, kPlanTop - 13}, {kAxis, kPlanBottom + 13}, stroke::kCentre);
  // The first pass does the left and top ends, the second the right and bottom ones; the sign
  // turns each offset outwards. On the left the axis stops at 27.5 and the heavy mark runs from
  // 23.5 to 13.5.
  for (const double side : {-1, 1}) {
    const double end = side < 0 ? kLeft : kRight;
    const double edge = side < 0 ? kPlanTop : kPlanBottom;
    sketch.text({end + side * 8, kPlanMiddle - 1}, "x", Side::Above, ink::kDimension);
    sketch.text({kAxis + 1, edge + side * 9 - 2}, "y", Side::Right, ink::kDimension);
    sketch.line({end + side * 17, kPlanMiddle}, {end + side * 27, kPlanMiddle}, stroke::kHeavy);
    sketch.text({end + side * 22, kPlanMiddle - 2}, "1", Side::Above);
  }
}

void drawSection(Sketch& sketch) {
  constexpr double kTop = 190.5;
  constexpr double kPadTop = 218.5;
  constexpr double kBase = 247.5;
  constexpr double kBars = kBase - kCover;

  sketch.polygon({{kLeft, kBase},
                  {kLeft, kPadTop},
                  {kColumnLeft, kPadTop},
                  {kColumnLeft, kTop},
                  {kColumnRight, kTop},
                  {kColumnRight, kPadTop},
                  {kRight, kPadTop},
                  {kRight, kBase}},
                 ink::kConcrete);
  // The punching pyramid spreads at 45 degrees.
  constexpr double kSpread = kBars - kPadTop;
  // The spread equals the drop from pad top to bars, 243.5 - 218.5 = 25, so this line ends at x
  // 59.5, still within the base.
  sketch.line({kColumnLeft, kPadTop}, {kColumnLeft - kSpread, kBars}, stroke::kHidden);
  sketch.line({kColumnRight, kPadTop}, {kColumnRight + kSpread, kBars}, stroke::kHidden);
  sketch.line({kAxis, kTop}, {kAxis, kBase + 3}, stroke::kCentre);

  sketch.line({kLeft + kCover, kBars}, {kRight - kCover, kBars}, {ink::kDiagram, 1.4});
  // Eleven bars seen end on, from x 47.5 to 153.5, just above the bar that runs from 44.5 to
  // 156.5.
  for (int i = -5; i <= 5; ++i) {
    sketch.circle({kAxis + 10.6 * i, kBars - 2.5}, 1.3, ink::kDiagram, stroke::kNone);
  }

  // A shear to the right turns the base the same way as the clockwise moment.
  sketch.arrow({kAxis, 150}, {kAxis, kTop - 1});
  sketch.text({kAxis - 1, 155}, "N", Side::Left, ink::kLoad);
  sketch.curvedArrow({kAxis, kTop - 2}, 21, 160, -140);
  sketch.text({kAxis + 20, kTop - 17}, "M", Side::Right, ink::kLoad);
  sketch.arrow({kColumnLeft - 36, kTop}, {kColumnLeft - 1, kTop});
  sketch.text({kColumnLeft - 28, kTop - 1}, "V", Side::Above, ink::kLoad);

  // h0 ends at the bars, while d goes on to the underside of the base.
  sketch.uprightDimension({kLeft, kPadTop}, {kLeft + kCover, kBars}, kLeft - 12, "h0");
  sketch.uprightDimension({kColumnRight, kTop}, {kRight, kBase}, kRight + 16, "d", Side::Right);
  sketch.levelDimension({kLeft, kBase}, {kRight, kBase}, kBase + 19, "L");
}

}  // namespace

Picture footingSketch() {
  return {"独立基础平面及剖面", {209, 273}, [](Sketch& sketch) {
            drawPlan(sketch);
            drawAxes(sketch);
            drawSection(sketch);
          }};
}

}  // namespace kit::foundation
