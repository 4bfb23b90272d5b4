// The ground under a footing: what it can bear and what it has to.
#pragma once

#include <variant>

#include "foundation/calc/inputs.h"

namespace kit::foundation {

// Each value is cut to two decimals, and is used so in all that follows.
struct Pressures {
  double f;     // kPa, design bearing capacity
  double mean;  // P, kPa
  double max;   // kPa, at the edge that the moment presses down
  float min;    // kPa, at the other edge; 0 where that lifts
  double ex;    // m, with the sign of the moment at the base
  bool partialContact;
  double contact;  // m, that bears from the pressed edge on: L, or 3a where the base lifts
};

enum class NoPressures {
  Unsound,         // numbers out of range
  WhollyLiftsOff,  // a net uplift: the column pulls more than the footing and its soil weigh
  LiftsOff         // the resultant lies more than L/4 from the centre
};

[[nodiscard]] std::variant<Pressures, NoPressures> basePressures(const Inputs& in);

}  // namespace kit::foundation
