// Linear interpolation in a table of two arguments. An X is named by its row, then its column:
//
//          A1    Ai    A2
//     B1   X11   X1i   X12
//     Bj   Xj1   Xji   Xj2
//     B2   X21   X2i   X22
//
// X22 and X2i are calculated, shown and stored in single precision.
#pragma once

#include <variant>

#include "checks/message.h"

namespace kit::interpolation {

struct TwoWayInputs {
  double A1, A2, Ai;
  double B1, B2, Bj;
  double X11, X12, X21, X22;
};

struct TwoWayResults {
  double X1i, Xj1, Xji, Xj2, X2i;
};

enum class TwoWayRefusal { AiOutside, BjOutside, Inconsistent, NotFinite };

// Rounded to two decimals.
[[nodiscard]] std::variant<TwoWayResults, TwoWayRefusal> interpolate(const TwoWayInputs& in);

[[nodiscard]] Message messageOf(TwoWayRefusal refusal);

[[nodiscard]] inline float single(double value) { return static_cast<float>(value); }

}  // namespace kit::interpolation
