// Controls that only show text. All of them show it as plain text: names come from files.
#pragma once

#include <QLabel>

#include <string>
#include <string_view>

#include "platform/look.h"

namespace kit {

// The first argument of every control is its objectName.
class Label : public QLabel {
 public:
  explicit Label(std::string_view name, std::string_view text = {});
  Label(std::string_view name, std::string_view text, const QFont& font);

  [[nodiscard]] std::string value() const { return text().toStdString(); }
  void setValue(std::string_view text);

  [[nodiscard]] QSize sizeHint() const override { return minimumSizeHint(); }
  [[nodiscard]] QSize minimumSizeHint() const override;

  // The text is wider than the label. It is then drawn in the label's own font with an ellipsis,
  // never smaller, and the tooltip shows it whole.
  [[nodiscard]] bool isCut() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  // Where the text stands, and which part of a text too long for it gives way.
  [[nodiscard]] virtual QRect textRoom() const { return contentsRect(); }
  [[nodiscard]] virtual Qt::TextElideMode elideMode() const { return Qt::ElideRight; }

 private:
  void showTip(QPoint at);

  QString shownTip_;  // the tip of a cut text last shown, and where
  QPoint shownAt_;
};

// A result on light grey, of fixed width: room for a number of 11 characters, or as many as set.
// A longer text loses its middle to an ellipsis, which keeps the sign, the leading digits and the
// exponent on show; it is never set smaller.
class ValueLabel : public Label {
 public:
  explicit ValueLabel(std::string_view name, std::string_view text = {});

  // Set before placing the label, where a value of that tool can be longer.
  void setRoomFor(int characters) { characters_ = characters; }

  [[nodiscard]] QSize sizeHint() const override { return minimumSizeHint(); }
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] QRect textRoom() const override;
  [[nodiscard]] Qt::TextElideMode elideMode() const override { return Qt::ElideMiddle; }

 private:
  int characters_ = 11;
};

// Running text, broken after the last character that fits. Blanks count like any character, so a
// run of them can end a line and indent the next.
class Paragraph : public Label {
 public:
  Paragraph(std::string_view name, std::string_view text);

  // Gives every line that such a run indents the same indent, in blanks.
  void setHangingIndent(int blanks) { hangingIndent_ = blanks; }
  // Gives a line that wraps within a text, not at such a run, this indent, in blanks.
  void setWrapIndent(int blanks) { wrapIndent_ = blanks; }

  [[nodiscard]] QStringList lines(int width) const;
  [[nodiscard]] QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {0, lineHeight()}; }
  [[nodiscard]] int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] int lineHeight() const;

  int hangingIndent_ = -1;
  int wrapIndent_ = 0;
};

}  // namespace kit
