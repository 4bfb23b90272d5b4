// The concrete pad under the ground's pressure: its depth against punching and its bottom bars.
#pragma once

#include <variant>

#include "foundation/calc/inputs.h"
#include "foundation/calc/pressures.h"

namespace kit::foundation {

struct Pad {
  double neededDepth;  // mm, the least h0 against punching on every side of the column
  bool tooShallow;     // the typed depth is less; the bars are sized for it all the same
  double AsI;          // mm2, bars along L
  float AsII;          // mm2, bars along B
};

enum class NoPad {
  Unsound,  // numbers out of range
  NoDepth   // nothing of the base lies beyond the column, so punching gives no depth
};

// Of a base with a length and a width, and its column within them.
[[nodiscard]] std::variant<Pad, NoPad> designPad(const Inputs& in, const Pressures& pressures,
                                                 double ft, float fy);

}  // namespace kit::foundation
