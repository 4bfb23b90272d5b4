// The catalogue's formulas, as the designer runs them, held against beam theory. The statics
// integrates the elastic line of a beam of uniform EI under the loads of each case, apart from the
// formulas. Every reaction is exact; the moments and deflections are exact, or right to the
// figures their coefficients print, or on the safe side where the designer keeps a safe formula;
// exact here allows for the roundings to single precision that the designer makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "singlebeam/calc/catalogue.h"
#include "singlebeam/calc/loading.h"

namespace kit::singlebeam {
namespace {

// ---- Statics against textbook results ----

struct Textbook {
  const char* code;
  Dimensions dimensions;
  LoadSizes loads;
  BeamActions expected;  // MA here is the moment just inside A
};

TEST(Statics, SolvesTextbookBeams) {
  const double L = 6;
  const double a = 2;
  const double b = 4;
  const double P = 10;
  const double q = 3;
  const double M = 12;
  const std::vector<Textbook> beams{
      // Simple beam, point load: RA = Pb/L.
      {"1-2", {L, a, b, 0}, {P, 0, 0}, {P * b / L, P * a / L, 0, 0}},
      // Triangle rising to B: RA = qL/6, RB = qL/3.
      {"1-13", {L, 0, 0, 0}, {0, q, 0}, {q * L / 6, q * L / 3, 0, 0}},
      // Clockwise end moment: the reactions form the opposing couple.
      {"1-14", {L, 0, 0, 0}, {0, 0, M}, {-M / L, M / L, M, 0}},
      // Propped cantilever, central load: RA = 5P/16, MB = -3PL/16.
      {"2-1", {L, 0, 0, 0}, {P, 0, 0}, {5 * P / 16, 11 * P / 16, 0, -3 * P * L / 16}},
      // Propped cantilever, uniform load: RA = 3qL/8, MB = -qL²/8.
      {"2-6", {L, 0, 0, 0}, {0, q, 0}, {3 * q * L / 8, 5 * q * L / 8, 0, -q * L * L / 8}},
      // Moment at the pin: carried over to the fixed end by one half.
      {"2-14", {L, 0, 0, 0}, {0, 0, M}, {-3 * M / (2 * L), 3 * M / (2 * L), M, -M / 2}},
      // Fixed-fixed, point load at a: MA = -Pab²/L², MB = -Pa²b/L², RA = Pb²(3a + b)/L³.
      {"3-2",
       {L, a, b, 0},
       {P, 0, 0},
       {P * b * b * (3 * a + b) / (L * L * L), P * a * a * (a + 3 * b) / (L * L * L),
        -P * a * b * b / (L * L), -P * a * a * b / (L * L)}},
      // Fixed-fixed, uniform load: end moments -qL²/12.
      {"3-6", {L, 0, 0, 0}, {0, q, 0}, {q * L / 2, q * L / 2, -q * L * L / 12, -q * L * L / 12}},
      // Fixed-fixed, triangle rising to B: MA = -qL²/30, MB = -qL²/20, RA = 3qL/20.
      {"3-11",
       {L, 0, 0, 0},
       {0, q, 0},
       {3 * q * L / 20, 7 * q * L / 20, -q * L * L / 30, -q * L * L / 20}},
      // Fixed-fixed, clockwise couple at midspan: by antisymmetry MA = M/4 = -MB.
      {"3-14", {L, L / 2, L / 2, 0}, {0, 0, M}, {-3 * M / (2 * L), 3 * M / (2 * L), M / 4, -M / 4}},
      // Cantilever, uniform load: RB = qL, MB = -qL²/2.
      {"4-4", {L, 0, 0, 0}, {0, q, 0}, {0, q * L, 0, -q * L * L / 2}},
      // Cantilever, anticlockwise moment at the free end: hogging all along.
      {"4-11", {L, 0, 0, 0}, {0, 0, M}, {0, 0, -M, -M}},
  };
  for (const Textbook& beam : beams) {
    SCOPED_TRACE(beam.code);
    const std::optional<Loading> loading = loadingOf(beam.code, beam.dimensions, beam.loads);
    ASSERT_TRUE(loading);
    const BeamActions actions = solve(*loading);
    EXPECT_NEAR(actions.RA, beam.expected.RA, 1e-12);
    EXPECT_NEAR(actions.RB, beam.expected.RB, 1e-12);
    EXPECT_NEAR(momentAt(*loading, actions, 0), beam.expected.MA, 1e-12);
    EXPECT_NEAR(actions.MB, beam.expected.MB, 1e-12);
  }
}

TEST(Statics, DeflectsAsTextbookBeams) {
  const double L = 5;
  const double P = 8;
  const double q = 2;
  // Simple beam, point load at a: δ(a) = Pa²b²/(3L).
  const Loading simple = *loadingOf("1-2", {L, 1.5, 3.5, 0}, {P, 0, 0});
  EXPECT_NEAR(deflectionAt(simple, solve(simple), 1.5), P * 1.5 * 1.5 * 3.5 * 3.5 / (3 * L), 1e-12);
  // Propped cantilever, uniform load: largest qL⁴/185 at (1 + √33)/16 L from the pin.
  const Deflection propped = largestDeflection(*loadingOf("2-6", {L, 0, 0, 0}, {0, q, 0}));
  EXPECT_NEAR(propped.x, (1 + std::sqrt(33.0)) / 16 * L, 1e-9);
  EXPECT_NEAR(propped.timesEI, q * std::pow(L, 4) * (39 + 55 * std::sqrt(33.0)) / 65536, 1e-12);
  // Cantilever, triangle rising from 0 at the free end: δ = qL⁴/30 at the free end.
  const Loading cantilever = *loadingOf("4-10", {L, 0, 0, 0}, {0, q, 0});
  EXPECT_NEAR(deflectionAt(cantilever, solve(cantilever), 0), q * std::pow(L, 4) / 30, 1e-12);
}

TEST(Statics, RefusesWhatIsNoBeam) {
  const LoadSizes loads{10, 10, 10};
  EXPECT_FALSE(loadingOf("1-16", {6, 1, 5, 1}, loads));
  EXPECT_FALSE(loadingOf("1-1 ", {6, 1, 5, 1}, loads));
  EXPECT_FALSE(loadingOf("1-1", {0, 1, 5, 1}, loads));
  EXPECT_FALSE(loadingOf("1-2", {6, 7, -1, 1}, loads));          // the load off the span
  EXPECT_FALSE(loadingOf("3-8", {6, 1, 5, 3}, loads));           // the loaded length past A
  EXPECT_FALSE(loadingOf("2-4", {6, 0, 0, 10}, loads));          // no whole spacing
  EXPECT_FALSE(loadingOf("3-5", {6, 0, 0, 6.0 / 2000}, loads));  // spacings beyond counting
  EXPECT_TRUE(loadingOf("4-3", {6, 0, 0, 6.0 / 1000}, loads));
  // A loaded length that reaches the fixed end, as its rule allows, stays on the span.
  for (const double b : {0.7, 1.1, 1.3, 2.9}) {
    const std::optional<Loading> reaching = loadingOf("4-5", {6, 6 - b, b, 2 * b}, loads);
    ASSERT_TRUE(reaching) << b;
    EXPECT_EQ(reaching->spreads.at(0).x1, 6);
  }
}

// ---- The catalogue's formulas ----

enum class MomentIs {
  Governing,   // the moment of largest magnitude
  Sagging,     // the largest sagging moment; a fixed end may carry more
  SafeSide,    // at least the governing moment
  Unfinished,  // no formula
};

enum class DeflectionIs {
  Largest,     // the largest deflection (the free end's, for a cantilever)
  SafeSide,    // at least the largest deflection
  Within,      // the largest deflection, or below it by no more than the tolerance
  Near,        // the largest deflection within the tolerance either side
  Unfinished,  // no formula
};

using enum MomentIs;
using D = DeflectionIs;

// The cases without a moment formula, and those without a deflection formula.
constexpr std::array<std::string_view, 3> kWithoutMoment{"2-4", "2-5", "2-10"};
constexpr std::array<std::string_view, 13> kWithoutDeflection{
    "1-8", "1-15", "2-2", "2-3", "2-4", "2-5", "2-7", "2-8", "2-9", "2-13", "3-7", "3-8", "3-14"};

bool among(std::span<const std::string_view> codes, std::string_view code) {
  return std::ranges::find(codes, code) != codes.end();
}

// The deflections that are not the largest, and how far they may lie from it, relative.
struct Approximation {
  std::string_view code;
  DeflectionIs deflection;
  double tolerance;
};
constexpr std::array<Approximation, 3> kApproximations{{
    // The deflection under either load and at midspan, the largest kept. The midspan deflection
    // of a load close to a support falls short of its maximum by up to 2.6 %, so with both loads
    // crowding one support the candidates do too; otherwise they come within 2.3 %.
    {"1-4", D::Within, 0.026},
    // The midspan deflection of the load centred on the span: off the centre it is less.
    {"1-9", D::SafeSide, 0},
    // Kept as given: up to 13.5 % short of the true deflection near a = L/4.
    {"2-10", D::Near, 0.135},
}};

// Coefficients printed to a few figures: half a unit of their last figure, relative.
struct Printed {
  std::string_view code;
  double moment;
  double deflection;
};
constexpr std::array<Printed, 7> kPrinted{{
    // 15.5884 for 9·√3 = 15.58846, cut to six figures, and 0.00652 to three.
    {"1-13", 0.0001 / 15.5884, 0.000005 / 0.00652},
    {"1-14", 0, 0.00005 / 0.0642},
    {"2-1", 0, 0.000005 / 0.00932},
    {"2-6", 0, 0.000005 / 0.00542},
    {"2-11", 0.00005 / 0.0298, 0.000005 / 0.00239},
    {"2-12", 0.00005 / 0.0423, 0.000005 / 0.00305},
    {"3-11", 0.00005 / 0.0214, 0.000005 / 0.00131},
}};

// What a case's Mmax and fmax are held to.
struct Expected {
  MomentIs moment;
  DeflectionIs deflection;
  double momentTolerance;  // relative
  double deflectionTolerance;
};

// Mmax is the governing moment in families 1 and 4 and the largest sagging moment in families 2
// and 3; 1-15 takes M itself, on the safe side, as the moment either side of it is less.
Expected expectedOf(const LoadCase& loadCase) {
  const std::string_view code = loadCase.code;
  const int family = loadCase.family();
  Expected expected{family == 1 || family == 4 ? Governing : Sagging, D::Largest, 0, 0};
  if (code == "1-15") expected.moment = SafeSide;
  if (among(kWithoutMoment, code)) expected.moment = Unfinished;
  if (among(kWithoutDeflection, code)) expected.deflection = D::Unfinished;
  if (const auto* found = std::ranges::find(kApproximations, code, &Approximation::code);
      found != kApproximations.end()) {
    expected.deflection = found->deflection;
    expected.deflectionTolerance = found->tolerance;
  }
  if (const auto* found = std::ranges::find(kPrinted, code, &Printed::code);
      found != kPrinted.end()) {
    expected.momentTolerance = found->moment;
    expected.deflectionTolerance = found->deflection;
  }
  return expected;
}

// A rounding to single precision errs by at most half a unit in the last place: 2^-24 of the value.
constexpr double kSingle = 0x1p-24;
// What double precision leaves between the formulas and the statics, relative.
constexpr double kNoise = 1e-12;

// The forces round a coefficient to single precision in the cases with N, twice in 3-2's RB (β and
// then 1 + 2 * β), and in 3-8's Mmax the end moment; no rounded term exceeds the largest reaction
// or moment of the beam. The others are exact.
double forceTolerance(const LoadCase& loadCase, double largest) {
  const bool rounds = loadCase.spaced() || loadCase.code == "3-2" || loadCase.code == "3-8";
  return (rounds ? 2 * kSingle : kNoise) * largest;
}

// Every deflection is kept in single precision; some coefficients in N are rounded before it, and
// in 1-2 and 3-2 the shorter segment, which counts up to twice.
double deflectionRounding(double largest) { return (3 * kSingle + kNoise) * std::abs(largest); }

// A spread of dimensions that each case's rules allow, over three spans.
std::vector<Dimensions> spread(const LoadCase& loadCase) {
  const auto follows = [&loadCase](Rule rule) { return (loadCase.rules & rule) != 0; };
  std::vector<Dimensions> all;
  for (const double L : {2.5, 6.0, 11.0}) {
    if (follows(R5)) {
      for (int n = 1; n <= 7; ++n) all.push_back({L, 0, 0, L / n});
    } else if (follows(R4)) {
      for (const auto& [a, b] : std::vector<std::pair<double, double>>{
               {0.2, 0.5}, {0.1, 0.3}, {0.45, 0.1}, {0.05, 0.9}, {0.02, 0.02}}) {
        all.push_back({L, a * L, b * L, L - a * L - b * L});
      }
    } else if (follows(R2)) {
      for (const auto& [a, c] : std::vector<std::pair<double, double>>{
               {0.5, 0.4}, {0.3, 0.2}, {0.3, 0.6}, {0.72, 0.5}, {0.2, 0.1}, {0.5, 1.0}}) {
        all.push_back({L, a * L, L - a * L, c * L});
      }
    } else if (follows(R6)) {
      for (const auto& [a, c] : std::vector<std::pair<double, double>>{
               {0.1, 0.2}, {0.2, 0.3}, {0.05, 0.45}, {0.3, 0.1}}) {
        all.push_back({L, a * L, 0, c * L});
      }
    } else if (follows(R1)) {
      for (const double a : {0.12, 0.3, 0.5, 0.62, 0.88}) all.push_back({L, a * L, L - a * L, 0});
    } else if (follows(R3)) {
      for (const double a : {0.1, 0.25, 0.4, 0.5}) all.push_back({L, a * L, 0, 0});
    } else {
      all.push_back({L, 0, 0, 0});
    }
  }
  return all;
}

constexpr LoadSizes kLoads{13, 7, 11};

// One case on one beam of the spread, with what the designer computes for it.
struct Trial {
  const LoadCase& loadCase;
  Expected expected;
  Dimensions dimensions;
  Loading loading;
  Forces forces;
  EIDeflection deflection;
};

std::string where(const LoadCase& loadCase, const Dimensions& d) {
  return std::string(loadCase.code) + " L=" + std::to_string(d.L) + " a=" + std::to_string(d.a) +
         " b=" + std::to_string(d.b) + " c=" + std::to_string(d.c);
}

// Runs `hold` on every case over its spread, the designer's formulas taking the same load as the
// statics, as design and as characteristic load alike.
template <typename Hold>
void overTheSpread(Hold hold) {
  for (const LoadCase& loadCase : catalogue()) {
    const double load = loadCase.kind == LoadKind::Point    ? kLoads.P
                        : loadCase.kind == LoadKind::Spread ? kLoads.q
                                                            : kLoads.M;
    for (const Dimensions& d : spread(loadCase)) {
      SCOPED_TRACE(where(loadCase, d));
      const std::optional<Loading> loading = loadingOf(loadCase.code, d, kLoads);
      ASSERT_TRUE(loading);
      const Given given{d.L, d.a, d.b, d.c, load};
      hold(Trial{loadCase, expectedOf(loadCase), d, *loading, loadCase.forces(given),
                 loadCase.deflection(given)});
    }
  }
}

TEST(Formulas, ReactionsAreThoseOfBeamTheory) {
  overTheSpread([](const Trial& trial) {
    const BeamActions actions = solve(trial.loading);
    const double largest = std::max(std::abs(actions.RA), std::abs(actions.RB));
    const double tolerance = forceTolerance(trial.loadCase, largest) + kNoise * kLoads.M;
    EXPECT_NEAR(trial.forces.RA, actions.RA, tolerance);
    EXPECT_NEAR(trial.forces.RB, actions.RB, tolerance);
  });
}

TEST(Formulas, MaximumMomentIsTheLargestOrOnTheSafeSide) {
  overTheSpread([](const Trial& trial) {
    const MomentIs expected = trial.expected.moment;
    ASSERT_EQ(trial.forces.Mmax.has_value(), expected != Unfinished);
    if (expected == Unfinished) {
      EXPECT_EQ(trial.forces.mmaxText, kUnfinishedMoment);
      return;
    }
    const double Mmax = *trial.forces.Mmax;
    const MomentRange range = momentRange(trial.loading);
    const double governing = governingMoment(trial.loading);
    const double tolerance = trial.expected.momentTolerance * std::abs(Mmax) +
                             forceTolerance(trial.loadCase, std::abs(governing));
    switch (expected) {
      case Governing: EXPECT_NEAR(Mmax, governing, tolerance); break;
      case Sagging: EXPECT_NEAR(Mmax, range.sagging, tolerance); break;
      case SafeSide: EXPECT_GE(std::abs(Mmax), std::abs(governing)); break;
      case Unfinished: break;
    }
  });
}

TEST(Formulas, DeflectionIsTheLargestOrOnTheSafeSide) {
  overTheSpread([](const Trial& trial) {
    const DeflectionIs expected = trial.expected.deflection;
    ASSERT_EQ(trial.deflection.fEI.has_value(), expected != D::Unfinished);
    if (expected == D::Unfinished) {
      EXPECT_EQ(trial.deflection.text, kUnfinishedDeflection);
      return;
    }
    const double fmax = *trial.deflection.fEI;
    const double largest = largestDeflection(trial.loading).timesEI;
    const double rounding = deflectionRounding(largest);
    const double tolerance =
        trial.expected.deflectionTolerance * std::max(std::abs(fmax), std::abs(largest)) + rounding;
    switch (expected) {
      case D::Largest: EXPECT_NEAR(fmax, largest, tolerance); break;
      case D::SafeSide: EXPECT_GE(fmax, largest - rounding); break;
      case D::Near: EXPECT_NEAR(fmax, largest, tolerance); break;
      case D::Within:
        EXPECT_LE(fmax, largest + rounding);
        EXPECT_GE(fmax, largest - tolerance);
        break;
      case D::Unfinished: break;
    }
    if (trial.loading.support == Support::Cantilever) {
      EXPECT_NEAR(deflectionAt(trial.loading, solve(trial.loading), 0), largest,
                  kNoise * std::abs(largest));
    }
  });
}

// In families 2 and 3 Mmax is the largest sagging moment; a fixed end, or the far side of an
// applied moment, may carry more, and the strength check must take that.
TEST(Formulas, FixedEndsExceedMaximumMomentInTwentyThreeCases) {
  std::set<std::string_view> withFormula;
  std::set<std::string_view> exceeding;
  overTheSpread([&](const Trial& trial) {
    const int family = trial.loadCase.family();
    if ((family != 2 && family != 3) || !trial.forces.Mmax) return;
    withFormula.insert(trial.loadCase.code);
    const double M = std::round(100 * std::abs(governingMoment(trial.loading))) / 100;
    if (M > std::round(100 * std::abs(*trial.forces.Mmax)) / 100)
      exceeding.insert(trial.loadCase.code);
  });
  EXPECT_EQ(withFormula.size(), 25U);
  EXPECT_EQ(exceeding.size(), 23U);
  EXPECT_FALSE(exceeding.contains("2-14"));  // the applied moment itself governs
  EXPECT_FALSE(exceeding.contains("3-1"));   // PL/8 at the ends and at midspan alike

  // The default section under case 3-6: L 6, qd 52.
  EXPECT_EQ(findCase("3-6")->forces({6, 0, 0, 0, 52}).Mmax, 78);
  const Loading loading = *loadingOf("3-6", {6, 0, 0, 0}, {0, 52, 0});
  EXPECT_NEAR(momentRange(loading).sagging, 78, 1e-9);
  EXPECT_NEAR(governingMoment(loading), -156, 1e-9);
}

// ---- The statics finds its own extremes ----

TEST(Statics, ExtremesBoundEverySampleOfTheBeam) {
  overTheSpread([](const Trial& trial) {
    const Loading& loading = trial.loading;
    const double L = trial.dimensions.L;
    const BeamActions actions = solve(loading);
    const MomentRange range = momentRange(loading);
    const Deflection largest = largestDeflection(loading);
    double sagging = 0, hogging = 0, deflection = 0;
    constexpr int kSamples = 2000;
    for (int i = 0; i <= kSamples; ++i) {
      const double x = L * i / kSamples;
      sagging = std::max(sagging, momentAt(loading, actions, x));
      hogging = std::min(hogging, momentAt(loading, actions, x));
      const double here = deflectionAt(loading, actions, x);
      if (std::abs(here) > std::abs(deflection)) deflection = here;
    }
    const double moments = 1e-9 * (range.sagging - range.hogging) + 1e-12;
    EXPECT_GE(range.sagging + moments, sagging);
    EXPECT_LE(range.hogging - moments, hogging);
    EXPECT_GE(std::abs(largest.timesEI) * (1 + 1e-9), std::abs(deflection));
    // The samples come within a step of the peaks.
    EXPECT_NEAR(range.sagging, sagging, 5e-3 * (range.sagging - range.hogging) + 1e-9);
    EXPECT_NEAR(range.hogging, hogging, 5e-3 * (range.sagging - range.hogging) + 1e-9);
    EXPECT_NEAR(std::abs(largest.timesEI), std::abs(deflection),
                1e-5 * std::abs(largest.timesEI) + 1e-12);
    // Supports hold: no deflection at a support, no moment at a pin or a free end.
    EXPECT_NEAR(deflectionAt(loading, actions, L), 0, 1e-9 * std::abs(largest.timesEI));
    if (loading.support != Support::Cantilever) {
      EXPECT_NEAR(deflectionAt(loading, actions, 0), 0, 1e-9 * std::abs(largest.timesEI));
    }
  });
}

}  // namespace
}  // namespace kit::singlebeam
