/*
 * Turns the loads that a case lays on a Beam into reactions, moments, shears and deflections. The
 * statics rely on laid() for a Loading whose places all lie on the span. termsOf() rewrites the
 * loads as power terms, so that one sum, loadPart(), yields shear, moment, slope or rise according
 * to the order asked for. solve() finds the actions at A from those sums taken at B, and the
 * searches for extremes then go from breakpoint to breakpoint. Terms, actions and elastic line
 * must come from the same Loading.
 */
#include "singlebeam/calc/loading.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kit::singlebeam {
namespace {

// Every load on the span, those that miss an end by rounding alone set on it; false if a load lies
// off the span.
bool settleOnSpan(Loading& loading) {
  const double L = loading.span;
  const double slack = 1e-9 * L;
  bool inside = true;
  const auto settle = [&](double& x) {
    // The finite test is needed because a NaN would pass both comparisons. On a span of 6 m the
    // slack is 6e-9 m: a load at 6.000000001 m is moved to 6 m, one at 6.001 m refuses the whole
    // loading.
    if (!std::isfinite(x) || x < -slack || x > L + slack) inside = false;
    x = std::clamp(x, 0.0, L);
  };
  for (PointLoad& p : loading.points) settle(p.x);
  for (AppliedMoment& m : loading.moments) settle(m.x);
  for (SpreadLoad& s : loading.spreads) {
    settle(s.x0);
    settle(s.x1);
  }
  // Clamping can shrink a load to no length, and termsOf() divides by that length, so this has to
  // follow the settling.
  std::erase_if(loading.spreads, [](const SpreadLoad& s) { return !(s.x1 > s.x0); });
  return inside;
}

// ---- Statics ----

// One term of the bending moment that the loads left of x cause: coef · (x - x0)^n for x past
// x0. A couple gives n = 0, a point load n = 1, a uniform load n = 2 and a linear ramp n = 3;
// a load that ends is cancelled by terms of the opposite sign.
struct Term {
  double x0;
  double coef;
  int n;
};

// A uniform 10 kN/m from 1 m to 3 m gives -5·(x - 1)² and, from 3 m on, +5·(x - 3)². At 4 m that
// is -45 + 5 = -40, the moment of 20 kN at an arm of 2 m.
std::vector<Term> termsOf(const Loading& loading) {
  std::vector<Term> terms;
  for (const PointLoad& p : loading.points) terms.push_back({p.x, -p.force, 1});
  for (const AppliedMoment& m : loading.moments) terms.push_back({m.x, m.moment, 0});
  for (const SpreadLoad& s : loading.spreads) {
    const double slope = (s.to - s.from) / (s.x1 - s.x0);
    terms.push_back({s.x0, -s.from / 2, 2});
    terms.push_back({s.x0, -slope / 6, 3});
    terms.push_back({s.x1, s.to / 2, 2});
    terms.push_back({s.x1, slope / 6, 3});
  }
  return terms;
}

// Couples are left out because they have no vertical resultant.
double totalLoad(const Loading& loading) {
  double total = 0;
  for (const PointLoad& p : loading.points) total += p.force;
  for (const SpreadLoad& s : loading.spreads) total += (s.from + s.to) / 2 * (s.x1 - s.x0);
  return total;
}

enum class Limit { Left, Right };

// The loads' part of the shear (order -1), the moment (0), E·I times the slope (1) and E·I times
// the deflection upward (2) at x.
double loadPart(const std::vector<Term>& terms, double x, int order, Limit limit = Limit::Right) {
  double sum = 0;
  for (const Term& t : terms) {
    // The side matters where a sum jumps: at a couple for the moment, at a point load for the
    // shear. With Right the power is pow(0, 0) = 1 there, so the full jump is counted.
    if (x < t.x0 || (x == t.x0 && limit == Limit::Left)) continue;
    const int power = t.n + order;
    if (power < 0) continue;
    double factor = 1;  // n! / (n + order)!
    if (order < 0) {
      factor = t.n;
    } else {
      // A point load integrated twice is divided by 2 and then by 3, which gives -P·(x - x0)³ / 6.
      for (int k = t.n + 1; k <= power; ++k) factor /= k;
    }
    sum += t.coef * factor * std::pow(x - t.x0, power);
  }
  return sum;
}

double moment(const std::vector<Term>& terms, const BeamActions& a, double x, Limit limit) {
  return a.MA + a.RA * x + loadPart(terms, x, 0, limit);
}

double shear(const std::vector<Term>& terms, const BeamActions& a, double x, Limit limit) {
  return a.RA + loadPart(terms, x, -1, limit);
}

// The elastic line E·I·y = y0 + θ·x + MA·x²/2 + RA·x³/6 + loads, y upward.
struct ElasticLine {
  double y0;
  double theta;
};

// The two sums at B lack y0 and θ, which are then chosen to meet the supports. A cantilever needs
// y and y' to vanish at B: with P at its free end the sums are -P·L²/2 and -P·L³/6, so y0 =
// -P·L³/3. For a propped beam, solve() has already built y'(L) = 0 into RA.
ElasticLine elasticLine(const Loading& loading, const std::vector<Term>& terms,
                        const BeamActions& a) {
  const double L = loading.span;
  const double slopeAtB = a.MA * L + a.RA * L * L / 2 + loadPart(terms, L, 1);
  const double riseAtB = a.MA * L * L / 2 + a.RA * L * L * L / 6 + loadPart(terms, L, 2);
  switch (loading.support) {
    case Support::FixedFixed: return {0, 0};
    case Support::Cantilever: return {-(riseAtB - slopeAtB * L), -slopeAtB};
    default: return {0, -riseAtB / L};  // on supports at both ends
  }
}

// Neither this nor slope() needs a Limit: once integrated, each term starts from zero, so both run
// on without a jump across a load.
double rise(const std::vector<Term>& terms, const BeamActions& a, const ElasticLine& line,
            double x) {
  return line.y0 + line.theta * x + a.MA * x * x / 2 + a.RA * x * x * x / 6 + loadPart(terms, x, 2);
}

double slope(const std::vector<Term>& terms, const BeamActions& a, const ElasticLine& line,
             double x) {
  return line.theta + a.MA * x + a.RA * x * x / 2 + loadPart(terms, x, 1);
}

}  // namespace

