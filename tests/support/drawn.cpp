/*
 * Records what a picture paints as data, so that tests can measure shapes instead of comparing
 * pixels. record runs the picture through a QPainter on a Sheet, whose RecordingEngine appends
 * fills, strokes and texts to a Drawn in device coordinates. The query functions then join fills
 * by colour, compute area moments, walk across shapes or find a lettered dimension, and the expect
 * functions build checks on these. Positions have y downward, except inside the moment and angle
 * calculations, which turn it upward.
 */
#include "support/drawn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTextItem>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace kit {
namespace {

class RecordingEngine : public QPaintEngine {
 public:
  // AllFeatures makes QPainter pass transforms, clips and brushes on instead of emulating them, so
  // put has to apply them itself.
  explicit RecordingEngine(Drawn& drawn) : QPaintEngine(AllFeatures), drawn_(drawn) {}

  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& /*state*/) override {}
  [[nodiscard]] Type type() const override { return User; }
  void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {
    ADD_FAILURE() << "a picture draws no bitmap";
  }

  void drawPath(const QPainterPath& path) override { put(path, true); }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode != PolylineMode) path.closeSubpath();
    put(path, mode != PolylineMode);
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      QPainterPath path(lines[i].p1());
      path.lineTo(lines[i].p2());
      put(path, false);
    }
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    QPainterPath letters;
    // The glyph outlines give a box tight around the visible ink, where font metrics would add
    // empty space above and below.
    letters.addText(at, item.font(), item.text());
    drawn_.texts.push_back({item.text().toStdString(),
                            painter()->transform().map(letters).boundingRect(),
                            painter()->pen().color()});
  }

 private:
  void put(const QPainterPath& path, bool fillable) {
    const QTransform& transform = painter()->transform();
    const QBrush brush = painter()->brush();
    if (fillable && brush.style() != Qt::NoBrush && brush.color().alpha() > 0) {
      drawn_.fills.push_back({clipped(transform.map(path)), brush.color()});
    }
    const QPen pen = painter()->pen();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) return;
    // The determinant is the area factor of the transform, its root the length factor: at scale 2
    // it is 4, so a pen 1.5 wide gives ink 3 wide.
    const double scale = std::sqrt(std::abs(transform.determinant()));
    QPainterPathStroker stroker;
    // The lower bound keeps a hairline pen of width 0 from having no area, which would hide it
    // from intersection tests.
    stroker.setWidth(std::max(pen.widthF() * scale, 0.5));
    const QPainterPath centre = transform.map(path);
    drawn_.strokes.push_back(
        {centre, clipped(stroker.createStroke(centre)), pen.color(), pen.widthF(), pen.style()});
  }

  [[nodiscard]] QPainterPath clipped(const QPainterPath& area) const {
    if (!painter()->hasClipping()) return area;
    // clipPath is in logical coordinates, while area is already mapped to the device.
    return area.intersected(painter()->transform().map(painter()->clipPath()));
  }

  Drawn& drawn_;
};

class Sheet : public QPaintDevice {
 public:
  Sheet(QSize size, Drawn& drawn) : size_(size), engine_(drawn) {}
  ~Sheet() override = default;
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  Sheet(Sheet&&) = delete;
  Sheet& operator=(Sheet&&) = delete;

