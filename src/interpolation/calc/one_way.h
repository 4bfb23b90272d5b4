// Linear interpolation between two known points.
#pragma once

#include <variant>

#include "checks/message.h"

namespace kit::interpolation {

struct KnownPoint {
  double x;
  double y;
};

enum class OneWayRefusal { EqualBases, Outside, NotFinite };

// The y at `x`, not rounded.
[[nodiscard]] std::variant<double, OneWayRefusal> interpolate(KnownPoint first, KnownPoint second,
                                                              double x);

[[nodiscard]] Message messageOf(OneWayRefusal refusal);

}  // namespace kit::interpolation
