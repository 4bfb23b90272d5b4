/*
 * Builds pictures whose drawing is a stored function, so nothing is drawn until a picture is
 * painted. Each goes through icon(), which fixes the sheet and a paper that lets the background
 * through. Within a drawing, what comes later covers what came before, so the order of the calls
 * is part of the image.
 */
#include "pictures/icons.h"

#include <utility>

namespace kit::icons {
namespace {

constexpr Stroke kEdge{ink::kOutline, 1.4};
constexpr Stroke kBoldLoad{ink::kLoad, 2.4};
constexpr QColor kSteelBlue{0x5B, 0x93, 0xD6};

// Twelve corners from the top left, clockwise on screen, with the web centred in the box. For the
// box {6, 3, 20, 26} with web and flange 5, the web runs from x 13.5 to 18.5 and from y 8 to 24.
// Twice the flange must stay below the box's height, or the web turns inside out.
QPolygonF iSection(const QRectF& box, double web, double flange) {
  const double webLeft = box.center().x() - web / 2;
  const double webRight = webLeft + web;
  const double top = box.top() + flange;
  const double bottom = box.bottom() - flange;
  return {box.topLeft(),        box.topRight(),        {box.right(), top}, {webRight, top},
          {webRight, bottom},   {box.right(), bottom}, box.bottomRight(),  box.bottomLeft(),
          {box.left(), bottom}, {webLeft, bottom},     {webLeft, top},     {box.left(), top}};
}

void roundedRect(Sketch& sketch, const QRectF& rect, double radius, const QColor& fill,
                 const Stroke& edge) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  sketch.shape(path, fill, edge);
}

}  // namespace

Picture icon(std::string name, std::function<void(Sketch&)> draw) {
  return {std::move(name), {32, 32}, std::move(draw), ink::kNone};
}

Picture suite() {
  return icon("Brakon", [](Sketch& sketch) {
    roundedRect(sketch, {1, 1, 30, 30}, 6, ink::kDiagram, stroke::kNone);
    sketch.polygon(iSection({8, 6, 16, 20}, 4, 4), ink::kPaper, stroke::kNone);
  });
}

Picture beamForm() {
  return icon("输入表单", [](Sketch& sketch) {
    sketch.rect({2, 4, 28, 25}, ink::kPlate, kEdge);
    sketch.rect({2, 4, 28, 5}, ink::kDiagram, kEdge);
    // The bar beside each box sits at half its height of 5: 14.5 for the box at 12.
    for (const double y : {12.0, 21.0}) {
      sketch.line({5, y + 2.5}, {12, y + 2.5}, {ink::kDimension, 2});
      sketch.rect({15, y, 12, 5}, ink::kPaper, stroke::kOutline);
    }
  });
}

Picture section() {
  return icon("工字形截面", [](Sketch& sketch) {
    sketch.polygon(iSection({6, 3, 20, 26}, 5, 5), kSteelBlue, kEdge);
    // Mid-height of the section, 3 + 26 / 2, across the whole sheet.
    sketch.line({0, 16}, {32, 16}, {ink::kLoad, 1.6});
  });
}

Picture joint() {
  return icon("梁柱节点", [](Sketch& sketch) {
    sketch.rect({2, 1, 9, 30}, ink::kSteel, kEdge);
    sketch.rect({15, 11, 16, 10}, kSteelBlue, kEdge);
    sketch.rect({11, 4, 4, 24}, ink::kDiagram, kEdge);
    // Drawn last, so that the bars show across the plate, which spans x 11 to 15.
    for (const double y : {7.0, 25.0}) sketch.line({7, y}, {19, y}, kBoldLoad);
  });
}

