// The designer's formulas held against beam theory. The statics integrates the elastic line of a
// beam of uniform EI under the loads of each case; the formulas below are typed from the
// designer's formula texts, apart from it. Every reaction is exact; the moments and deflections
// are exact, or right to the figures their coefficients print, or on the safe side where the
// designer keeps a safe formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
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

TEST(Statics, CountsSpacingsAsTheFormulasDo) {
  for (const auto& [L, c, n] : std::vector<std::tuple<double, double, int>>{
           {6, 1.5, 4}, {3.95, 1, 4}, {4.05, 1, 4}, {4.5, 1, 4}, {4.9, 1, 5}, {0.5, 1, 0}}) {
    EXPECT_EQ(wholeSpacings(L, c), n) << L << " / " << c;
  }
}

// ---- The formulas of the 55 cases ----

struct In {
  double L, a, b, c;
  double P, q, M;
  int N;  // whole spacings
};

using Value = std::function<double(const In&)>;

enum class MomentIs {
  Governing,  // the moment of largest magnitude
  Sagging,    // the largest sagging moment; a fixed end may carry more
  SafeSide,   // at least the governing moment
  Unfinished,
};

enum class DeflectionIs {
  Largest,   // the largest deflection (the free end's, for a cantilever)
  SafeSide,  // at least the largest deflection
  Within,    // the largest deflection within the tolerance below it
  Near,      // the largest deflection within the tolerance either side
  Unfinished,
};

enum class Inputs { None, AB, A, ABC, Spaced, Centred, AC };

struct Formulas {
  const char* code;
  Inputs inputs;
  Value RA, RB, Mmax;
  MomentIs momentIs;
  Value fmax;
  DeflectionIs deflectionIs;
  // Relative: half a unit of the last figure of a coefficient printed to a few figures.
  double momentTolerance = 1e-9;
  double deflectionTolerance = 1e-9;
};

double sq(double x) { return x * x; }
double cube(double x) { return x * x * x; }
bool even(int n) { return n % 2 == 0; }

// The longer segment of a single point load serves as a.
double longer(const In& v) { return std::max(v.a, v.b); }
double shorter(const In& v) { return std::min(v.a, v.b); }

