/*
 * Provides the number boxes and frames from which the dialogs are assembled, and converts
 * positions given from the dialog's corner into positions within a frame.
 */
#include "builtup_h/ui/parts.h"

#include <QtMath>

#include "platform/labels.h"

namespace kit::builtup_h {

NumberBox::NumberBox(std::string_view name) : TextBox(name) {
  onChange([this] { fitText(); });
}

void NumberBox::showNumber(std::string_view number) {
  // Blocking signals also silences the handler set in the constructor, so fitText has to be called
  // by hand.
  const QSignalBlocker quiet(this);
  setValue(number);
  fitText();
}

namespace {

constexpr int kBorders = 9;  // pixels

}  // namespace

QSize NumberBox::minimumSizeHint() const {
  // Measured in the current font and rounded up, so that 11 zeros are not clipped by a fraction of
  // a pixel.
  const auto digits = qCeil(QFontMetricsF(font()).horizontalAdvance(QString(11, '0')));
  return {digits + kBorders, TextBox::minimumSizeHint().height()};
}

void NumberBox::fitText() {
  const bool fits = QFontMetricsF(font()).horizontalAdvance(text()) <= width() - kBorders;
  setToolTip(fits ? QString() : text());
}

OutputBox::OutputBox(std::string_view name) : NumberBox(name) {
  setReadOnly(true);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // the decimal points line up
  setFocusPolicy(Qt::ClickFocus);
  setBackColour(*this, colour::kFace);
}

Group::Group(QWidget& dialog, std::string_view caption, Place where)
    : Frame("", caption), origin_(where) {
  place(dialog, *this, where);
}

// `where` is a copy, so shifting it leaves the caller's value alone. With a group at (375, 330), a
// control at (750, 675) lands at (375, 345) inside it.
void Group::put(QWidget& control, Place where) {
  where.left -= origin_.left;
  where.top -= origin_.top;
  place(*this, control, where);
}

void Group::putRow(int promptLeft, std::string_view prompt, TextBox& box, int left, int top,
                   int width) {
  auto* label = new Label("", prompt);
  // As its buddy, the box receives the focus when a mnemonic in the prompt is pressed.
  label->setBuddy(&box);
  put(*label, units(promptLeft, top, left - promptLeft, 10));
  put(box, units(left, top, width, 10));
}

}  // namespace kit::builtup_h