Picture anchor() {
  return icon("柱脚", [](Sketch& sketch) {
    sketch.rect({11, 13, 10, 9}, kSteelBlue, kEdge);
    sketch.rect({2, 22, 28, 3.5}, ink::kDiagram, kEdge);
    // The two hooks mirror each other about x = 16, so a change to one needs its counterpart: 6
    // and 10 answer to 26 and 22.
    sketch.polyline({{6, 18}, {6, 30}, {10, 30}}, {ink::kOutline, 2});
    sketch.polyline({{26, 18}, {26, 30}, {22, 30}}, {ink::kOutline, 2});
    sketch.arrow({16, 0}, {16, 13}, kBoldLoad);
  });
}

Picture foundation() {
  return icon("锥形基础", [](Sketch& sketch) {
    constexpr Stroke kStone{QColor(0x6B, 0x52, 0x24), 1.2};
    constexpr Stroke kCourse{kStone.colour, 0.6};
    // Both faces share the edge from {16, 3} to {19, 29}; the lighter and darker fill make it
    // stand out. The middle point of each course below lies on that edge, and its ends on the
    // outer ones.
    sketch.polygon({{16, 3}, {1, 24}, {19, 29}}, QColor(0xEB, 0xCF, 0x8E), kStone);
    sketch.polygon({{16, 3}, {19, 29}, {31, 22}}, QColor(0xC4, 0x9E, 0x52), kStone);
    sketch.polyline({{11, 10}, {17, 11.7}, {21, 9.3}}, kCourse);
    sketch.polyline({{6, 17}, {18, 20.3}, {26, 15.7}}, kCourse);
  });
}

Picture singleBeam() {
  return icon("梁", [](Sketch& sketch) {
    const QPointF depth(16, -10);
    // Sweeps a front edge back by `depth`: the edge from {1, 13} to {15, 13} gets its far side
    // from {17, 3} to {31, 3}.
    const auto face = [&](QPointF a, QPointF b, const QColor& fill) {
      sketch.polygon({a, b, b + depth, a + depth}, fill, {ink::kOutline, 0.8});
    };
    // Far faces come first and the front section last, to cover what it hides. The coordinates
    // repeat that section's corners, such as 9.5 = 8 + 3 / 2 for the web's right side and 27 = 30
    // - 3 for the lower flange, so they must change with it.
    face({9.5, 27}, {15, 27}, ink::kSteel);
    face({15, 27}, {15, 30}, kSteelBlue);
    face({9.5, 16}, {9.5, 27}, kSteelBlue);
    face({15, 13}, {15, 16}, kSteelBlue);
    face({1, 13}, {15, 13}, ink::kSteel);
    sketch.polygon(iSection({1, 13, 14, 17}, 3, 3), ink::kDiagram, stroke::kOutline);
  });
}

Picture keypad() {
  return icon("计算器按键", [](Sketch& sketch) {
    sketch.setTextSize(14);
    // Caps of 14 at 1 and 17 leave 2 between keys and 1 at the sheet's edge.
    const auto key = [&](QPointF corner, std::string_view letter) {
      const QRectF cap(corner, QSizeF(14, 14));
      roundedRect(sketch, cap, 2, colour::kLightGrey, {ink::kDimension, 1.2});
      sketch.text(cap.center(), letter, Side::Centre, colour::kBlue);
    };
    key({1, 1}, "1");
    key({17, 1}, "2");
    key({1, 17}, "3");
    key({17, 17}, "=");
  });
}

Picture stopwatch() {
  return icon("秒表", [](Sketch& sketch) {
    constexpr Stroke kCase{ink::kDimension, 2.2};
    sketch.line({12, 3}, {20, 3}, kCase);
    sketch.line({16, 3}, {16, 8}, kCase);
    sketch.line({23, 11}, {26.5, 7.5}, kCase);
    sketch.circle({16, 18.5}, 11, ink::kPaper, kCase);
    sketch.line({16, 18.5}, {20, 11.5}, {ink::kLoad, 2});
    // The hub comes last, to cover the start of the hand.
    sketch.circle({16, 18.5}, 1.8, ink::kOutline, stroke::kNone);
  });
}

}  // namespace kit::icons