const std::vector<Formulas>& catalogue() {
  using enum MomentIs;
  using D = DeflectionIs;
  using I = Inputs;
  static const std::vector<Formulas> table{
      // ---- simply supported ----
      {"1-1", I::None, [](const In& v) { return v.P / 2; }, [](const In& v) { return v.P / 2; },
       [](const In& v) { return v.P * v.L / 4; }, Governing,
       [](const In& v) { return v.P * cube(v.L) / 48; }, D::Largest},
      {"1-2", I::AB, [](const In& v) { return v.P * v.b / v.L; },
       [](const In& v) { return v.P * v.a / v.L; },
       [](const In& v) { return v.P * v.a * v.b / v.L; }, Governing,
       [](const In& v) {
         const double a = longer(v);
         const double b = shorter(v);
         return v.P * b / (9 * v.L) * std::sqrt(std::pow(a * a + 2 * a * b, 3) / 3);
       },
       D::Largest},
      {"1-3", I::A, [](const In& v) { return v.P; }, [](const In& v) { return v.P; },
       [](const In& v) { return v.P * v.a; }, Governing,
       [](const In& v) { return v.P * v.a * v.L * v.L * (3 - 4 * sq(v.a / v.L)) / 24; },
       D::Largest},
      // The deflection under either load and at midspan, the largest kept. The midspan deflection
      // of a load close to a support falls short of its maximum by up to 2.6 %, so with both
      // loads crowding one support the candidates do too; otherwise they come within 2.3 %.
      {"1-4", I::ABC, [](const In& v) { return v.P / v.L * (2 * v.c + v.b); },
       [](const In& v) { return v.P / v.L * (2 * v.a + v.b); },
       [](const In& v) {
         return v.a >= v.c ? v.P * v.a / v.L * (2 * v.c + v.b) : v.P * v.c / v.L * (2 * v.a + v.b);
       },
       Governing,
       [](const In& v) {
         const double L = v.L, a = v.a, c = v.c;
         const double underC =
             v.P * a / (6 * L) *
             ((2 * a + c) * L * L - 4 * a * a * L + 2 * cube(a) - a * a * c - cube(c));
         const double underD =
             v.P * c / (6 * L) *
             ((2 * c + a) * L * L - 4 * c * c * L + 2 * cube(c) - a * c * c - cube(a));
         const double m = std::min(a, L - a);
         const double n = std::min(c, L - c);
         const double midspan =
             v.P * (m * (3 * L * L - 4 * m * m) + n * (3 * L * L - 4 * n * n)) / 48;
         return std::max({underC, underD, midspan});
       },
       D::Within, 1e-9, 0.026},
      {"1-5", I::Spaced, [](const In& v) { return (v.N - 1) / 2.0 * v.P; },
       [](const In& v) { return (v.N - 1) / 2.0 * v.P; },
       [](const In& v) {
         const double N = v.N;
         return even(v.N) ? N / 8 * v.P * v.L : (N * N - 1) / (8 * N) * v.P * v.L;
       },
       Governing,
       [](const In& v) {
         const double N = v.N;
         return even(v.N)
                    ? (5 * N * N - 4) / (384 * N) * v.P * cube(v.L)
                    : (5 * std::pow(N, 4) - 4 * N * N - 1) / (384 * cube(N)) * v.P * cube(v.L);
       },
       D::Largest},
      {"1-6", I::Spaced, [](const In& v) { return v.N / 2.0 * v.P; },
       [](const In& v) { return v.N / 2.0 * v.P; },
       [](const In& v) {
         const double N = v.N;
         return even(v.N) ? N / 8 * v.P * v.L : (N * N + 1) / (8 * N) * v.P * v.L;
       },
       Governing,
       [](const In& v) {
         const double N = v.N;
         return even(v.N)
                    ? (5 * N * N + 2) / (384 * N) * v.P * cube(v.L)
                    : (5 * std::pow(N, 4) + 2 * N * N + 1) / (384 * cube(N)) * v.P * cube(v.L);
       },
       D::Largest},
      {"1-7", I::None, [](const In& v) { return v.q * v.L / 2; },
       [](const In& v) { return v.q * v.L / 2; }, [](const In& v) { return v.q * v.L * v.L / 8; },
       Governing, [](const In& v) { return 5 * v.q * std::pow(v.L, 4) / 384; }, D::Largest},
      {"1-8",
       I::AB,
       [](const In& v) { return v.q * v.b * v.b / (2 * v.L); },
       [](const In& v) { return v.q * v.b / 2 * (2 - v.b / v.L); },
       [](const In& v) { return v.q * v.b * v.b / 8 * sq(2 - v.b / v.L); },
       Governing,
       {},
       D::Unfinished},
      // The midspan deflection of the load centred on the span: off the centre it is less.
      {"1-9", I::Centred, [](const In& v) { return v.q * v.c * v.b / v.L; },
       [](const In& v) { return v.q * v.c * v.a / v.L; },
       [](const In& v) {
         return v.q * v.c * v.b / v.L * (v.a - 0.5 * v.c + v.c * v.b / (2 * v.L));
       },
       Governing,
       [](const In& v) {
         const double r = v.c / v.L;
         return v.q * v.c * cube(v.L) / 384 * (8 - 4 * r * r + cube(r));
       },
       D::SafeSide},
      {"1-10", I::A, [](const In& v) { return v.q * v.a; }, [](const In& v) { return v.q * v.a; },
       [](const In& v) { return v.q * v.a * v.a / 2; }, Governing,
       [](const In& v) { return v.q * v.a * v.a * v.L * v.L / 48 * (3 - 2 * sq(v.a / v.L)); },
       D::Largest},
      {"1-11", I::AC, [](const In& v) { return v.q * v.c; }, [](const In& v) { return v.q * v.c; },
       [](const In& v) { return v.q * v.c * (v.a + 0.5 * v.c); }, Governing,
       [](const In& v) {
         const double b = v.a + 0.5 * v.c;
         return v.q * v.c * b / 2 * (v.L * v.L / 4 - sq(v.a + 0.5 * v.c) / 3 - v.c * v.c / 12);
       },
       D::Largest},
      {"1-12", I::A, [](const In& v) { return v.q * (v.L - v.a) / 2; },
       [](const In& v) { return v.q * (v.L - v.a) / 2; },
       [](const In& v) { return v.q * v.L * v.L / 24 * (3 - 4 * sq(v.a / v.L)); }, Governing,
       [](const In& v) {
         const double r = v.a / v.L;
         return v.q * std::pow(v.L, 4) / 240 * (25.0 / 8 - 5 * r * r + 2 * std::pow(r, 4));
       },
       D::Largest},
      // 15.5884 for 9·√3 = 15.58846, cut to six figures, and 0.00652 to three.
      {"1-13", I::None, [](const In& v) { return v.q * v.L / 6; },
       [](const In& v) { return v.q * v.L / 3; },
       [](const In& v) { return v.q * v.L * v.L / 15.5884; }, Governing,
       [](const In& v) { return 0.00652 * v.q * std::pow(v.L, 4); }, D::Largest, 0.0001 / 15.5884,
       0.000005 / 0.00652},
      {"1-14", I::None, [](const In& v) { return -v.M / v.L; },
       [](const In& v) { return v.M / v.L; }, [](const In& v) { return v.M; }, Governing,
       [](const In& v) { return 0.0642 * v.M * v.L * v.L; }, D::Largest, 1e-9, 0.00005 / 0.0642},
      // M itself: the moment either side of it is less.
      {"1-15",
       I::AB,
       [](const In& v) { return v.M / v.L; },
       [](const In& v) { return -v.M / v.L; },
       [](const In& v) { return v.M; },
       SafeSide,
       {},
       D::Unfinished},

      // ---- simple support at A, fixed at B ----
      {"2-1", I::None, [](const In& v) { return 5.0 / 16 * v.P; },
       [](const In& v) { return 11.0 / 16 * v.P; },
       [](const In& v) { return 5.0 / 32 * v.P * v.L; }, Sagging,
       [](const In& v) { return 0.00932 * v.P * cube(v.L); }, D::Largest, 1e-9, 0.000005 / 0.00932},
      {"2-2",
       I::AB,
       [](const In& v) { return v.P * v.b * v.b / (2 * v.L * v.L) * (3 - v.b / v.L); },
       [](const In& v) { return v.P * v.a / (2 * v.L) * (3 - sq(v.a / v.L)); },
       [](const In& v) { return v.P * v.a * v.b * v.b / (2 * v.L * v.L) * (3 - v.b / v.L); },
       Sagging,
       {},
       D::Unfinished},
      {"2-3",
       I::A,
       [](const In& v) { return v.P / 2 * (2 - 3 * v.a / v.L + 3 * sq(v.a / v.L)); },
       [](const In& v) { return v.P / 2 * (2 + 3 * v.a / v.L - 3 * sq(v.a / v.L)); },
       [](const In& v) { return v.P / 2 * (2 - 3 * v.a / v.L + 3 * sq(v.a / v.L)) * v.a; },
       Sagging,
       {},
       D::Unfinished},
      {"2-4",
       I::Spaced,
       [](const In& v) {
         const double N = v.N;
         return (3 * N * N - 4 * N + 1) / (8 * N) * v.P;
       },
       [](const In& v) {
         const double N = v.N;
         return (5 * N * N - 4 * N - 1) / (8 * N) * v.P;
       },
       {},
       Unfinished,
       {},
       D::Unfinished},
      {"2-5",
       I::Spaced,
       [](const In& v) {
         const double N = v.N;
         return (6 * N * N - 1) / (16 * N) * v.P;
       },
       [](const In& v) {
         const double N = v.N;
         return (10 * N * N + 1) / (16 * N) * v.P;
       },
       {},
       Unfinished,
       {},
       D::Unfinished},
      {"2-6", I::None, [](const In& v) { return 3 * v.q * v.L / 8; },
       [](const In& v) { return 5 * v.q * v.L / 8; },
       [](const In& v) { return 9 * v.q * v.L * v.L / 128; }, Sagging,
       [](const In& v) { return 0.00542 * v.q * std::pow(v.L, 4); }, D::Largest, 1e-9,
       0.000005 / 0.00542},
      {"2-7",
       I::AB,
       [](const In& v) { return v.q * v.a / 8 * (8 - 6 * v.a / v.L + cube(v.a / v.L)); },
       [](const In& v) { return v.q * v.a * v.a / (8 * v.L) * (6 - sq(v.a / v.L)); },
       [](const In& v) {
         const double RA = v.q * v.a / 8 * (8 - 6 * v.a / v.L + cube(v.a / v.L));
         return RA * RA / (2 * v.q);
       },
       Sagging,
       {},
       D::Unfinished},
      {"2-8",
       I::AB,
       [](const In& v) { return v.q * cube(v.b) / (8 * v.L * v.L) * (4 - v.b / v.L); },
       [](const In& v) { return v.q * v.b / 8 * (8 - 4 * sq(v.b / v.L) + cube(v.b / v.L)); },
       [](const In& v) {
         const double RA = v.q * cube(v.b) / (8 * v.L * v.L) * (4 - v.b / v.L);
         return RA * (v.a + RA / (2 * v.q));
       },
       Sagging,
       {},
       D::Unfinished},
      {"2-9",
       I::Centred,
       [](const In& v) {
         return v.q * v.c / (8 * cube(v.L)) *
                (12 * v.b * v.b * v.L - 4 * cube(v.b) + v.a * v.c * v.c);
       },
       [](const In& v) {
         return v.q * v.c - v.q * v.c / (8 * cube(v.L)) *
                                (12 * v.b * v.b * v.L - 4 * cube(v.b) + v.a * v.c * v.c);
       },
       [](const In& v) {
         const double RA =
             v.q * v.c / (8 * cube(v.L)) * (12 * v.b * v.b * v.L - 4 * cube(v.b) + v.a * v.c * v.c);
         return RA * (v.a - v.c / 2 + RA / (2 * v.q));
       },
       Sagging,
       {},
       D::Unfinished},
      // An approximation, kept as given: up to 13.5 % short of the true deflection near a = L/4.
      {"2-10",
       I::A,
       [](const In& v) {
         const double r = v.a / v.L;
         return v.q * v.L / 8 * (3 - 4 * r + 2 * r * r - cube(r));
       },
       [](const In& v) {
         const double r = v.a / v.L;
         return v.q * v.L / 8 * (5 - 4 * r - 2 * r * r + cube(r));
       },
       {},
       Unfinished,
       [](const In& v) { return v.q * std::pow(v.L, 4) / (190 * v.a / v.L + 185); },
       D::Near,
       1e-9,
       0.135},
      {"2-11", I::None, [](const In& v) { return v.q * v.L / 10; },
       [](const In& v) { return 2 * v.q * v.L / 5; },
       [](const In& v) { return 0.0298 * v.q * v.L * v.L; }, Sagging,
       [](const In& v) { return 0.00239 * v.q * std::pow(v.L, 4); }, D::Largest, 0.00005 / 0.0298,
       0.000005 / 0.00239},
      {"2-12", I::None, [](const In& v) { return 11 * v.q * v.L / 40; },
       [](const In& v) { return 9 * v.q * v.L / 40; },
       [](const In& v) { return 0.0423 * v.q * v.L * v.L; }, Sagging,
       [](const In& v) { return 0.00305 * v.q * std::pow(v.L, 4); }, D::Largest, 0.00005 / 0.0423,
       0.000005 / 0.00305},
      {"2-13",
       I::AB,
       [](const In& v) { return -3 * v.M / (2 * v.L) * (1 - sq(v.a / v.L)); },
       [](const In& v) { return 3 * v.M / (2 * v.L) * (1 - sq(v.a / v.L)); },
       [](const In& v) {
         const double r = v.a / v.L;
         return v.M - 3.0 / 2 * v.M * (r - cube(r));
       },
       Sagging,
       {},
       D::Unfinished},
      {"2-14", I::None, [](const In& v) { return -3 * v.M / (2 * v.L); },
       [](const In& v) { return 3 * v.M / (2 * v.L); }, [](const In& v) { return v.M; }, Sagging,
       [](const In& v) { return v.M * v.L * v.L / 27; }, D::Largest},

      // ---- both ends fixed ----
      {"3-1", I::None, [](const In& v) { return v.P / 2; }, [](const In& v) { return v.P / 2; },
       [](const In& v) { return 1.0 / 8 * v.P * v.L; }, Sagging,
       [](const In& v) { return v.P * cube(v.L) / 192; }, D::Largest},
      {"3-2", I::AB, [](const In& v) { return v.P * v.b * v.b / sq(v.L) * (1 + 2 * v.a / v.L); },
       [](const In& v) { return v.P * v.a * v.a / sq(v.L) * (1 + 2 * v.b / v.L); },
       [](const In& v) { return 2 * v.P * sq(v.a) * sq(v.b) / cube(v.L); }, Sagging,
       [](const In& v) {
         const double a = longer(v);
         const double b = shorter(v);
         return 2 * v.P / 3 * (cube(a) * b * b) / sq(3 * a + b);
       },
       D::Largest},
      {"3-3", I::A, [](const In& v) { return v.P; }, [](const In& v) { return v.P; },
       [](const In& v) { return v.P * v.a * v.a / v.L; }, Sagging,
       [](const In& v) { return v.P * v.a * v.a * v.L / 24 * (3 - 4 * v.a / v.L); }, D::Largest},
      {"3-4", I::Spaced, [](const In& v) { return (v.N - 1) / 2.0 * v.P; },
       [](const In& v) { return (v.N - 1) / 2.0 * v.P; },
       [](const In& v) {
         const double N = v.N;
         return even(v.N) ? (N * N + 2) / (24 * N) * v.P * v.L : (N * N - 1) / (24 * N) * v.P * v.L;
       },
       Sagging,
       [](const In& v) {
         const double N = v.N;
         return even(v.N) ? N * v.P * cube(v.L) / 384
                          : (std::pow(N, 4) - 1) * v.P * cube(v.L) / (384 * cube(N));
       },
       D::Largest},
      {"3-5", I::Spaced, [](const In& v) { return v.N / 2.0 * v.P; },
       [](const In& v) { return v.N / 2.0 * v.P; },
       [](const In& v) {
         const double N = v.N;
         return even(v.N) ? (N * N - 1) / (24 * N) * v.P * v.L : (N * N + 2) / (24 * N) * v.P * v.L;
       },
       Sagging,
       [](const In& v) {
         const double N = v.N;
         return even(v.N) ? N * v.P * cube(v.L) / 384
                          : (std::pow(N, 4) + 1) * v.P * cube(v.L) / (384 * cube(N));
       },
       D::Largest},
      {"3-6", I::None, [](const In& v) { return v.q * v.L / 2; },
       [](const In& v) { return v.q * v.L / 2; }, [](const In& v) { return v.q * v.L * v.L / 24; },
       Sagging, [](const In& v) { return v.q * std::pow(v.L, 4) / 384; }, D::Largest},
      {"3-7",
       I::AB,
       [](const In& v) {
         const double r = v.a / v.L;
         return v.q * v.a / 2 * (2 - 2 * r * r + cube(r));
       },
       [](const In& v) { return v.q * cube(v.a) / (2 * v.L * v.L) * (2 - v.a / v.L); },
       [](const In& v) {
         const double r = v.a / v.L;
         const double RA = v.q * v.a / 2 * (2 - 2 * r * r + cube(r));
         return -v.q * v.a * v.a / 12 * (6 - 8 * r + 3 * r * r) + RA * RA / (2 * v.q);
       },
       Sagging,
       {},
       D::Unfinished},
      {"3-8",
       I::Centred,
       [](const In& v) {
         return v.q * v.c / (4 * cube(v.L)) *
                (12 * sq(v.b) * v.L - 8 * cube(v.b) + sq(v.c) * v.L - 2 * v.b * sq(v.c));
       },
       [](const In& v) {
         return v.q * v.c -
                v.q * v.c / (4 * cube(v.L)) *
                    (12 * sq(v.b) * v.L - 8 * cube(v.b) + sq(v.c) * v.L - 2 * v.b * sq(v.c));
       },
       [](const In& v) {
         const double RA = v.q * v.c / (4 * cube(v.L)) *
                           (12 * sq(v.b) * v.L - 8 * cube(v.b) + sq(v.c) * v.L - 2 * v.b * sq(v.c));
         return -v.q * v.c / (12 * sq(v.L)) *
                    (12 * v.a * sq(v.b) - 3 * v.b * sq(v.c) + sq(v.c) * v.L) +
                RA * (v.a - 0.5 * v.c + RA / (2 * v.q));
       },
       Sagging,
       {},
       D::Unfinished},
      {"3-9", I::A, [](const In& v) { return v.q * v.a; }, [](const In& v) { return v.q * v.a; },
       [](const In& v) { return v.q * cube(v.a) / (3 * v.L); }, Sagging,
       [](const In& v) { return v.q * cube(v.a) * v.L / 24 * (1 - v.a / v.L); }, D::Largest},
      {"3-10", I::A, [](const In& v) { return v.q * v.L / 2 * (1 - v.a / v.L); },
       [](const In& v) { return v.q * v.L / 2 * (1 - v.a / v.L); },
       [](const In& v) { return v.q * sq(v.L) / 24 * (1 - 2 * cube(v.a / v.L)); }, Sagging,
       [](const In& v) {
         const double r = v.a / v.L;
         return v.q * std::pow(v.L, 4) / 480 * (5.0 / 4 - 5 * cube(r) + 4 * std::pow(r, 4));
       },
       D::Largest},
      {"3-11", I::None, [](const In& v) { return 3.0 / 20 * v.q * v.L; },
       [](const In& v) { return 7.0 / 20 * v.q * v.L; },
       [](const In& v) { return 0.0214 * v.q * sq(v.L); }, Sagging,
       [](const In& v) { return 0.00131 * v.q * std::pow(v.L, 4); }, D::Largest, 0.00005 / 0.0214,
       0.000005 / 0.00131},
      {"3-12", I::None, [](const In& v) { return v.q * v.L / 4; },
       [](const In& v) { return v.q * v.L / 4; }, [](const In& v) { return v.q * v.L * v.L / 32; },
       Sagging, [](const In& v) { return 7.0 / 3840 * v.q * std::pow(v.L, 4); }, D::Largest},
      {"3-13", I::None, [](const In& v) { return v.q * v.L / 4; },
       [](const In& v) { return v.q * v.L / 4; }, [](const In& v) { return v.q * v.L * v.L / 96; },
       Sagging, [](const In& v) { return 3.0 / 3840 * v.q * std::pow(v.L, 4); }, D::Largest},
      {"3-14",
       I::AB,
       [](const In& v) { return -6 * v.M * v.a * v.b / cube(v.L); },
       [](const In& v) { return 6 * v.M * v.a * v.b / cube(v.L); },
       [](const In& v) {
         const double r = v.a / v.L;
         return v.M * v.a / v.L * (4 - 9 * r + 6 * r * r);
       },
       Sagging,
       {},
       D::Unfinished},

      // ---- cantilever, free at A ----
      {"4-1", I::None, [](const In&) { return 0.0; }, [](const In& v) { return v.P; },
       [](const In& v) { return -v.P * v.L; }, Governing,
       [](const In& v) { return v.P * cube(v.L) / 3; }, D::Largest},
      {"4-2", I::AB, [](const In&) { return 0.0; }, [](const In& v) { return v.P; },
       [](const In& v) { return -v.P * v.b; }, Governing,
       [](const In& v) { return v.P * v.b * v.b / 6 * (3 * v.a + 2 * v.b); }, D::Largest},
      {"4-3", I::Spaced, [](const In&) { return 0.0; }, [](const In& v) { return v.N * v.P; },
       [](const In& v) { return -(v.N + 1) / 2.0 * v.P * v.L; }, Governing,
       [](const In& v) {
         const double N = v.N;
         return (3 * N * N + 4 * N + 1) / (24 * N) * v.P * cube(v.L);
       },
       D::Largest},
      {"4-4", I::None, [](const In&) { return 0.0; }, [](const In& v) { return v.q * v.L; },
       [](const In& v) { return -v.q * v.L * v.L / 2; }, Governing,
       [](const In& v) { return v.q * std::pow(v.L, 4) / 8; }, D::Largest},
      {"4-5", I::Centred, [](const In&) { return 0.0; }, [](const In& v) { return v.q * v.c; },
       [](const In& v) { return -v.q * v.b * v.c; }, Governing,
       [](const In& v) {
         return v.q * v.c / 24 * (12 * v.b * v.b * v.L - 4 * cube(v.b) + v.a * v.c * v.c);
       },
       D::Largest},
      {"4-6", I::AB, [](const In&) { return 0.0; }, [](const In& v) { return v.q * v.a; },
       [](const In& v) { return -v.q * v.a * (v.L - v.a / 2); }, Governing,
       [](const In& v) {
         return v.q * std::pow(v.L, 4) / 24 *
                (3 - 4 * cube(v.b) / cube(v.L) + std::pow(v.b, 4) / std::pow(v.L, 4));
       },
       D::Largest},
      {"4-7", I::AB, [](const In&) { return 0.0; }, [](const In& v) { return v.q * v.b; },
       [](const In& v) { return -v.q * v.b * v.b / 2; }, Governing,
       [](const In& v) { return v.q * cube(v.b) / 24 * (4 * v.a + 3 * v.b); }, D::Largest},
      {"4-8", I::None, [](const In&) { return 0.0; }, [](const In& v) { return v.q * v.L / 2; },
       [](const In& v) { return -v.q * v.L * v.L / 4; }, Governing,
       [](const In& v) { return 11 * v.q * std::pow(v.L, 4) / 192; }, D::Largest},
      {"4-9", I::A, [](const In&) { return 0.0; }, [](const In& v) { return v.q * (v.L - v.a); },
       [](const In& v) { return -v.q * v.L / 2 * (v.L - v.a); }, Governing,
       [](const In& v) {
         const double r = v.a / v.L;
         return v.q * std::pow(v.L, 4) / 24 * (3 - 4 * r + 2 * r * r - cube(r));
       },
       D::Largest},
      {"4-10", I::None, [](const In&) { return 0.0; }, [](const In& v) { return v.q * v.L / 2; },
       [](const In& v) { return -v.q * v.L * v.L / 6; }, Governing,
       [](const In& v) { return v.q * std::pow(v.L, 4) / 30; }, D::Largest},
      {"4-11", I::None, [](const In&) { return 0.0; }, [](const In&) { return 0.0; },
       [](const In& v) { return -v.M; }, Governing, [](const In& v) { return v.M * v.L * v.L / 2; },
       D::Largest},
      {"4-12", I::AB, [](const In&) { return 0.0; }, [](const In&) { return 0.0; },
       [](const In& v) { return -v.M; }, Governing,
       [](const In& v) { return v.M * v.b * (2 * v.a + v.b) / 2; }, D::Largest},
  };
  return table;
}

