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

struct AppliedMoment {
  double x;       // m from A
  double moment;  // kN·m, in the sense that the case's formulas call positive
};

struct Loading {
  Support support;
  double span;  // m
  std::vector<PointLoad> points;
  std::vector<SpreadLoad> spreads;
  std::vector<AppliedMoment> moments;
};

// The loads of case `code` ("1-1" to "4-12"), or nothing for a code that is none of the 55.
[[nodiscard]] std::optional<Loading> loadingOf(std::string_view code, const Dimensions& dimensions,
                                               const LoadSizes& sizes);

// Reactions positive upward, end moments and bending moments positive when sagging.
struct BeamActions {
  double RA;  // kN
  double RB;  // kN
  double MA;  // kN·m, at A (0 at a pin or a free end)
  double MB;  // kN·m, at B
};

[[nodiscard]] BeamActions solve(const Loading& loading);

// Bending moment and shear just right of x (m from A), for drawing the diagrams.
[[nodiscard]] double momentAt(const Loading& loading, const BeamActions& actions, double x);
[[nodiscard]] double shearAt(const Loading& loading, const BeamActions& actions, double x);

// The bending moment of largest magnitude anywhere along the beam, with its sign.
[[nodiscard]] double governingMoment(const Loading& loading);

}  // namespace kit::singlebeam
