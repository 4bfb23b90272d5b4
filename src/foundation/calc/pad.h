// The concrete pad under the ground's pressure: its depth against punching and its bottom bars.
#pragma once

#include <variant>

#include "foundation/calc/inputs.h"
#include "foundation/calc/pressures.h"

namespace kit::foundation {

// mm. Its precision is that of the formula it came from, and decides how many digits are shown.
using Depth = std::variant<double, float>;

struct Pad {
  Depth neededDepth;  // h0 against punching
  bool tooShallow;    // the typed depth is less; the bars are sized for it all the same
  double AsI;         // mm2, bars along L
  float AsII;         // mm2, bars along B
};

enum class NoPad {
  Unsound,  // a base without width, or numbers out of range
  NoDepth   // neither punching formula holds for this shape of base
};

[[nodiscard]] std::variant<Pad, NoPad> designPad(const Inputs& in, const Pressures& pressures,
                                                 double ft, float fy);

}  // namespace kit::foundation
