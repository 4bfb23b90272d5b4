// The loads on a single-span beam, in the terms that the load cases describe them, and the statics
// that follow from them. The moment and shear diagrams of the sketches and the governing moment of
// the strength check both come from here, so that they cannot disagree.
#pragma once

#include <optional>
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

// No case lays more equal loads than this many spacings give.
inline constexpr int kMaxSpacings = 1000;

// The terms in which a case describes its loads, as its sheet draws them: each load where it
// stands, in m from A, in the case's span and dimensions. Point loads are P, spread loads rise to
// q, couples are M. A dimension that the sheet measures from B is laid off from B.
class Beam {
 public:
  Beam(Support support, const Dimensions& dimensions, const LoadSizes& sizes);

  const double L;
  const double a;
  const double b;
  const double c;

  void point(double x);
  // N - 1 equal point loads L / N apart, none at the supports.
  void spacedInside(float N);
  // N equal point loads L / N apart, half a spacing in from each support.
  void spacedHalfIn(float N);
  // N equal point loads L / N apart, the first at A.
  void spacedFromA(float N);

  void uniform(double x0, double x1);
  // A uniform load over `length`, its centre at `centre`.
  void centred(double centre, double length);
  // From 0 at x0 to q at x1, and from q at x0 to 0 at x1.
  void rising(double x0, double x1);
  void falling(double x0, double x1);
  // Rising over `ends` from A, q between, falling over `ends` to B.
  void trapezoid(double ends);

  // A couple M at x in the sense of AppliedMoment, and one against it.
  void clockwise(double x);
  void anticlockwise(double x);

  // The loads as laid, those that miss an end of the span by rounding alone set on it. Nothing for
  // a span that is not positive, for a load that lies off the span, and for equal loads whose N is
  // below 1 or above kMaxSpacings.
  [[nodiscard]] std::optional<Loading> laid() const;

 private:
  // N - fewer loads L / N apart, the first `first` spacings from A.
  void spaced(float N, double first, int fewer);
  void spread(double x0, double x1, double from, double to);

  LoadSizes sizes_;
  Loading loading_;
  bool fits_ = true;
};

// Where the moment and shear may jump or bend: both ends and every place where a load begins or
// ends, in order, each once.
[[nodiscard]] std::vector<double> breakpoints(const Loading& loading);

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
