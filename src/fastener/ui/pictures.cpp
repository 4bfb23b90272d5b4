/*
 * Draws the window icon and the button cursor in code. The icon uses one ruler routine twice,
 * turned and then level.
 */
#include "fastener/ui/pictures.h"

#include "pictures/icons.h"

namespace kit::fastener {
namespace {

// The marks are 4 apart, so that they stay distinct at half size.
void levelRuler(Sketch& sketch) {
  constexpr QColor kYellow{0xFF, 0xE8, 0x20};
  constexpr Stroke kMark{colour::kBlack, 1};
  sketch.rect({1.5, 15.5, 29, 11}, kYellow, kMark);
  for (int mark = 1; mark <= 6; ++mark) {
    const double x = 2.5 + 4 * mark;
    sketch.line({x, 15.5}, {x, mark % 2 == 0 ? 22.0 : 20.0}, kMark);
  }
}

}  // namespace

Picture programIcon() {
  return icons::icon("Coravel", [](Sketch& sketch) {
    sketch.rect({0, 0, 32, 32}, colour::kLightGrey, stroke::kNone);
    sketch.painter().save();
    // With the rotation this takes (x, y) to (32 − y, x), so the ruler's band from y = 15.5 to
    // 26.5 stands upright between x = 5.5 and 16.5.
    sketch.painter().translate(32, 0);
    sketch.painter().rotate(90);
    levelRuler(sketch);
    sketch.painter().restore();
    levelRuler(sketch);
  });
}

QCursor buttonCursor() {
  const Picture arrow = icons::icon("红色箭头", [](Sketch& sketch) {
    sketch.polygon(
        {{0.7, 1.2}, {0.7, 22}, {5.8, 17.4}, {9.4, 25.6}, {13.4, 23.8}, {9.8, 15.9}, {16, 15.9}},
        colour::kRed, {colour::kWhite, 1.4});
  });
  // The hot spot is the top left corner, next to the arrow's tip.
  return QCursor(toIcon(arrow).pixmap(arrow.size), 0, 0);
}

}  // namespace kit::fastener