Beam::Beam(Support support, const Dimensions& dimensions, const LoadSizes& sizes)
    : L(dimensions.L),
      a(dimensions.a),
      b(dimensions.b),
      c(dimensions.c),
      sizes_(sizes),
      loading_{support, dimensions.L, {}, {}, {}} {}

void Beam::point(double x) { loading_.points.push_back({x, sizes_.P}); }

void Beam::spaced(float N, double first, int fewer) {
  // Written so that a NaN fails too, and tested before the cast, which is undefined for a value
  // that an int cannot hold. The failure is kept in fits_ until laid() reports it.
  if (!(N >= 1 && N <= kMaxSpacings)) {
    fits_ = false;
    return;
  }
  const int n = static_cast<int>(N);
  // With L = 6 and N = 3, spacedInside() lays loads at 2 and 4, spacedHalfIn() at 1, 3 and 5, and
  // spacedFromA() at 0, 2 and 4. A fractional N has been cut, 4.7 to 4.
  for (int i = 0; i < n - fewer; ++i) point((first + i) * L / n);
}

void Beam::spacedInside(float N) { spaced(N, 1, 1); }
void Beam::spacedHalfIn(float N) { spaced(N, 0.5, 0); }
void Beam::spacedFromA(float N) { spaced(N, 0, 0); }

void Beam::spread(double x0, double x1, double from, double to) {
  // A piece without length is dropped and does not make laid() refuse: a trapezoid whose ends are
  // L / 2 has no middle part and becomes a triangle.
  if (x1 > x0) loading_.spreads.push_back({x0, x1, from, to});
}

