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

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A result on light grey, of fixed width. A number is never silently cut short: one that is too
// long is set smaller, and at last loses its middle to an ellipsis.
class ValueLabel : public Label {
 public:
  explicit ValueLabel(std::string_view name, std::string_view text = {});

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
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