  [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  [[nodiscard]] int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      // A fixed 96 dpi keeps letter sizes independent of the screen: 9 pt is 12 px.
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  QSize size_;
  mutable RecordingEngine engine_;
};

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

std::vector<DrawnText> Drawn::textsReading(std::string_view text) const {
  std::vector<DrawnText> found;
  for (const DrawnText& t : texts) {
    if (t.text == text) found.push_back(t);
  }
  return found;
}

DrawnText Drawn::only(std::string_view text) const {
  const std::vector<DrawnText> found = textsReading(text);
  EXPECT_EQ(found.size(), 1U) << "texts reading " << text;
  return found.empty() ? DrawnText{} : found.front();
}

QPainterPath Drawn::filled(const QColor& colour) const {
  QPainterPath joined;
  // With the default odd-even rule, the overlap of two pieces would become a hole. simplified then
  // drops the inner edges, so momentsOf does not count an overlap twice.
  joined.setFillRule(Qt::WindingFill);
  for (const DrawnFill& fill : fills) {
    if (fill.colour == colour) joined.addPath(fill.area);
  }
  return joined.simplified();
}

Drawn record(const Picture& picture) {
  Drawn drawn;
  drawn.paper = picture.paper;
  // Sheet before painter: destruction runs backwards, and a QPainter must end before its device
  // goes.
  Sheet sheet(picture.size, drawn);
  QPainter painter(&sheet);
  Sketch sketch(painter);
  if (picture.draw) picture.draw(sketch);
  return drawn;
}

AreaMoments momentsOf(const QPainterPath& area) {
  // Sums over the edges of each outline (Green's theorem), in a frame with y upward.
  double a = 0;
  double sx = 0;
  double sy = 0;
  double xx = 0;
  double yy = 0;
  double xy = 0;
  for (const QPolygonF& outline : area.toSubpathPolygons()) {
    for (qsizetype i = 0; i < outline.size(); ++i) {
      const double x0 = outline[i].x();
      const double y0 = -outline[i].y();
      // The index wraps to close the outline. If the last point already repeats the first, that
      // edge has no length and adds nothing.
      const double x1 = outline[(i + 1) % outline.size()].x();
      const double y1 = -outline[(i + 1) % outline.size()].y();
      const double cross = x0 * y1 - x1 * y0;
      a += cross / 2;
      sx += (x0 + x1) * cross / 6;
      sy += (y0 + y1) * cross / 6;
      xx += (x0 * x0 + x0 * x1 + x1 * x1) * cross / 12;
      yy += (y0 * y0 + y0 * y1 + y1 * y1) * cross / 12;
      xy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross / 24;
    }
  }
  if (a < 0) {  // outlines that run clockwise
    a = -a, sx = -sx, sy = -sy, xx = -xx, yy = -yy, xy = -xy;
  }
  const double cx = sx / a;
  const double cy = sy / a;
  // Moves the moments to the centroid by the parallel axis theorem. A rectangle 2 wide and 1 high
  // standing on the x axis has yy = 2/3, a = 2 and cy = 1/2, so Ixx = 2/3 - 1/2 = 1/6. The
  // centroid's y is turned back to point downward.
  return {.area = a,
          .centroid = {cx, -cy},
          .Ixx = yy - a * cy * cy,
          .Iyy = xx - a * cx * cx,
          .Ixy = xy - a * cx * cy};
}

double AreaMoments::majorAxis() const {
  // I(φ) = Ixx cos²φ + Iyy sin²φ − 2 Ixy sin φ cos φ is largest where tan 2φ = −2 Ixy/(Ixx − Iyy).
  double angle = degrees(0.5 * std::atan2(-2 * Ixy, Ixx - Iyy));
  // Half of atan2 lies between -90 and 90, and an axis has no direction, so the result runs from 0
  // up to 180: with Ixy = 0 and Iyy the larger, it is 90.
  if (angle < 0) angle += 180;
  return angle;
}

double AreaMoments::about(double angle) const {
  const double phi = angle * std::numbers::pi / 180;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  return Ixx * c * c + Iyy * s * s - 2 * Ixy * s * c;
}

void expectLettersClear(const Picture& picture) {
  SCOPED_TRACE(picture.name);
  const Drawn drawn = record(picture);
  for (const DrawnText& text : drawn.texts) {
    const auto where = [&text] {
      return "\"" + text.text + "\" at " + std::to_string(text.ink.x()) + ", " +
             std::to_string(text.ink.y());
    };
    for (const DrawnStroke& stroke : drawn.strokes) {
      EXPECT_FALSE(stroke.ink.intersects(text.ink))
          << where() << " and a line from " << stroke.centre.elementAt(0).x << ", "
          << stroke.centre.elementAt(0).y;
    }
    for (const DrawnFill& fill : drawn.fills) {
      EXPECT_FALSE(fill.area.intersects(text.ink)) << where() << " on a filled area";
    }
  }
}

void saveSnapshots(const Picture& picture, std::string_view file) {
  const QString folder = qEnvironmentVariable("KIT_SNAPSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  for (const int scale : {1, 2}) {
    QImage image(picture.size * scale, QImage::Format_ARGB32);
    QPainter painter(&image);
    paintPicture(painter, image.rect(), picture);
    painter.end();
    EXPECT_TRUE(image.save(folder + '/' +
                           QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())) +
                           (scale == 1 ? "" : "@2") + ".png"));
  }
}

std::pair<QPointF, QPointF> runIn(const QPainterPath& area, QPointF from, QPointF step) {
  QPointF at = from;
  // At the callers' step of 0.01 the limit lets each walk cover 400 px; it ends the search when
  // the area is never met.
  for (int i = 0; i < 40000 && !area.contains(at); ++i) at += step;
  const QPointF begins = at;
  for (int i = 0; i < 40000 && area.contains(at + step); ++i) at += step;
  return {begins, at};
}

