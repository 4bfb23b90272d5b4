// The strength and stiffness check of a single-span beam under one load case of the catalogue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "checks/message.h"
#include "checks/steel.h"
#include "singlebeam/calc/catalogue.h"

namespace kit::singlebeam {

// One kind of load as it is typed: the dead and live values with their partial factors, and the
// two totals, which follow them but may be typed over.
struct LoadTexts {
  std::string dead;
  std::string live;
  std::string deadFactor;
  std::string liveFactor;
  std::string characteristic;
  std::string design;

  bool operator==(const LoadTexts&) const = default;
};

// The totals of one kind of load, rounded to two decimals.
struct Totals {
  double characteristic;
  double design;
};

// Live loads are held in single precision. The live factor of moments is too, and so their
// product.
[[nodiscard]] Totals totalsOf(const LoadTexts& texts, LoadKind frame);

// What a check reads, each as the window shows it. The names of project and beam are no inputs.
struct Inputs {
  std::string code;
  std::string L;
  std::string a;
  std::string b;
  std::string c;
  LoadTexts point;
  LoadTexts spread;
  LoadTexts moment;
  std::string sectionTag;  // picks the sketch, and says whether the section has two webs
  std::string caption;
  std::string Ix;  // cm4
  std::string Wx;  // cm3
  std::string Sx;  // cm3
  std::string G;   // kg/m, not counted: the beam's own weight is left to the loads
  std::string tf;  // mm
  std::string tw;  // mm, of one web
  std::string grade;
  std::string gammaX;
  std::string deflectionLimit;

  bool operator==(const Inputs&) const = default;

  [[nodiscard]] const LoadTexts& loadsOf(LoadKind frame) const;
};

inline constexpr std::string_view kSymmetricH = "对称H型钢";
inline constexpr std::string_view kCustomTag = "自定义截面";
[[nodiscard]] bool isTubeTag(std::string_view tag);
// tw as the shear check takes it: a tube has two webs. Both are NaN for a box with no number.
[[nodiscard]] double workingWeb(std::string_view tw, std::string_view tag);
// tf as the bending check takes it, in single precision.
[[nodiscard]] float workingFlange(std::string_view tf);
// " ok! " or " false!".
[[nodiscard]] std::string_view verdictWord(bool passes);

struct Item {
  bool passes;
  bool atLimit;  // both sides equal
};

struct Check {
  const LoadCase* loadCase;
  Inputs inputs;
  // The totals of the case's load as the check took them, typed over or not.
  double designLoad;
  double characteristicLoad;
  // The N of equally spaced loads: whole for the forces, L / c as it is for the deflection.
  float wholeN;
  float ratioN;
  double RA;    // kN
  double RB;    // kN
  double Mmax;  // kN·m, 0 where the case has no moment formula
  std::string_view mmaxText;
  bool momentKnown;
  // The moment of largest magnitude along the beam, where it exceeds Mmax; σmax is taken from it.
  std::optional<double> governing;
  double sigma;   // N/mm2, never negative
  double tauA;    // N/mm2, signed like RA
  double tauB;    // N/mm2
  double tauMax;  // N/mm2, the larger magnitude
  double fmax;    // mm
  bool deflects;  // fmax is not 0 before it is rounded
  std::string_view deflectionText;
  bool deflectionKnown;
  float ratio;  // of the span, or twice a cantilever's, to the deflection's magnitude
  float limit;  // the n of L/n
  int f;        // N/mm2
  int fv;       // N/mm2
  Item bending;
  Item shear;
  Item deflection;
  std::vector<Message> notices;  // shown before the verdict: the items this case cannot work out

  [[nodiscard]] bool passes() const { return bending.passes && shear.passes && deflection.passes; }
  [[nodiscard]] bool cantilever() const { return loadCase->family() == 4; }
  // "1/∞" or "1/ 428.1".
  [[nodiscard]] std::string ratioText() const;
};

// The dimension rules that the typed dimensions break, in the order of their messages; none for
// a code that is none of the 55.
[[nodiscard]] std::vector<Rule> brokenRules(const Inputs& inputs);

// The check, or the message that refuses it.
using Outcome = std::variant<Check, Message>;
[[nodiscard]] Outcome checkBeam(const Inputs& inputs);

[[nodiscard]] std::vector<std::string> messageLines(const Check& check);
[[nodiscard]] Message messageOf(const Check& check);
[[nodiscard]] Message unfinishedCase();
// A γx typed outside the range of the code's plastic development factors.
[[nodiscard]] Message gammaXOutOfRange();

}  // namespace kit::singlebeam
