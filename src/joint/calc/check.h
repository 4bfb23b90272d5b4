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

// What the end plate's thickness was found from: the region of the plate whose support asks for the
// thickest plate, or the least thickness of any end plate.
enum class PlateRegion { TwoEdges, ThreeEdges, Unstiffened, Thinnest };

struct JointCheck {
  int n;
  double P;   // kN, pretension of a bolt
  float Nt;   // kN, tension of the most loaded bolt
  double Nv;  // kN, shear of a bolt
  float Nvb;  // kN, its slip resistance; below zero once the tension has undone the clamping
  double t;   // mm, thickness that the end plate needs
  PlateRegion plateRegion;
  int plateStrength;  // N/mm2, f of the band of thickness that t fell in; 0 for the thinnest
  std::optional<PanelZone> panel;  // of a beam-to-column joint
  bool webNeedsStiffening;         // advice: it does not fail the joint

  [[nodiscard]] double tensionLimit() const { return 0.8 * P; }
  // In the single precision of Nvb, in which a shear equal to it shows as equal.
  [[nodiscard]] bool shearPasses() const { return static_cast<float>(Nv) <= Nvb; }
  [[nodiscard]] bool panelFails() const { return panel && !panel->passes(); }
  [[nodiscard]] bool passes() const {
    return Nt <= tensionLimit() && shearPasses() && !panelFails();
  }
};

// The check, or the message that refuses it.
using Outcome = std::variant<JointCheck, Message>;
[[nodiscard]] Outcome checkJoint(const Inputs& inputs);

}  // namespace kit::joint