void Beam::uniform(double x0, double x1) { spread(x0, x1, sizes_.q, sizes_.q); }
void Beam::centred(double centre, double length) {
  uniform(centre - length / 2, centre + length / 2);
}
void Beam::rising(double x0, double x1) { spread(x0, x1, 0, sizes_.q); }
void Beam::falling(double x0, double x1) { spread(x0, x1, sizes_.q, 0); }

void Beam::trapezoid(double ends) {
  rising(0, ends);
  uniform(ends, L - ends);
  falling(L - ends, L);
}

void Beam::clockwise(double x) { loading_.moments.push_back({x, sizes_.M}); }
void Beam::anticlockwise(double x) { loading_.moments.push_back({x, -sizes_.M}); }

std::optional<Loading> Beam::laid() const {
  if (!fits_ || !(L > 0) || !std::isfinite(L)) return std::nullopt;
  // Settling moves and erases loads, so it works on a copy and leaves the Beam as it was laid.
  Loading loading = loading_;
  if (!settleOnSpan(loading)) return std::nullopt;
  return loading;
}

std::vector<double> breakpoints(const Loading& loading) {
  std::vector<double> xs{0, loading.span};
  const auto inside = [&](double x) {
    if (x > 0 && x < loading.span) xs.push_back(x);
  };
  for (const PointLoad& p : loading.points) inside(p.x);
  for (const AppliedMoment& m : loading.moments) inside(m.x);
  for (const SpreadLoad& s : loading.spreads) {
    inside(s.x0);
    inside(s.x1);
  }
  std::ranges::sort(xs);
  // Only exactly equal places merge, which is why they are sorted first. A point load at 2 m and a
  // spread from 2 m to 6 m on a 6 m span give 0, 2, 6.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

BeamActions solve(const Loading& loading) {
  const std::vector<Term> terms = termsOf(loading);
  const double L = loading.span;
  const double m0 = loadPart(terms, L, 0);
  const double m1 = loadPart(terms, L, 1);
  const double m2 = loadPart(terms, L, 2);

  BeamActions a{0, 0, 0, 0};
  switch (loading.support) {
    case Support::Simple: a.RA = -m0 / L; break;
    case Support::Cantilever: break;
    // For 24 kN/m on 2 m, m1 = -32 and m2 = -16, so RA = 3 · (-16 + 64) / 8 = 18 kN, three eighths
    // of the load.
    case Support::Propped:
      // y(L) = 0 and y'(L) = 0 with y(0) = 0 and no moment at A.
      a.RA = 3 * (m2 - m1 * L) / (L * L * L);
      break;
    // MA needs RA first. The same 24 kN/m on 2 m gives RA = 24 kN and MA = -24 + 16 = -8 kN·m.
    case Support::FixedFixed:
      // y(L) = 0 and y'(L) = 0 with y(0) = y'(0) = 0.
      a.RA = (12 * m2 - 6 * m1 * L) / (L * L * L);
      a.MA = -a.RA * L / 2 - m1 / L;
      break;
  }
  a.RB = totalLoad(loading) - a.RA;
  a.MB = a.MA + a.RA * L + m0;
  // RA was chosen to make this moment vanish; setting it to 0 removes the rounding residue.
  if (loading.support == Support::Simple) a.MB = 0;
  return a;
}

double momentAt(const Loading& loading, const BeamActions& actions, double x) {
  return moment(termsOf(loading), actions, x, Limit::Right);
}

double shearAt(const Loading& loading, const BeamActions& actions, double x) {
  return shear(termsOf(loading), actions, x, Limit::Right);
}

MomentRange momentRange(const Loading& loading) {
  const std::vector<Term> terms = termsOf(loading);
  const BeamActions a = solve(loading);
  const std::vector<double> xs = breakpoints(loading);

  MomentRange range{0, 0};
  const auto consider = [&](double value) {
    range.sagging = std::max(range.sagging, value);
    range.hogging = std::min(range.hogging, value);
  };
  // Both sides of a breakpoint count because a couple makes the moment jump: 12 kN·m at the middle
  // of a simple 6 m span gives -6 on the left and +6 on the right. The outer sides of A and B are
  // skipped, as they lie off the beam.
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (i > 0) consider(moment(terms, a, xs[i], Limit::Left));
    if (i + 1 < xs.size()) consider(moment(terms, a, xs[i], Limit::Right));
  }
  // Between breakpoints the shear is at most quadratic; the moment peaks where it is zero.
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const double x0 = xs[i];
    const double width = xs[i + 1] - x0;
    // Three shears fix the parabola A·t² + B·t + C, with t from 0 to 1 across the interval. The
    // end values are taken from inside it, so that point loads at its ends do not distort the
    // curve. For 10 kN/m on a simple 6 m span they are 30, 0 and -30, hence A = 0, B = -60, t =
    // 0.5 and a moment of 45 kN·m.
    const double v0 = shear(terms, a, x0, Limit::Right);
    const double vh = shear(terms, a, x0 + width / 2, Limit::Right);
    const double v1 = shear(terms, a, xs[i + 1], Limit::Left);
    const double A = 2 * v1 - 4 * vh + 2 * v0;
    const double B = 4 * vh - 3 * v0 - v1;
    const double C = v0;
    std::vector<double> roots;
    const double scale = std::abs(v0) + std::abs(vh) + std::abs(v1);
    // Measured against the shears themselves, so that a rounding residue in A is not used as a
    // divisor. Constant shear has B = 0 and no root; the ends already cover it.
    if (std::abs(A) <= 1e-12 * scale) {
      if (B != 0) roots.push_back(-C / B);
    } else {
      const double discriminant = B * B - 4 * A * C;
      if (discriminant >= 0) {
        const double root = std::sqrt(discriminant);
        roots.push_back((-B - root) / (2 * A));
        roots.push_back((-B + root) / (2 * A));
      }
    }
    for (const double t : roots) {
      if (t > 0 && t < 1) consider(moment(terms, a, x0 + t * width, Limit::Right));
    }
  }
  return range;
}

