// What the two dialogs are made of. They are laid out in dialog units, which leave a box of 34
// units room for 11 characters.
#pragma once

#include <string_view>

#include "platform/controls.h"
#include "platform/placement.h"

namespace kit::builtup_h {

[[nodiscard]] inline QFont dialogFont() { return songFont(10); }

// A unit is 2.5 pixels across and 2.25 down.
[[nodiscard]] constexpr Place units(int left, int top, int width, int height) {
  const auto across = [](int count) { return 15 * (count * 5 / 2); };
  const auto down = [](int count) { return 15 * (count * 9 / 4); };
  return {across(left), down(top), across(left + width) - across(left), down(height)};
}

// A box that the program writes numbers into, with room for 11 characters in the dialog's font.
// A longer number scrolls in the box, and its tooltip shows it whole.
class NumberBox : public TextBox {
 public:
  explicit NumberBox(std::string_view name);

  // Does not count as a change.
  void showNumber(std::string_view number);

  [[nodiscard]] QSize minimumSizeHint() const override;

 private:
  void fitText();
};

// Read-only and no tab stop, but its text can be selected and copied.
class OutputBox : public NumberBox {
 public:
  explicit OutputBox(std::string_view name);
};

// A frame whose contents are placed from the corner of the dialog, like the frame itself.
class Group : public Frame {
 public:
  Group(QWidget& dialog, std::string_view caption, Place where);

  void put(QWidget& control, Place where);
  // A box on the row at `top`, with its prompt to the left. In dialog units.
  void putRow(int promptLeft, std::string_view prompt, TextBox& box, int left, int top, int width);

 private:
  Place origin_;
};

}  // namespace kit::builtup_h
