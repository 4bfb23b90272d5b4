// The two checks of a column base. Both take the bearing pressure as linear and ignore the
// elasticity of bolts and concrete. Each gives the message that refuses it when it cannot be made.
#pragma once

#include <variant>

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

// Bolts that lie beyond the plate, or on the compressed half of it, hold no tension that the
// plate's equilibrium could give.
[[nodiscard]] Message boltsOffThePlate();

[[nodiscard]] std::variant<BoltCheck, Message> checkBolts(const Inputs& base);
[[nodiscard]] std::variant<ConcreteCheck, Message> checkConcrete(const Inputs& base);

[[nodiscard]] Message messageOf(const BoltCheck& check);
[[nodiscard]] Message messageOf(const ConcreteCheck& check);

}  // namespace kit::anchor