// A spread of dimensions that each case's rules allow.
std::vector<Dimensions> spread(Inputs inputs) {
  std::vector<Dimensions> all;
  for (const double L : {2.5, 6.0, 11.0}) {
    switch (inputs) {
      case Inputs::None: all.push_back({L, 0, 0, 0}); break;
      case Inputs::AB:
        for (const double a : {0.12, 0.3, 0.5, 0.62, 0.88}) all.push_back({L, a * L, L - a * L, 0});
        break;
      case Inputs::A:
        for (const double a : {0.1, 0.25, 0.4, 0.5}) all.push_back({L, a * L, 0, 0});
        break;
      case Inputs::ABC:
        for (const auto& [a, b, c] :
             std::vector<std::tuple<double, double, double>>{{0.2, 0.5, 0.3},
                                                             {0.1, 0.3, 0.6},
                                                             {0.45, 0.1, 0.45},
                                                             {0.05, 0.9, 0.05},
                                                             {0.02, 0.02, 0.96}}) {
          all.push_back({L, a * L, b * L, L - a * L - b * L});
        }
        break;
      case Inputs::Spaced:
        for (int n = 1; n <= 7; ++n) all.push_back({L, 0, 0, L / n});
        break;
      case Inputs::Centred:
        for (const auto& [a, c] : std::vector<std::pair<double, double>>{
                 {0.5, 0.4}, {0.3, 0.2}, {0.3, 0.6}, {0.72, 0.5}, {0.2, 0.1}, {0.5, 1.0}}) {
          all.push_back({L, a * L, L - a * L, c * L});
        }
        break;
      case Inputs::AC:
        for (const auto& [a, c] : std::vector<std::pair<double, double>>{
                 {0.1, 0.2}, {0.2, 0.3}, {0.05, 0.45}, {0.3, 0.1}}) {
          all.push_back({L, a * L, 0, c * L});
        }
        break;
    }
  }
  return all;
}

