#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtup_h/calc/section.h"

namespace kit::builtup_h {

struct Totals {
  double A3, A4;      // m2, surface without and with the top face
  double Gw, Gu, Gd;  // t, web, top flange and bottom flange
  double Gt;          // t, both flanges
};

// The form of a length, a weight and every total.
[[nodiscard]] std::string totalText(double value);

// A member's total length and total weight, each of which follows the other. The totals go by the
// figure that was derived, as it is shown: rounded to three decimals.
class Member {
 public:
  enum class Box { Length, Weight };

  struct Update {
    Box box;  // the one to write
    std::string text;
    Totals totals;
  };

  // Each gives nothing when there is nothing new to show. Before the first section a length or a
  // weight is only noted; of the two, the length then wins.
  [[nodiscard]] std::optional<Update> setSection(const Properties& section);
  [[nodiscard]] std::optional<Update> read(Box box, std::string_view text);

 private:
  void take(Box box, double value);
  [[nodiscard]] Update derive(Box box);
  [[nodiscard]] bool hasSection() const { return section_.M != 0; }

  Properties section_{};
  double length_ = 0;  // m
  double weight_ = 0;  // kg
  std::string echo_;   // the text last derived: reading it back must not derive again
};

}  // namespace kit::builtup_h
