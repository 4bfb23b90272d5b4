/*
 * Draws the diagrams and icons of the beam tool as vector pictures. The two sketch functions each
 * return a title, a canvas size and a lambda that runs two drawing helpers in turn; the icon
 * functions hand their lambda to icons::icon. Painting goes from back to front, so the order of
 * the calls decides what covers what. The connection is drawn about a shifted origin, kJoint,
 * while its enlarged detail uses canvas coordinates; both take the outline of the cope from
 * copeEdge.
 */
#include "beam/ui/sketches.h"

#include "pictures/icons.h"

namespace kit::beam {
namespace {

// The floor plan and the loaded beam share their x: these are the axes of the main beams.
constexpr double kLeft = 62.5;
constexpr double kRight = 262.5;

// The hatched strip reaches half a spacing to either side of the middle beam: that beam lies at y
// = 86.5, so the strip runs from 70.5 to 102.5, one b deep. It is painted first to stay beneath
// the beam lines.
void drawFloorPlan(Sketch& sketch) {
  constexpr double kTop = 22.5;
  constexpr double kSpacing = 32;
  constexpr int kBays = 4;
  constexpr double kBottom = kTop + kBays * kSpacing;
  constexpr double kLoaded = kTop + 2 * kSpacing;

  const QRectF strip(kLeft, kLoaded - kSpacing / 2, kRight - kLeft, kSpacing);
  sketch.rect(strip, ink::kDiagramFill, stroke::kDiagram);
  sketch.hatch(strip, 6, {ink::kDiagram, 0.6});
  for (int i = 0; i <= kBays; ++i) {
    const double y = kTop + i * kSpacing;
    sketch.line({kLeft + 6, y}, {kRight - 6, y}, stroke::kHeavy);
    // Five beams leave four gaps, so the first pass has no beam above it to measure from.
    if (i > 0) sketch.uprightDimension({kLeft - 6, y - kSpacing}, {kLeft - 6, y}, kLeft - 24, "b");
  }
  for (const double x : {kLeft, kRight}) {
    sketch.rect({x - 3, kTop, 6, kBottom - kTop}, ink::kSteel);
    for (const double y : {kTop, kBottom}) sketch.rect({x - 5, y - 5, 10, 10}, ink::kOutline);
  }
  sketch.uprightDimension({kRight + 3, strip.top()}, {kRight + 3, strip.bottom()}, kRight + 18, "b",
                          Side::Right);
  sketch.leader({kRight, kTop + 26}, {kRight + 24, kTop + 14}, "主梁");
  sketch.leader({140, kTop + kSpacing}, {156, kTop + 16}, "次梁");
}

// Eleven arrows stand over ten gaps of 20, the first and the last on the axes of the supports. The
// tips stop 2 short of the beam's line so that they stay distinct from it.
void drawLoadedBeam(Sketch& sketch) {
  constexpr double kLoad = 187.5;
  constexpr double kBeam = 212.5;
  constexpr int kGaps = 10;

  sketch.line({kLeft, kLoad}, {kRight, kLoad}, stroke::kLoad);
  for (int i = 0; i <= kGaps; ++i) {
    const double x = kLeft + i * (kRight - kLeft) / kGaps;
    sketch.arrow({x, kLoad}, {x, kBeam - 2});
  }
  sketch.text({(kLeft + kRight) / 2, kLoad - 4}, "q", Side::Above, ink::kLoad);
  sketch.line({kLeft, kBeam}, {kRight, kBeam}, stroke::kHeavy);
  sketch.pin({kLeft, kBeam + 1});
  sketch.roller({kRight, kBeam + 1});
  sketch.levelDimension({kLeft, kBeam + 16}, {kRight, kBeam + 16}, kBeam + 36, "l");
}

// The connection is drawn about the web of the main beam, from the top of all flanges.
constexpr QPointF kJoint(146, 26.5);
constexpr double kMainDepth = 132;
constexpr double kMainFlange = 28.5;  // from the web's axis
constexpr double kBeamDepth = 96;
constexpr double kBeamCut = 122;
constexpr double kBoltRow = 21.5;
constexpr double kFirstBolt = 32;
constexpr double kLastBolt = 72;
// Runs from the web's axis to x = 35.5 and from y = 20 to 84, which is 14 beyond the bolt row and
// 12 beyond the outer bolts. That ends 1 short of the cope's corner at 36.5, so kBoltRow and kCope
// have to be changed together.
constexpr QRectF kPlate(QPointF(0, kFirstBolt - 12), QPointF(kBoltRow + 14, kLastBolt + 12));
constexpr QPointF kCope(36.5, 14);  // its inner corner

// The edge of a coped web, from `end` along the cope and up to the flange.
QPainterPath copeEdge(double end, QPointF corner, double radius, double top) {
  QPainterPath edge({end, corner.y()});
  // Qt counts angles anticlockwise from three o'clock, so this quarter runs from the bottom of the
  // circle to its right side, and arcTo itself adds the straight line up to the arc's start. For
  // kCope and radius 7 the edge goes from (7.5, 14) to (29.5, 14), round to (36.5, 7), then up to
  // (36.5, 0). `end` must lie left of corner.x() - radius, or that line would double back.
  edge.arcTo({corner - QPointF(2 * radius, 2 * radius), corner}, -90, 90);
  edge.lineTo(corner.x(), top);
  return edge;
}

// The right half of the connection, without texts, so that it can be mirrored.
void drawBeamEnd(Sketch& sketch) {
  constexpr double kEnd = 7.5;
  constexpr double kFlange = 4;

  QPainterPath web = copeEdge(kEnd, kCope, 7, 0);
  for (const QPointF corner : {QPointF(kBeamCut, 0), {kBeamCut, kBeamDepth}, {kEnd, kBeamDepth}}) {
    web.lineTo(corner);
  }
  // The fill has no stroke because its closing sides are not all real edges: only the cope and the
  // beam's end are outlined below, the flanges cover top and bottom, and the break line marks the
  // cut.
  sketch.shape(web, ink::kPlate, stroke::kNone);
  sketch.shape(copeEdge(kEnd, kCope, 7, 0), ink::kNone);
  sketch.line({kEnd, kCope.y()}, {kEnd, kBeamDepth});
  sketch.rect({QPointF(kCope.x(), 0), QPointF(kBeamCut, kFlange)}, ink::kSteel);
  sketch.rect({QPointF(kEnd, kBeamDepth - kFlange), QPointF(kBeamCut, kBeamDepth)}, ink::kSteel);
  sketch.breakLine({kBeamCut, 0}, {kBeamCut, kBeamDepth});

  // Comes after the web, which it overlaps, and before the bolts, which sit on it at y = 32, 52
  // and 72.
  sketch.rect(kPlate, ink::kDiagramFill, stroke::kDiagram);
  for (const double y : {kFirstBolt, (kFirstBolt + kLastBolt) / 2, kLastBolt}) {
    sketch.bolt({kBoltRow, y});
  }
}

void drawConnection(Sketch& sketch) {
  QPainter& painter = sketch.painter();
  painter.save();
  painter.translate(kJoint);
  // The first pass draws the right half and the second its mirror image. The second flip also
  // undoes the first, so the texts that follow are not reversed; an odd number of passes would
  // mirror them.
  for (int half = 0; half < 2; ++half) {
    drawBeamEnd(sketch);
    painter.scale(-1, 1);
  }
  // Painted after both halves, so that the web hides the line at x = 0 where the two plates meet.
  sketch.rect({-2.5, 0, 5, kMainDepth}, ink::kSteel);
  for (const double y : {0.0, kMainDepth - 6}) {
    sketch.rect({-kMainFlange, y, 2 * kMainFlange, 6}, ink::kSteel);
  }

  sketch.text({0, -3}, "主梁", Side::Above);
  for (const double x : {-80, 80}) sketch.text({x, -3}, "次梁", Side::Above);
  sketch.uprightDimension({kBoltRow + 5, kFirstBolt}, {kBoltRow + 5, kLastBolt}, 52.5, "l",
                          Side::Right);
  sketch.uprightDimension(kPlate.topRight(), kPlate.bottomRight(), 70.5, "L", Side::Right);
  sketch.leader({-31, kLastBolt + 7}, {-58, kBeamDepth + 20}, "连接板");
  sketch.leader({-kBoltRow - 3, kFirstBolt + 2}, {-54, kFirstBolt + 12}, "高强螺栓");
  painter.restore();
}

void drawCopeDetail(Sketch& sketch) {
  constexpr QPointF kCentre(240, 184);
  constexpr double kLens = 46;
  constexpr double kRadius = 24;
  constexpr QPointF kCorner = kCentre + QPointF(18.5, 20.5);
  constexpr double kTop = kCentre.y() - 31.5;

  // This helper runs without the shift to kJoint, so the joint is added by hand. The mark falls at
  // (181.5, 35.5), just inside the corner of the right-hand cope, and the line from it ends on the
  // top of the lens at (240, 138).
  const QPointF mark = kJoint + kCope - QPointF(1, 5);
  sketch.circle(mark, 10, ink::kNone, stroke::kThin);
  sketch.polyline({mark + QPointF(10, 0), {kCentre.x(), mark.y()}, kCentre - QPointF(0, kLens)},
                  stroke::kThin);

  QPainterPath lens;
  lens.addEllipse(kCentre, kLens, kLens);
  // The outline starts and closes well outside the lens, so the clip leaves only the cope and the
  // top edge in view. A larger kLens moves these outer points along with it.
  QPainterPath web = copeEdge(kCentre.x() - 2 * kLens, kCorner, kRadius, kTop);
  web.lineTo(kCentre.x() + 2 * kLens, kTop);
  web.lineTo(kCentre + QPointF(kLens, 2 * kLens));
  sketch.painter().save();
  sketch.painter().setClipPath(lens, Qt::IntersectClip);
  sketch.shape(web, ink::kPlate);
  sketch.rect({kCorner.x(), kTop, kLens, 12}, ink::kSteel);
  sketch.painter().restore();
  // Drawn once the clip is lifted: inside it, the outer half of the stroke would be cut away.
  // Coming last, it also lies over the fills.
  sketch.shape(lens, ink::kNone, stroke::kThin);

  const QPointF arcCentre = kCorner - QPointF(kRadius, kRadius);
  // Points from the centre of the arc at 45 degrees down to the right, which meets the middle of
  // the quarter circle.
  sketch.arrow(arcCentre, arcCentre + kRadius * QPointF(M_SQRT1_2, M_SQRT1_2), stroke::kThin);
  sketch.text(arcCentre - QPointF(0, 3), "R", Side::Left);
}

constexpr Stroke kIconEdge{ink::kOutline, 1.4};

}  // namespace

Picture floorSketch() {
  return {"楼面梁布置及简支梁计算简图", {332, 267}, [](Sketch& sketch) {
            drawFloorPlan(sketch);
            drawLoadedBeam(sketch);
          }};
}

Picture connectionSketch() {
  return {"次梁与主梁的螺栓连接", {292, 242}, [](Sketch& sketch) {
            drawConnection(sketch);
            drawCopeDetail(sketch);
          }};
}

Picture beamIcon() {
  return icons::icon("简支梁", [](Sketch& sketch) {
    constexpr Stroke kLoad{ink::kLoad, 2};
    sketch.line({5, 3}, {27, 3}, kLoad);
    // The tips end at y = 16, on the top edge of the beam drawn next.
    for (const double x : {6, 16, 26}) sketch.arrow({x, 3}, {x, 16}, kLoad);
    sketch.rect({1, 16, 30, 5}, ink::kDiagram, kIconEdge);
    for (const double x : {6, 26}) {
      sketch.polygon({{x, 22}, {x - 4, 29}, {x + 4, 29}}, ink::kSteel, kIconEdge);
    }
  });
}

Picture connectionIcon() {
  return icons::icon("梁端连接", [](Sketch& sketch) {
    sketch.rect({10, 4, 21, 24}, ink::kSteel, kIconEdge);
    sketch.rect({6, 7, 16, 18}, ink::kDiagramFill, kIconEdge);
    sketch.rect({2, 1, 4, 30}, ink::kDiagram, kIconEdge);
    for (const double y : {12, 20}) sketch.circle({16, y}, 2.6, ink::kLoad, stroke::kNone);
  });
}

}  // namespace kit::beam
