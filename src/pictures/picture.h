// A picture is a drawing, not a bitmap: it is sharp at any scale.
#pragma once

#include <QIcon>

#include <functional>
#include <string>
#include <string_view>

#include "pictures/sketch.h"
#include "platform/labels.h"

namespace kit {

struct Picture {
  std::string name;  // says what it shows, to screen readers and tests
  QSize size;        // of the sheet that `draw` draws on
  std::function<void(Sketch&)> draw;
  QColor paper = ink::kPaper;
};

// Centred in `target`, as large as fits.
void paintPicture(QPainter& painter, const QRectF& target, const Picture& picture);

[[nodiscard]] QIcon toIcon(const Picture& picture);

// Shows a picture; its accessible description is the picture's name.
class PictureBox : public Label {
 public:
  explicit PictureBox(std::string_view name, Picture picture = {});

  void setDrawing(Picture picture);

  [[nodiscard]] QSize sizeHint() const override { return picture_.size; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {1, 1}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
};

}  // namespace kit
