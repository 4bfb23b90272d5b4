// The loads of each load case as the beam carries them, and the statics that follow from them.
// The moment and shear diagrams of the sketches and the governing moment of the strength check
// both come from here, so that they cannot disagree.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kit::singlebeam {

// A is the left end, B the right end.
enum class Support {
  Simple,      // pin at A, roller at B
  Propped,     // simple support at A, fixed at B
  FixedFixed,  // both ends fixed
  Cantilever,  // free at A, fixed at B
};

struct Dimensions {
  double L;  // m, span
  double a;  // m
  double b;  // m
  double c;  // m
};

// Magnitudes of one load of each kind; a case uses the one of its load frame.
struct LoadSizes {
  double P;  // kN, each point load
  double q;  // kN/m, peak of a distributed load
  double M;  // kN·m, a concentrated moment
};

struct PointLoad {
  double x;      // m from A
  double force;  // kN, downward
};

// Intensity varies linearly from `from` to `to`.
struct SpreadLoad {
  double x0;    // m from A
  double x1;    // m from A, above x0
  double from;  // kN/m, downward, at x0
  double to;    // kN/m, downward, at x1
};

// A couple applied to the beam, clockwise positive: passing x from left to right, the bending
// moment steps up by `moment`. Each case gives its M the sense that its formulas call positive
// (clockwise in 1-14, 2-13, 2-14 and 3-14, anticlockwise in 1-15, 4-11 and 4-12).
struct AppliedMoment {
  double x;       // m from A
  double moment;  // kN·m
};

struct Loading {
  Support support;
  double span;  // m
  std::vector<PointLoad> points;
  std::vector<SpreadLoad> spreads;
  std::vector<AppliedMoment> moments;
};

// Spacings that fit the span in the cases with equal point loads at spacing c: L / c in single
// precision, cut toward zero, and one more when its fraction reaches 0.9. So N is the whole number
// nearest to L / c whenever L / c lies within 0.1 of one.
[[nodiscard]] int wholeSpacings(double L, double c);

// No case draws more loads than this many spacings give.
inline constexpr int kMaxSpacings = 1000;

// The loads of case `code` ("1-1" to "4-12"). Nothing for a code that is none of the 55, for a
// span that is not positive, for a load that would lie off the span, and in the cases with equal
// spacings for an N below 1 or above kMaxSpacings. The loads stand where the case's formulas put
// them: a dimension measured from B (b in 1-8, 2-8, 4-2, 4-5, 4-7) is laid off from B, every other
// from A, so the cases assume a + b = L as their dimension rules ask. Equal loads are spaced L / N.
[[nodiscard]] std::optional<Loading> loadingOf(std::string_view code, const Dimensions& dimensions,
                                               const LoadSizes& sizes);

// Reactions positive upward, end moments and bending moments positive when sagging.
struct BeamActions {
  double RA;  // kN
  double RB;  // kN
  double MA;  // kN·m, at A (0 at a pin or a free end)
  double MB;  // kN·m, at B
};

// Exact for a beam of uniform EI: the redundants of the propped and the fixed-fixed beam come from
// the elastic line, integrated in closed form.
[[nodiscard]] BeamActions solve(const Loading& loading);

// Bending moment and shear just right of x (m from A), for drawing the diagrams.
[[nodiscard]] double momentAt(const Loading& loading, const BeamActions& actions, double x);
[[nodiscard]] double shearAt(const Loading& loading, const BeamActions& actions, double x);

// The largest sagging (0 or above) and the largest hogging (0 or below) bending moment along the
// beam, exact: at the ends, at each side of every load and where the shear passes zero.
struct MomentRange {
  double sagging;  // kN·m
  double hogging;  // kN·m
};
[[nodiscard]] MomentRange momentRange(const Loading& loading);

// The bending moment of largest magnitude anywhere along the beam, with its sign.
[[nodiscard]] double governingMoment(const Loading& loading);

// E·I times the downward deflection at x, kN·m³ (lengths in m, loads in kN). With E = 206000
// N/mm2 and I in cm4 the deflection is 1e8 · value / (206000 · I) mm.
[[nodiscard]] double deflectionAt(const Loading& loading, const BeamActions& actions, double x);

struct Deflection {
  double x;        // m from A
  double timesEI;  // kN·m³, downward positive
};

// The deflection of largest magnitude along the beam, with its sign and place.
[[nodiscard]] Deflection largestDeflection(const Loading& loading);

}  // namespace kit::singlebeam