double governingMoment(const Loading& loading) {
  const MomentRange range = momentRange(loading);
  // On a tie the sagging moment wins: 6 and -6 give 6.
  return range.sagging >= -range.hogging ? range.sagging : range.hogging;
}

double deflectionAt(const Loading& loading, const BeamActions& actions, double x) {
  const std::vector<Term> terms = termsOf(loading);
  return -rise(terms, actions, elasticLine(loading, terms, actions), x);
}

Deflection largestDeflection(const Loading& loading) {
  const std::vector<Term> terms = termsOf(loading);
  const BeamActions a = solve(loading);
  const ElasticLine line = elasticLine(loading, terms, a);
  const std::vector<double> xs = breakpoints(loading);

  Deflection largest{0, 0};
  const auto consider = [&](double x) {
    const double f = -rise(terms, a, line, x);
    if (std::abs(f) > std::abs(largest.timesEI)) largest = {x, f};
  };
  // The slope is a polynomial of degree four at most between breakpoints: sixteen samples find
  // each of its sign changes, which bisection then closes in on.
  constexpr int kSamples = 16;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const double width = xs[i + 1] - xs[i];
    consider(xs[i]);
    double left = xs[i];
    double slopeLeft = slope(terms, a, line, left);
    for (int k = 1; k <= kSamples; ++k) {
      const double right = xs[i] + width * k / kSamples;
      const double slopeRight = slope(terms, a, line, right);
      // A slope of exactly zero counts as not negative, so a zero that falls on a sample still
      // separates the two signs.
      if ((slopeLeft < 0) != (slopeRight < 0)) {
        double lo = left;
        double hi = right;
        // The half kept is the one whose ends differ in sign.
        for (int step = 0; step < 60; ++step) {
          const double mid = (lo + hi) / 2;
          ((slope(terms, a, line, mid) < 0) == (slopeLeft < 0) ? lo : hi) = mid;
        }
        consider((lo + hi) / 2);
      }
      left = right;
      slopeLeft = slopeRight;
    }
  }
  // The loop considers only the left end of each interval, so B is still to be added.
  consider(loading.span);
  return largest;
}

}  // namespace kit::singlebeam