constexpr LoadSizes kLoads{13, 7, 11};

In in(const Dimensions& d, const LoadSizes& s) {
  return {d.L, d.a, d.b, d.c, s.P, s.q, s.M, static_cast<int>(wholeSpacings(d.L, d.c))};
}

std::string where(const Formulas& f, const Dimensions& d) {
  return std::string(f.code) + " L=" + std::to_string(d.L) + " a=" + std::to_string(d.a) +
         " b=" + std::to_string(d.b) + " c=" + std::to_string(d.c);
}

TEST(Formulas, CoverTheCatalogue) {
  std::set<std::string> codes;
  for (const Formulas& f : catalogue()) codes.insert(f.code);
  EXPECT_EQ(codes.size(), 55U);
  for (const auto& [family, count] : {std::pair{1, 15}, {2, 14}, {3, 14}, {4, 12}}) {
    for (int n = 1; n <= count; ++n) {
      EXPECT_TRUE(codes.contains(std::to_string(family) + "-" + std::to_string(n)));
    }
  }
}

TEST(Formulas, ReactionsAreThoseOfBeamTheory) {
  for (const Formulas& f : catalogue()) {
    for (const Dimensions& d : spread(f.inputs)) {
      SCOPED_TRACE(where(f, d));
      const Loading loading = *loadingOf(f.code, d, kLoads);
      const BeamActions actions = solve(loading);
      const double scale = kLoads.P * 8 + kLoads.q * d.L + kLoads.M / d.L;
      EXPECT_NEAR(f.RA(in(d, kLoads)), actions.RA, 1e-12 * scale);
      EXPECT_NEAR(f.RB(in(d, kLoads)), actions.RB, 1e-12 * scale);
    }
  }
}

