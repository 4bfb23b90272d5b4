// The mass of one fastener and of a count of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fastener/calc/catalogue.h"

namespace kit::fastener {

struct Inputs {
  double length;  // mm; of bolts and studs only
  double count;   // pieces
};

// The line that states both masses of the size whose text this is. Nothing when no size of the
// standard has that text, blanks ignored, when the length is negative or not a number, when the
// count is no whole number from 0 to 2^53 - 1, or when a mass is not finite.
[[nodiscard]] std::optional<std::string> massLine(const FastenerStandard& standard,
                                                  std::string_view size, Inputs inputs);

}  // namespace kit::fastener
