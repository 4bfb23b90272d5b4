/*
 * Fits a picture's sheet into a rectangle and runs its drawing there. The icon engine and the
 * widget both hold a picture and end in paintPicture, so the drawing runs anew at the size asked
 * for instead of being stretched.
 */
#include "pictures/picture.h"

#include <QIconEngine>

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace kit {
namespace {

class DrawnIcon : public QIconEngine {
 public:
  explicit DrawnIcon(Picture picture) : picture_(std::move(picture)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
             QIcon::State /*state*/) override {
    paintPicture(*painter, rect, picture_);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels, and a transparent paper would not cover them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

  [[nodiscard]] QIconEngine* clone() const override { return new DrawnIcon(picture_); }

 private:
  Picture picture_;
};

}  // namespace

void paintPicture(QPainter& painter, const QRectF& target, const Picture& picture) {
  // A default Picture has no drawing and no valid size to divide by.
  if (!picture.draw) return;
  const QSizeF sheet = picture.size;
  // The smaller ratio keeps the whole sheet inside: 32 by 32 in 64 by 48 gives scale 1.5 and
  // corner (8, 0).
  const double scale = std::min(target.width() / sheet.width(), target.height() / sheet.height());
  const QPointF corner = target.center() - scale * QPointF(sheet.width(), sheet.height()) / 2;

  painter.save();
  // Done before the transform, so the paper also covers the margins beside the sheet.
  painter.fillRect(target, picture.paper);
  // On whole pixels, so that a line drawn on a half pixel stays sharp.
  painter.translate(corner.toPoint());
  painter.scale(scale, scale);
  Sketch sketch(painter);
  picture.draw(sketch);
  painter.restore();
}

// The QIcon takes ownership of the engine.
QIcon toIcon(const Picture& picture) { return QIcon(new DrawnIcon(picture)); }

PictureBox::PictureBox(std::string_view name, Picture picture) : Label(name) {
  setDrawing(std::move(picture));
}

void PictureBox::setDrawing(Picture picture) {
  picture_ = std::move(picture);
  setAccessibleDescription(qt(picture_.name));
  update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintPicture(painter, rect(), picture_);
}

}  // namespace kit