Upright uprightDimension(const Drawn& drawn, std::string_view letter) {
  const QRectF label = drawn.only(letter).ink;
  std::optional<double> lineX;
  Upright found{0, 0, 0};
  double nearestGap = 8;  // at most, from the letter to its line
  for (const DrawnStroke& stroke : drawn.strokes) {
    const QLineF line(stroke.centre.elementAt(0), stroke.centre.currentPosition());
    if (stroke.style != Qt::SolidLine || std::abs(line.dx()) > 0.01 || line.length() < 6) continue;
    const double top = std::min(line.y1(), line.y2());
    const double bottom = std::max(line.y1(), line.y2());
    // Gap from the letter to the line, sideways here and lengthwise below; 0 where they overlap. A
    // letter ending at x 40 beside a line at 44 gives 4 + 0, which is under 8 and becomes the
    // value to beat.
    const double across = std::max({label.left() - line.x1(), line.x1() - label.right(), 0.0});
    const double along = std::max({top - label.bottom(), label.top() - bottom, 0.0});
    if (across + along >= nearestGap) continue;
    nearestGap = across + along;
    // The dimension line runs 3 px past each point it ends at.
    found.from = top + 3;
    // A line from y 97 to 123 thus measures from 100 to 120.
    found.to = bottom - 3;
    lineX = line.x1();
  }
  EXPECT_TRUE(lineX) << "no dimension lettered " << letter;
  if (!lineX) return found;
  std::optional<double> nearest;
  for (const DrawnStroke& stroke : drawn.strokes) {
    const QLineF line(stroke.centre.elementAt(0), stroke.centre.currentPosition());
    if (std::abs(line.dy()) > 0.01) continue;
    if (std::abs(line.y1() - found.from) > 0.01 && std::abs(line.y1() - found.to) > 0.01) continue;
    // An extension line reaches 3 px past the dimension line; its other end is 2 px short of the
    // point it comes from.
    const double far = std::abs(line.x1() - *lineX) < 3.5   ? line.x2()
                       : std::abs(line.x2() - *lineX) < 3.5 ? line.x1()
                                                            : *lineX;
    if (far == *lineX) continue;
    const double point = far + (far < *lineX ? -2 : 2);
    // Keeps the point farthest from the dimension line. With the line at 50, an extension from 53
    // to 22 gives 22 - 2 = 20, which replaces one of 35.
    if (!nearest || std::abs(point - *lineX) > std::abs(*nearest - *lineX)) nearest = point;
  }
  EXPECT_TRUE(nearest) << "no extension lines to " << letter;
  found.station = nearest.value_or(*lineX);
  return found;
}

void expectFlangeThicknessHalfwayOut(const Picture& picture, FlangeOutstands flange) {
  SCOPED_TRACE(picture.name);
  const Drawn drawn = record(picture);
  const QPainterPath steel = drawn.filled(ink::kSteel);
  const QRectF box = steel.boundingRect();
  const double b = box.width();
  // Starts 1 px outside the steel at mid-height, so the first run met is taken as the web.
  const auto [webFrom, webTo] = runIn(steel, {box.left() - 1, box.center().y()}, {0.01, 0});
  const double d = webTo.x() - webFrom.x();
  const Upright t = uprightDimension(drawn, "t");
  const double fromTip = std::min(t.station - box.left(), box.right() - t.station);
  // With b 100, d 10 and two outstands per flange, each is 45 wide and the dimension belongs 22.5
  // from the tip.
  EXPECT_NEAR(fromTip, (b - d) / flange.perFlange / 2, 0.1) << "b " << b << ", d " << d;
  const auto [upper, lower] = runIn(steel, {t.station, t.from - 2}, {0, 0.01});
  EXPECT_NEAR(t.from, upper.y(), 0.1);
  EXPECT_NEAR(t.to, lower.y(), 0.1);
  EXPECT_EQ(drawn.textsReading(flange.distance).size(), 1U);
}

double lineAngle(QPointF from, QPointF to) {
  // Page y runs downward, hence the minus. From (0, 0) to (10, 10) gives -45, folded to 135, the
  // same as for the opposite direction.
  double angle = degrees(std::atan2(-(to.y() - from.y()), to.x() - from.x()));
  while (angle < 0) angle += 180;
  while (angle >= 180) angle -= 180;
  return angle;
}

double lineAngleBetween(double a, double b) {
  // Lines at 175 and 5 differ by 170 in figures, but the angle between them is 10.
  double d = std::fmod(std::abs(a - b), 180.0);
  return d > 90 ? 180 - d : d;
}

}  // namespace kit
