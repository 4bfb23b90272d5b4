// The mass of one fastener and of a count of them.
#pragma once

#include <optional>
#include <string>

#include "fastener/calc/catalogue.h"

namespace kit::fastener {

// Taken as they are, also when negative.
struct Inputs {
  double length;  // mm; of bolts and studs only
  double count;
};

// The line that states both masses; nothing when one of them is not finite.
[[nodiscard]] std::optional<std::string> massLine(const MassConstants& constants, Inputs inputs);

}  // namespace kit::fastener
