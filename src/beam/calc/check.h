// A simply supported floor beam under a uniform area load: bending, shear and deflection.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "beam/calc/section.h"
#include "checks/message.h"

namespace kit::beam {

struct Inputs {
  double l;       // m, span
  float b;        // m, loaded width
  double g;       // kN/m2, characteristic dead load
  double q;       // kN/m2, characteristic live load
  double gammaG;  // partial factors
  double gammaQ;
  std::optional<double> limit;  // the deflection may reach l/limit; nothing if the text gives none
  Section section;

  bool operator==(const Inputs&) const = default;
};

enum class Verdict { Within, AtLimit, Beyond };

[[nodiscard]] inline bool passes(Verdict verdict) { return verdict != Verdict::Beyond; }
[[nodiscard]] std::string verdictWord(Verdict verdict);

struct Check {
  Inputs inputs;
  Properties properties;
  double qk, qd;    // kN/m2, characteristic and design load
  double qkl, qdl;  // kN/m, the same on the beam, without its own weight
  double M;         // kN·m, at mid-span
  float V;          // kN, at a support
  double sigma;     // N/mm2
  double tau;       // N/mm2
  double f;         // mm, at mid-span
  double ratio;     // of span to deflection
  int sigmaK;       // N/mm2, design strength of the flanges
  int vk;           // N/mm2, design strength of the web in shear
  Verdict bending, shear, deflection;

  [[nodiscard]] bool passes() const {
    return beam::passes(bending) && beam::passes(shear) && beam::passes(deflection);
  }
};

// The check, or the message that refuses it.
using Outcome = std::variant<Check, Message>;
[[nodiscard]] Outcome checkBeam(const Inputs& inputs);

// Of bending, shear and deflection.
[[nodiscard]] std::vector<std::string> messageLines(const Check& check);
[[nodiscard]] Message messageOf(const Check& check);

}  // namespace kit::beam
