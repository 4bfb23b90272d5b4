// The two checks of a column base. Both take the bearing pressure as linear and ignore the
// elasticity of bolts and concrete. Each gives nothing when it cannot be made.
#pragma once

#include <optional>

#include "anchor/calc/inputs.h"
#include "checks/message.h"
#include "numbers/rounding.h"

namespace kit::anchor {

struct BoltCheck {
  double sigmaMax;  // N/mm2, at the compressed edge
  double sigmaMin;  // N/mm2, at the other edge; below zero it lifts
  double e;         // mm, length of the compressed zone
  double x;         // mm, from the resultant of the pressure to the bolt row
  double a;         // mm, from that resultant to the column axis
  double Nt;        // kN, tension of the bolt row; below zero the row is slack
  int n;
  double Ntk;  // kN, capacity of one bolt

  // Ntk has one decimal. In binary 3 · 34.3 is just short of 102.9, and would fail an equal Nt.
  [[nodiscard]] double capacity() const { return Round_1(n * Ntk); }
  [[nodiscard]] bool passes() const { return Nt <= capacity(); }
};

struct ConcreteCheck {
  double sigmaMax;  // N/mm2
  double fcc;       // N/mm2

  [[nodiscard]] bool passes() const { return sigmaMax <= fcc; }
};

[[nodiscard]] std::optional<BoltCheck> checkBolts(const Inputs& inputs);
[[nodiscard]] std::optional<ConcreteCheck> checkConcrete(const Inputs& inputs);

[[nodiscard]] Message messageOf(const BoltCheck& check);
[[nodiscard]] Message messageOf(const ConcreteCheck& check);

// The inputs as the checks take them: a plate dimension of 0 has become a tiny one.
[[nodiscard]] Inputs guarded(Inputs inputs);

}  // namespace kit::anchor
