/*
 * Sets up the shared title and path labels, and applies one change of colour, content, selection
 * or state to each widget in a list.
 */
#include "shell/furniture.h"

namespace kit {

Heading::Heading(std::string_view name, std::string_view text, double points)
    : Label(name, text, fontOf(Face::Kai, points)) {
  setTextColour(*this, colour::kBlue);
}

PathLabel::PathLabel(std::string_view name) : ValueLabel(name) {
  setAutoFillBackground(false);
  // An explicit hide outlasts the showing of the parent window, so the label itself must be shown
  // later.
  hide();
}

void colourVerdict(bool passes, std::initializer_list<QWidget*> labels) {
  for (QWidget* label : labels) setTextColour(*label, passes ? colour::kBlue : colour::kRed);
}

void clearAll(std::initializer_list<Label*> labels) {
  for (Label* label : labels) label->clear();
}

void selectAllOnFocus(std::initializer_list<TextBox*> boxes) {
  for (TextBox* box : boxes) box->selectAllOnFocus();
}

void enableAll(bool enabled, std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}

}  // namespace kit
