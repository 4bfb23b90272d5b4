/*
 * Draws an I-shaped section with unequal flanges twice: as a dimensioned diagram on black and as a
 * small bare icon. Both pass two flange rectangles and a web thickness through outline(), which
 * makes one polygon of them. In the diagram most dimensions and the junction marks take their
 * points from the same rectangles as the polygon, so they move with a flange. The offsets of the
 * dimension lines and the ends of the axes are plain coordinates that have to be moved by hand.
 */
#include "builtup_h/ui/sketch.h"

#include "pictures/icons.h"

namespace kit::builtup_h {
namespace {

// Drawn as on a screen of sixteen colours: a cyan section on black, white dimensions, red axes.
constexpr QColor kBlack{0x00, 0x00, 0x00};
constexpr QColor kCyan{0x00, 0xFF, 0xFF};
constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
constexpr QColor kRed{0xFF, 0x00, 0x00};
constexpr Stroke kAxis{kRed, 0.8, Qt::DashDotLine};

constexpr QRectF kTopFlange{53.5, 35.5, 56, 8};
constexpr QRectF kBottomFlange{37.5, 121.5, 88, 9};
constexpr double kWeb = 6;
constexpr double kAxisX = kTopFlange.center().x();
constexpr double kAxisY = 92.5;  // low, toward the heavier flange

QPolygonF outline(const QRectF& top, const QRectF& bottom, double web) {
  const double webLeft = top.center().x() - web / 2;
  const double webRight = webLeft + web;
  return {top.bottomLeft(),         top.topLeft(),
          top.topRight(),           top.bottomRight(),
          {webRight, top.bottom()}, {webRight, bottom.top()},
          bottom.topRight(),        bottom.bottomRight(),
          bottom.bottomLeft(),      bottom.topLeft(),
          {webLeft, bottom.top()},  {webLeft, top.bottom()}};
}

void drawDimensions(Sketch& sketch) {
  sketch.setDimensionInk(kWhite);
  constexpr QRectF top = kTopFlange;
  constexpr QRectF bottom = kBottomFlange;
  sketch.levelDimension(top.topLeft(), top.topRight(), 15.5, "B1");
  sketch.levelDimension(bottom.bottomLeft(), bottom.bottomRight(), 151.5, "B2");
  sketch.levelDimension({kAxisX - kWeb / 2, 70.5}, {kAxisX + kWeb / 2, 70.5}, 70.5, "Tw",
                        Side::Left);
  sketch.uprightDimension(top.topRight(), top.bottomRight(), 137.5, "T1", Side::Below);
  sketch.uprightDimension(bottom.topRight(), bottom.bottomRight(), 137.5, "T2", Side::Above);
  sketch.uprightDimension(top.topRight(), bottom.bottomRight(), 154.5, "H", Side::Right);
  sketch.uprightDimension({36, kAxisY}, bottom.bottomLeft(), 22.5, "Y0");
}

void drawAxesAndJunctions(Sketch& sketch) {
  sketch.line({36, kAxisY}, {124, kAxisY}, kAxis);
  sketch.text({124, kAxisY}, "X", Side::Right, kRed);
  sketch.line({kAxisX, 21}, {kAxisX, 137}, kAxis);
  sketch.text({kAxisX + 1, 26}, "Y", Side::Right, kRed);

  const auto junction = [&sketch](double y, double labelOffset, std::string_view label) {
    sketch.circle({kAxisX, y}, 2.4, kRed, stroke::kNone);
    sketch.text({kAxisX + kWeb / 2 + 1, y + labelOffset}, label, Side::Right, kRed);
  };
  // The offsets bring both labels beside the web, clear of the flanges: 43.5 + 9 = 52.5 for the
  // upper one and 121.5 - 9 = 112.5 for the lower.
  junction(kTopFlange.bottom(), 9, "1");
  junction(kBottomFlange.top(), -9, "2");
}

}  // namespace

Picture sectionSketch() {
  return {"组合H型钢截面",
          {170, 157},
          [](Sketch& sketch) {
            sketch.polygon(outline(kTopFlange, kBottomFlange, kWeb), kCyan, stroke::kNone);
            drawDimensions(sketch);
            drawAxesAndJunctions(sketch);
          },
          kBlack};
}

Picture programIcon() {
  return icons::icon("Pelsin", [](Sketch& sketch) {
    sketch.polygon(outline({8, 2, 16, 6}, {2, 24, 28, 6}, 4), ink::kDiagram, stroke::kNone);
  });
}

}  // namespace kit::builtup_h