TEST(Formulas, MaximumMomentIsTheLargestOrOnTheSafeSide) {
  for (const Formulas& f : catalogue()) {
    if (f.momentIs == MomentIs::Unfinished) continue;
    for (const Dimensions& d : spread(f.inputs)) {
      SCOPED_TRACE(where(f, d));
      const Loading loading = *loadingOf(f.code, d, kLoads);
      const MomentRange range = momentRange(loading);
      const double Mmax = f.Mmax(in(d, kLoads));
      const double tolerance = f.momentTolerance * std::abs(Mmax) + 1e-12 * kLoads.M * d.L * d.L;
      switch (f.momentIs) {
        case MomentIs::Governing: EXPECT_NEAR(Mmax, governingMoment(loading), tolerance); break;
        case MomentIs::Sagging: EXPECT_NEAR(Mmax, range.sagging, tolerance); break;
        case MomentIs::SafeSide:
          EXPECT_GE(std::abs(Mmax), std::abs(governingMoment(loading)));
          break;
        case MomentIs::Unfinished: break;
      }
    }
  }
}

TEST(Formulas, DeflectionIsTheLargestOrOnTheSafeSide) {
  for (const Formulas& f : catalogue()) {
    if (f.deflectionIs == DeflectionIs::Unfinished) continue;
    for (const Dimensions& d : spread(f.inputs)) {
      SCOPED_TRACE(where(f, d));
      const Loading loading = *loadingOf(f.code, d, kLoads);
      const double largest = largestDeflection(loading).timesEI;
      const double fmax = f.fmax(in(d, kLoads));
      const double tolerance = f.deflectionTolerance * std::max(std::abs(fmax), std::abs(largest)) +
                               1e-12 * kLoads.M * std::pow(d.L, 4);
      switch (f.deflectionIs) {
        case DeflectionIs::Largest: EXPECT_NEAR(fmax, largest, tolerance); break;
        case DeflectionIs::SafeSide: EXPECT_GE(fmax, largest - 1e-12 * largest); break;
        case DeflectionIs::Near: EXPECT_NEAR(fmax, largest, tolerance); break;
        case DeflectionIs::Within:
          EXPECT_LE(fmax, largest + 1e-12 * largest);
          EXPECT_GE(fmax, largest - tolerance);
          break;
        case DeflectionIs::Unfinished: break;
      }
      if (loading.support == Support::Cantilever) {
        EXPECT_NEAR(deflectionAt(loading, solve(loading), 0), largest, 1e-12 * std::abs(largest));
      }
    }
  }
}

