#pragma once

#include <algorithm>

namespace kit::interpolation {

// The bounds count as inside, and may come in either order.
[[nodiscard]] inline bool liesBetween(double x, double a, double b) {
  return std::min(a, b) <= x && x <= std::max(a, b);
}

}  // namespace kit::interpolation
