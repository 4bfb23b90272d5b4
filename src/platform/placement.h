// Putting controls in fixed places. Where a window has no fixed places, it uses Qt's layouts
// inside a Frame or Panel.
#pragma once

#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace kit {

[[nodiscard]] constexpr int pixels(int twips) { return (twips + 7) / 15; }

// A place in its parent, in twips. Without a width or height a control takes what its text needs.
struct Place {
  int left;
  int top;
  int width = 0;
  int height = 0;
};

// Makes `control` a child of `parent`. Where its text needs more room than the place has, it grows
// rather than clips; so set its font and text first. Tab visits controls in the order of placing.
void place(QWidget& parent, QWidget& control, Place where);

// Creates and places a control that no code refers to again; its parent owns it.
template <typename Control, typename... Arguments>
Control& add(QWidget& parent, Place where, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)...);
  place(parent, *control, where);
  return *control;
}

// The first control also has the focus when its window opens.
void setTabSequence(std::initializer_list<QWidget*> controls);

}  // namespace kit