// In families 2 and 3 Mmax is the largest sagging moment; a fixed end, or the far side of an
// applied moment, may carry more, and the strength check must take that.
TEST(Formulas, FixedEndsExceedMaximumMomentInTwentyThreeCases) {
  std::set<std::string> exceeding;
  int withFormula = 0;
  for (const Formulas& f : catalogue()) {
    if (f.code[0] != '2' && f.code[0] != '3') continue;
    if (f.momentIs == MomentIs::Unfinished) continue;
    ++withFormula;
    for (const Dimensions& d : spread(f.inputs)) {
      const Loading loading = *loadingOf(f.code, d, kLoads);
      const double rounded = std::round(100 * std::abs(governingMoment(loading))) / 100;
      if (rounded > std::round(100 * std::abs(f.Mmax(in(d, kLoads)))) / 100) {
        exceeding.insert(f.code);
      }
    }
  }
  EXPECT_EQ(withFormula, 25);
  EXPECT_EQ(exceeding.size(), 23U);
  EXPECT_FALSE(exceeding.contains("2-14"));  // the applied moment itself governs
  EXPECT_FALSE(exceeding.contains("3-1"));   // PL/8 at the ends and at midspan alike

  // The default section under case 3-6: L 6, qd 52.
  const Loading loading = *loadingOf("3-6", {6, 0, 0, 0}, {0, 52, 0});
  EXPECT_NEAR(momentRange(loading).sagging, 78, 1e-9);
  EXPECT_NEAR(governingMoment(loading), -156, 1e-9);
}

// ---- The statics finds its own extremes ----

TEST(Statics, ExtremesBoundEverySampleOfTheBeam) {
  for (const Formulas& f : catalogue()) {
    for (const Dimensions& d : spread(f.inputs)) {
      SCOPED_TRACE(where(f, d));
      const Loading loading = *loadingOf(f.code, d, kLoads);
      const BeamActions actions = solve(loading);
      const MomentRange range = momentRange(loading);
      const Deflection largest = largestDeflection(loading);
      double sagging = 0, hogging = 0, deflection = 0;
      constexpr int kSamples = 2000;
      for (int i = 0; i <= kSamples; ++i) {
        const double x = d.L * i / kSamples;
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
      EXPECT_NEAR(deflectionAt(loading, actions, d.L), 0, 1e-9 * std::abs(largest.timesEI));
      if (loading.support != Support::Cantilever) {
        EXPECT_NEAR(deflectionAt(loading, actions, 0), 0, 1e-9 * std::abs(largest.timesEI));
      }
    }
  }
}

}  // namespace
}  // namespace kit::singlebeam
