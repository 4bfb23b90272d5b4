// The 55 load cases of a single-span beam: for each its load frame, the dimensions it takes, the
// rules those dimensions must keep, the loads as its sheet draws them, and the formulas with the
// texts that the report prints.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "singlebeam/calc/loading.h"

namespace kit::singlebeam {

// Which of the three load kinds the case carries, and so which frame of totals is on show.
enum class LoadKind { Point, Spread, Moment };

// The dimensions a, b and c that the case takes as inputs.
struct Uses {
  bool a;
  bool b;
  bool c;
};

// The dimension rules. Leaving a dimension's box warns of those it breaks; the check refuses them.
enum Rule : unsigned {
  None = 0,
  R1 = 1U << 0U,  // a + b = L
  R2 = 1U << 1U,  // the loaded length c, centred a from A and b from B, stays on the beam
  R3 = 1U << 2U,  // a ≤ L / 2
  R4 = 1U << 3U,  // a + b + c = L
  R5 = 1U << 4U,  // L / c within a tenth of a whole number
  R6 = 1U << 5U,  // a + c ≤ L / 2
};

// The span, the dimensions and the load of the case's frame: a point load, the peak of a
// distributed load or a moment. Design totals give the forces, characteristic ones the deflection.
struct Given {
  double L;  // m
  double a;  // m
  double b;  // m
  double c;  // m
  double load;
};

// Reactions positive upward, the moment positive when sagging. A case without a moment formula
// has no Mmax.
struct Forces {
  double RA;                   // kN
  double RB;                   // kN
  std::optional<double> Mmax;  // kN·m
  std::string_view mmaxText;
};

// The largest deflection times E·I, in kN·m³; nothing for a case without a deflection formula.
struct EIDeflection {
  std::optional<float> fEI;
  std::string_view text;
};

inline constexpr std::string_view kUnfinishedMoment = "Mmax求值尚未完成";
inline constexpr std::string_view kUnfinishedDeflection = "fmax求值尚未完成";

struct LoadCase {
  std::string_view code;  // "1-1" to "4-12"
  LoadKind kind;
  Uses uses;
  unsigned rules;
  // The loads where the sheet draws them; the statics of loading.h take it from there.
  void (*loads)(Beam& beam);
  std::string_view raText;
  std::string_view rbText;
  Forces (*forces)(const Given& design);
  EIDeflection (*deflection)(const Given& characteristic);

  // 1 simply supported, 2 propped (fixed at B), 3 fixed at both ends, 4 cantilever fixed at B.
  [[nodiscard]] int family() const { return code[0] - '0'; }
  [[nodiscard]] Support support() const;
  // The n of case f-n.
  [[nodiscard]] int number() const;
  // Whether the case has equally spaced point loads, whose count follows from L / c.
  [[nodiscard]] bool spaced() const { return (rules & R5) != 0; }
};

[[nodiscard]] std::span<const LoadCase> catalogue();

// The support form of each family, as the list of forms names it, and the prefix of its icons.
inline constexpr std::array<std::string_view, 4> kSupportForms{"简支梁", "一端简支一端固定梁",
                                                               "两端固定梁", "悬臂梁"};
inline constexpr std::array<std::string_view, 4> kIconPrefixes{"简支", "简/固", "两端固定", "悬挑"};

// The prefix of the case's family and its code, "简支1-1": its icon's text and its sketch's name.
[[nodiscard]] std::string caseTitle(const LoadCase& loadCase);

// The case of this code, compared as a whole text; null for a text that is none of the 55.
[[nodiscard]] const LoadCase* findCase(std::string_view code);

// The rules that the dimensions break, in the order of their messages. Lengths in m; sums that
// should come out even are compared within a nanometre, as typed decimals are not exact in binary.
[[nodiscard]] std::vector<Rule> brokenRules(const LoadCase& loadCase, double L, double a, double b,
                                            double c);

// The loads of case `code` on a beam of these dimensions, as its row lays them; nothing for a code
// that is none of the 55 and where Beam::laid gives nothing. The loads stand where the case's
// formulas put them: a dimension measured from B (b in 1-8, 2-8, 4-2, 4-5, 4-7) is laid off from
// B, every other from A, so the cases assume a + b = L as their dimension rules ask.
[[nodiscard]] std::optional<Loading> loadingOf(std::string_view code, const Dimensions& dimensions,
                                               const LoadSizes& sizes);

// The N of the cases with equal point loads at spacing c comes in two kinds. The reactions, the
// moments and the loads themselves need a whole number of spacings: L / c in single precision, cut
// toward zero, and one more when its fraction reaches 0.9, so the whole number nearest to L / c
// whenever L / c lies within 0.1 of one.
[[nodiscard]] float wholeSpacings(double L, double c);
// The deflection formulas, and the rule that L / c be nearly whole, take L / c as it is, in single
// precision: an L / c of 3.95 gives the odd-N deflection with N = 3.95, and the forces N = 4.
[[nodiscard]] float spacingRatio(double L, double c);

}  // namespace kit::singlebeam
