// Small parts that the tool windows share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/controls.h"
#include "platform/labels.h"

namespace kit {

// The blue title of a tool window.
class Heading : public Label {
 public:
  Heading(std::string_view name, std::string_view text, double points = 15.75);
};

// The path of the last report; hidden until Report_Save has written one.
class PathLabel : public ValueLabel {
 public:
  explicit PathLabel(std::string_view name);
};

// Blue for a pass, red for a failure.
void colourVerdict(bool passes, std::initializer_list<QWidget*> labels);

void clearAll(std::initializer_list<Label*> labels);
void selectAllOnFocus(std::initializer_list<TextBox*> boxes);
void enableAll(bool enabled, std::initializer_list<QWidget*> controls);

}  // namespace kit
