/*
 * Keeps a member's length and weight in step through the section's mass per metre. A typed figure
 * goes through read and take, and derive then works out the other one, rounds it to its shown text
 * and takes that back in. The text is remembered in echo_, so that when the box reports it, read
 * does not start another round.
 */
#include "builtup_h/calc/member.h"

#include <cmath>

#include "builtup_h/calc/box_text.h"
#include "numbers/number_text.h"

namespace kit::builtup_h {
namespace {

// Lengths are in m: a perimeter of 100 cm over 6 m gives 6 m2, and 20 kg/m gives 0.12 t.
Totals totalsOf(const Properties& section, double length) {
  return {.A3 = 0.01 * length * section.CL3,
          .A4 = 0.01 * length * section.CL4,
          .Gw = 0.001 * length * section.Gw,
          .Gu = 0.001 * length * section.Gu,
          .Gd = 0.001 * length * section.Gd,
          .Gt = 0.001 * length * (section.Gd + section.Gu)};
}

}  // namespace

std::string totalText(double value) { return fixedText(value, 7, 3); }

std::optional<Member::Update> Member::setSection(const Properties& section) {
  section_ = section;
  if (length_ > 0) return derive(Box::Weight);
  if (weight_ > 0) return derive(Box::Length);
  return std::nullopt;
}

std::optional<Member::Update> Member::read(Box box, std::string_view text) {
  if (text == echo_ || countedText(text) == echo_) {
    if (echo_ != kNoNumber) take(box, Num_Read(echo_));  // in full, however long
    return std::nullopt;
  }
  take(box, readNumber(text));
  if (!hasSection()) return std::nullopt;
  return derive(box == Box::Length ? Box::Weight : Box::Length);
}

// The weight box is in t, the field in kg. Without a section only the typed figure is noted, as M
// = 0 cannot be divided by.
void Member::take(Box box, double value) {
  if (box == Box::Length) {
    length_ = value;
    if (hasSection()) weight_ = length_ * section_.M;
  } else {
    weight_ = 1000 * value;
    if (hasSection()) length_ = weight_ / section_.M;
  }
}

// Needs a section with nonzero M. With 6 m at 18.2 kg/m the weight 0.1092 t is shown as 0.109,
// which sets the length to 5.989 m, and the totals use that.
Member::Update Member::derive(Box box) {
  const double value = box == Box::Length ? weight_ / section_.M : 0.001 * length_ * section_.M;
  echo_ = totalText(value);
  // What is not finite gives nothing back, and so cannot spoil the figure that was typed.
  if (!std::isfinite(value)) return {box, echo_, totalsOf(section_, value)};
  take(box, Num_Read(echo_));
  return {box, echo_, totalsOf(section_, length_)};
}

}  // namespace kit::builtup_h
