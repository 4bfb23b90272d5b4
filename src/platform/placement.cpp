/*
 * Puts controls at fixed places, enlarging them where their content needs it, and chains them for
 * the Tab key.
 */
#include "platform/placement.h"

#include <algorithm>

namespace kit {

void place(QWidget& parent, QWidget& control, Place where) {
  control.setParent(&parent);
  QRect rect(pixels(where.left), pixels(where.top), pixels(where.width), pixels(where.height));
  const QSize needed = control.minimumSizeHint();
  rect.setWidth(std::max(rect.width(), needed.width()));

  // The height may depend on the width, so the width is settled first.
  if (control.hasHeightForWidth()) {
    rect.setHeight(std::max(rect.height(), control.heightForWidth(rect.width())));
  } else if (const int lacking = needed.height() - rect.height(); lacking > 0) {
    // Growing about the centre line keeps a box level with its prompt.
    if (where.height > 0) rect.translate(0, -lacking / 2);
    // A place 20 high for a control needing 26 moves up 3 and grows to 26.
    rect.setHeight(needed.height());
  }
  control.setGeometry(rect);
}

void setTabSequence(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous == nullptr) {
      control->setFocus(Qt::TabFocusReason);
    } else {
      QWidget::setTabOrder(previous, control);
    }
    previous = control;
  }
}

}  // namespace kit
