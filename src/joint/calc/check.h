// The check of an end-plate joint with high-strength friction bolts, after CECS 102:2002. The bolt
// group turns about the centroid of its rows, and a reversed moment loads the outermost row on the
// other side: the farther of the two governs.
#pragma once

#include <optional>
#include <variant>

#include "checks/message.h"
#include "joint/calc/inputs.h"

namespace kit::joint {

struct PanelZone {
  float tau;  // N/mm2, shear stress
  float fv;   // N/mm2

  [[nodiscard]] bool passes() const { return tau <= fv; }
};

struct JointCheck {
  int n;
  double P;   // kN, pretension of a bolt
  float Nt;   // kN, tension of the most loaded bolt
  double Nv;  // kN, shear of a bolt
  float Nvb;  // kN, its slip resistance; below zero once the tension has undone the clamping
  double t;   // mm, thickness that the end plate needs
  std::optional<PanelZone> panel;  // of a beam-to-column joint
  bool webNeedsStiffening;         // advice: it does not fail the joint

  [[nodiscard]] double tensionLimit() const { return 0.8 * P; }
  [[nodiscard]] bool panelFails() const { return panel && !panel->passes(); }
  [[nodiscard]] bool passes() const { return Nt <= tensionLimit() && Nv <= Nvb && !panelFails(); }
};

// The check, or the message that refuses it.
using Outcome = std::variant<JointCheck, Message>;
[[nodiscard]] Outcome checkJoint(const Inputs& inputs);

// The inputs as the check takes them: a divisor of 0 has become a tiny one.
[[nodiscard]] Inputs guarded(Inputs inputs);

}  // namespace kit::joint
