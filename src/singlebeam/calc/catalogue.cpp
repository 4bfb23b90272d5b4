#include "singlebeam/calc/catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numbers/rounding.h"

namespace kit::singlebeam {
namespace {

// Each formula is worked out as its text reads, power first, then from left to right.
double pw(double x, int n) { return std::pow(x, n); }

// Coefficients in the number of loads are held in single precision.
double single(double x) { return static_cast<float>(x); }

// A count that is not whole is odd.
bool isEven(float N) {
  const int whole = Num_Whole(N);
  return N == static_cast<double>(whole) && whole % 2 == 0;
}

// The formula of a single point load wants the longer segment as a. Where the typed a is the
// shorter, its text exchanges the letters, so that it reads with the values as typed.
Given longerSegmentFirst(Given g) {
  if (g.a < g.b) {
    const double a = g.a;
    g.a = g.b;
    g.b = static_cast<float>(a);
  }
  return g;
}

// Where a formula divides by the load, a load of 0 becomes a tiny one.
Given guardedLoad(Given g) {
  g.load = Zero_Guard(g.load, Eps4);
  return g;
}

// The deflection at the larger of three candidates, by magnitude: the first wins a tie.
EIDeflection larger(EIDeflection first, EIDeflection second) {
  return std::abs(*second.fEI) > std::abs(*first.fEI) ? second : first;
}

EIDeflection noDeflectionFormula(const Given& /*characteristic*/) {
  return {std::nullopt, kUnfinishedDeflection};
}

constexpr std::array<LoadCase, 55> kCases{{
    // one load P at midspan C (l/2 and l/2)
    {"1-1",
     LoadKind::Point,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.point(beam.L / 2); },
     R"(RA = RB)",
     R"(RB = Pd / 2)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RB = Pd / 2.0;
       const double RA = RB;
       return Forces{RA, RB, Pd * L / 4.0, R"(Mmax = Pd * L / 4)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(Pk * pw(L, 3) / 48.0), R"(fmax = Pk * L ^ 3 / 48)"};
     }},
    // one load P at C, a from A and b from B
    {"1-2",
     LoadKind::Point,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.point(beam.a); },
     R"( RA = Pd * b / L)",
     R"(RB = Pd * a / L)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd * b / L;
       const double RB = Pd * a / L;
       return Forces{RA, RB, Pd * a * b / L, "Mmax = Pd * a * b / L"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = longerSegmentFirst(g);
       return EIDeflection{
           static_cast<float>(Pk * b / (9.0 * L) * std::sqrt(pw((a * a + 2.0 * a * b), 3) / 3.0)),
           g.a < g.b ? "fmax =Pk * a / (9 * L) * Sqr((b * b + 2 * b * a) ^ 3 / 3) "
                     : "fmax =Pk * b / (9 * L) * Sqr((a * a + 2 * a * b) ^ 3 / 3) "};
     }},
    // two loads P at C and D, each a from its nearer support
    {"1-3",
     LoadKind::Point,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) {
       beam.point(beam.a);
       beam.point(beam.L - beam.a);
     },
     R"(RA = Pd)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd;
       const double RB = RA;
       return Forces{RA, RB, Pd * a, R"(Mmax = Pd * a)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(Pk * a * L * L * (3.0 - 4.0 * pw((a / L), 2)) / 24.0),
                           R"(fmax = Pk * a * L * L * (3 - 4 * (a / L) ^ 2) / 24 )"};
     }},
    // two loads P at C and D; a from A to C, b from C to D, c from D to B
    {"1-4",
     LoadKind::Point,
     {true, true, true},
     Rule::R4,
     [](Beam& beam) {
       beam.point(beam.a);
       beam.point(beam.L - beam.c);
     },
     R"(RA = Pd / L * (2 * c + b))",
     R"(RB = Pd / L * (2 * a + b))",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd / L * (2.0 * c + b);
       const double RB = Pd / L * (2.0 * a + b);
       if (a >= c)
         return Forces{RA, RB, Pd * a / L * (2.0 * c + b), "Mmax = Pd * a / L * (2 * c + b)"};
       return Forces{RA, RB, Pd * c / L * (2.0 * a + b), "Mmax = Pd * c / L * (2 * a + b)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       // Under each load, and at midspan, where the largest deflection lies when the loads are far
       // apart.
       const EIDeflection underC{
           static_cast<float>(
               Pk * a / (6.0 * L) *
               ((2.0 * a + c) * L * L - 4.0 * a * a * L + 2.0 * pw(a, 3) - a * a * c - pw(c, 3))),
           "fmax= Pk * a / (6 * L) * ((2 * a + c) * L * L - 4 * a * a * L + 2 * a ^ 3 - a * a * c - c ^ 3)"};
       const EIDeflection underD{
           static_cast<float>(
               Pk * c / (6.0 * L) *
               ((2.0 * c + a) * L * L - 4.0 * c * c * L + 2.0 * pw(c, 3) - a * c * c - pw(a, 3))),
           "fmax= Pk * c / (6 * L) * ((2 * c + a) * L * L - 4 * c * c * L + 2 * c ^ 3 - a * c * c - a ^ 3)"};
       const double m = std::min(a, L - a);
       const double n = std::min(c, L - c);
       const EIDeflection atMidspan{
           static_cast<float>(
               Pk * (m * (3.0 * L * L - 4.0 * m * m) + n * (3.0 * L * L - 4.0 * n * n)) / 48.0),
           "fmax = Pk * (m * (3 * L * L - 4 * m * m) + n * (3 * L * L - 4 * n * n)) / 48(其中m=min(a,L-a)，n=min(c,L-c))"};
       return larger(larger(underC, underD), atMidspan);
     }},
    // n−1 loads P (labelled (n−1)P) at equal spacing c over the span
    {"1-5",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedInside(wholeSpacings(beam.L, beam.c)); },
     R"(RA = (N - 1) / 2 * Pd(其中N=L\c))",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const float N = wholeSpacings(L, c);
       const double RA = single((N - 1.0) / 2.0) * Pd;
       const double RB = RA;
       if (isEven(N))
         return Forces{RA, RB, single(N / 8.0) * Pd * L, R"(Mmax = N / 8 * Pd * L(其中N=L\c))"};
       return Forces{RA, RB, single((N * N - 1.0) / (8.0 * N)) * Pd * L,
                     R"(Mmax = (N * N - 1) / (8 * N) * Pd * L(其中N=L\c))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       const float N = spacingRatio(L, c);
       if (isEven(N)) {
         return EIDeflection{
             static_cast<float>(single((5.0 * N * N - 4.0) / (384.0 * N)) * Pk * pw(L, 3)),
             R"(fmax = (5 * N * N - 4) / (384 * N) * Pk * L ^ 3(其中N=L\c))"};
       }
       return EIDeflection{
           static_cast<float>((5.0 * pw(N, 4) - 4.0 * N * N - 1.0) / (384.0 * pw(N, 3)) * Pk *
                              pw(L, 3)),
           R"(fmax = (5 * N ^ 4 - 4 * N * N - 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\c))"};
     }},
    // n loads P (labelled nP) at spacing c, c/2 from each support, l = nc
    {"1-6",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedHalfIn(wholeSpacings(beam.L, beam.c)); },
     R"(RA = N / 2 * Pd(其中N=L\c))",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const float N = wholeSpacings(L, c);
       const double RA = single(N / 2.0) * Pd;
       const double RB = RA;
       if (isEven(N))
         return Forces{RA, RB, single(N / 8.0) * Pd * L, R"(Mmax = N / 8 * Pd * L(其中N=L\c))"};
       return Forces{RA, RB, single((N * N + 1.0) / (8.0 * N)) * Pd * L,
                     R"(Mmax = (N * N + 1) / (8 * N) * Pd * L(其中N=L\c))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       const float N = spacingRatio(L, c);
       if (isEven(N)) {
         return EIDeflection{
             static_cast<float>(single((5.0 * N * N + 2.0) / (384.0 * N)) * Pk * pw(L, 3)),
             R"(fmax = (5 * N * N + 2) / (384 * N) * Pk * L ^ 3(其中N=L\c))"};
       }
       return EIDeflection{
           static_cast<float>((5.0 * pw(N, 4) + 2.0 * N * N + 1.0) / (384.0 * pw(N, 3)) * Pk *
                              pw(L, 3)),
           R"(fmax = (5 * N ^ 4 + 2 * N * N + 1) / (384 * N ^ 3) * Pk * L ^ 3(其中N=L\c))"};
     }},
    // uniform load q over the whole span
    {"1-7",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.uniform(0, beam.L); },
     R"(RA = qd * L / 2)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * L / 2.0;
       const double RB = RA;
       return Forces{RA, RB, qd * L * L / 8.0, R"(Mmax = qd * L * L / 8)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(5.0 * qk * pw(L, 4) / 384.0),
                           R"(fmax = 5 * qk * L ^ 4 / 384)"};
     }},
    // uniform load q over b from C to B; a from A to C unloaded
    {"1-8",
     LoadKind::Spread,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.uniform(beam.L - beam.b, beam.L); },
     R"(RA = qd * b * b / (2 * L))",
     R"(RB = qd * b / 2 * (2 - b / L))",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * b * b / (2.0 * L);
       const double RB = qd * b / 2.0 * (2.0 - b / L);
       return Forces{RA, RB, qd * b * b / 8.0 * pw((2.0 - b / L), 2),
                     R"(Mmax = qd * b * b / 8 * (2 - b / L) ^ 2)"};
     },
     noDeflectionFormula},
    // uniform load q over a length c whose centre lies a from A and b from B (its start marked d
    // from A)
    {"1-9",
     LoadKind::Spread,
     {true, true, true},
     Rule::R1 | Rule::R2,
     [](Beam& beam) { beam.centred(beam.a, beam.c); },
     R"(RA = qd * c * b / L)",
     R"(RB = qd * c * a / L)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * c * b / L;
       const double RB = qd * c * a / L;
       return Forces{RA, RB, qd * c * b / L * (a - 0.5 * c + c * b / (2.0 * L)),
                     R"(Mmax = qd * c * b / L * (a - 0.5 * c + c * b / (2 * L)))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * c * pw(L, 3) / 384.0 *
                                              (8.0 - 4.0 * pw((c / L), 2) + pw((c / L), 3))),
                           R"(fmax = qk * c * L ^ 3 / 384 * (8 - 4 * (c / L) ^ 2 + (c / L) ^ 3))"};
     }},
    // uniform load q over a at each end, middle unloaded
    {"1-10",
     LoadKind::Spread,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) {
       beam.uniform(0, beam.a);
       beam.uniform(beam.L - beam.a, beam.L);
     },
     R"(RA = qd * a)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * a;
       const double RB = RA;
       return Forces{RA, RB, qd * a * a / 2.0, R"(Mmax = qd * a * a / 2)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{
           static_cast<float>(qk * a * a * L * L / 48.0 * (3.0 - 2.0 * pw((a / L), 2))),
           R"(fmax = qk * a * a * L * L / 48 * (3 - 2 * (a / L) ^ 2))"};
     }},
    // two uniform loads q of length c, each beginning a from its support
    {"1-11",
     LoadKind::Spread,
     {true, false, true},
     Rule::R6,
     [](Beam& beam) {
       beam.uniform(beam.a, beam.a + beam.c);
       beam.uniform(beam.L - beam.a - beam.c, beam.L - beam.a);
     },
     R"(RA = qd * c)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * c;
       const double RB = RA;
       return Forces{RA, RB, qd * c * (a + 0.5 * c), R"(Mmax = qd * c * (a + 0.5 * c))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       // b runs from the support to the middle of the nearer loaded length.
       const double bc = a + 0.5 * c;
       return EIDeflection{
           static_cast<float>(qk * c * bc / 2.0 *
                              (L * L / 4.0 - pw((a + 0.5 * c), 2) / 3.0 - c * c / 12.0)),
           "fmax = qk * c * b / 2 * (L * L / 4 - (a + 0.5 * c) ^ 2 / 3 - c * c / 12)(其中b = a + "
           "0.5 * c)"};
     }},
    // trapezoidal load: rising over a from A, q in the middle, falling over a to B
    {"1-12",
     LoadKind::Spread,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) { beam.trapezoid(beam.a); },
     R"(RA = qd * (L - a) / 2)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * (L - a) / 2.0;
       const double RB = RA;
       return Forces{RA, RB, qd * L * L / 24.0 * (3.0 - 4.0 * pw((a / L), 2)),
                     R"(Mmax = qd * L * L / 24 * (3 - 4 * (a / L) ^ 2))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{
           static_cast<float>(qk * pw(L, 4) / 240.0 *
                              (25.0 / 8.0 - 5.0 * pw((a / L), 2) + 2.0 * pw((a / L), 4))),
           R"(fmax = qk * L ^ 4 / 240 * (25 / 8 - 5 * (a / L) ^ 2 + 2 * (a / L) ^ 4))"};
     }},
    // triangular load from 0 at A to q at B
    {"1-13",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.rising(0, beam.L); },
     R"(RA = qd * L / 6)",
     R"(RB = qd * L / 3)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * L / 6.0;
       const double RB = qd * L / 3.0;
       return Forces{RA, RB, qd * L * L / 15.5884, R"(Mmax = qd * L * L / 15.5884)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(0.00652 * qk * pw(L, 4)),
                           R"(fmax = 0.00652 * qk * L ^ 4)"};
     }},
    // moment M at end A
    {"1-14",
     LoadKind::Moment,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.clockwise(0); },
     R"(RA = -Md / L)",
     R"(RB = -RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double RA = -Md / L;
       const double RB = -RA;
       return Forces{RA, RB, Md, R"(Mmax = Md)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Mk] = g;
       return EIDeflection{static_cast<float>(0.0642 * Mk * pw(L, 2)),
                           R"(fmax = 0.0642 * Mk * L ^ 2)"};
     }},
    // moment M at C, a from A and b from B
    {"1-15",
     LoadKind::Moment,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.anticlockwise(beam.a); },
     R"(RA = Md / L)",
     R"(RB = -RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double RA = Md / L;
       const double RB = -RA;
       return Forces{RA, RB, Md, R"(Mmax = Md)"};
     },
     noDeflectionFormula},
    // one load P at midspan C
    {"2-1",
     LoadKind::Point,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.point(beam.L / 2); },
     R"(RA = 5 / 16 * Pd)",
     R"(RB = 11 / 16 * Pd)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = 5.0 / 16.0 * Pd;
       const double RB = 11.0 / 16.0 * Pd;
       return Forces{RA, RB, 5.0 / 32.0 * Pd * L, R"(Mmax = 5 / 32 * Pd * L)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(0.00932 * Pk * pw(L, 3)),
                           R"(fmax = 0.00932 * Pk * L ^ 3)"};
     }},
    // one load P at C, a from A and b from B
    {"2-2",
     LoadKind::Point,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.point(beam.a); },
     R"(RA = Pd * b * b / (2 * L * L) * (3 - b / L))",
     R"(RB = Pd * a / (2 * L) * (3 - (a / L) ^ 2))",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd * b * b / (2.0 * L * L) * (3.0 - b / L);
       const double RB = Pd * a / (2.0 * L) * (3.0 - pw((a / L), 2));
       return Forces{RA, RB, Pd * a * b * b / (2.0 * L * L) * (3.0 - b / L),
                     R"(Mmax = Pd * a * b * b / (2 * L * L) * (3 - b / L))"};
     },
     noDeflectionFormula},
    // two loads P at C and D, each a from its nearer support
    {"2-3",
     LoadKind::Point,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) {
       beam.point(beam.a);
       beam.point(beam.L - beam.a);
     },
     R"(RA = Pd / 2 * (2 - 3 * a / L + 3 * (a / L) ^ 2))",
     R"(RB = Pd / 2 * (2 + 3 * a / L - 3 * (a / L) ^ 2))",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd / 2.0 * (2.0 - 3.0 * a / L + 3.0 * pw((a / L), 2));
       const double RB = Pd / 2.0 * (2.0 + 3.0 * a / L - 3.0 * pw((a / L), 2));
       return Forces{RA, RB, RA * a, R"(Mmax = RA * a)"};
     },
     noDeflectionFormula},
    // n−1 loads P at equal spacing c, l = n·c
    {"2-4",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedInside(wholeSpacings(beam.L, beam.c)); },
     R"(RA = (3 * N * N - 4 * N + 1) / (8 * N) * Pd)",
     R"(RB = (5 * N * N - 4 * N - 1) / (8 * N) * Pd)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = guardedLoad(g);
       const float N = wholeSpacings(L, c);
       const double RA = single((3.0 * N * N - 4.0 * N + 1.0) / (8.0 * N)) * Pd;
       const double RB = single((5.0 * N * N - 4.0 * N - 1.0) / (8.0 * N)) * Pd;
       return Forces{RA, RB, std::nullopt, kUnfinishedMoment};
     },
     noDeflectionFormula},
    // n loads P at spacing c, c/2 from each end, l = n·c
    {"2-5",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedHalfIn(wholeSpacings(beam.L, beam.c)); },
     R"(RA = (6 * N * N - 1) / (16 * N) * Pd)",
     R"(RB = (10 * N * N + 1) / (16 * N) * Pd)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = guardedLoad(g);
       const float N = wholeSpacings(L, c);
       const double RA = single((6.0 * N * N - 1.0) / (16.0 * N)) * Pd;
       const double RB = single((10.0 * N * N + 1.0) / (16.0 * N)) * Pd;
       return Forces{RA, RB, std::nullopt, kUnfinishedMoment};
     },
     noDeflectionFormula},
    // uniform load q over the whole span
    {"2-6",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.uniform(0, beam.L); },
     R"(RA = 3 * qd * L / 8)",
     R"(RB = 5 * qd * L / 8)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 3.0 * qd * L / 8.0;
       const double RB = 5.0 * qd * L / 8.0;
       return Forces{RA, RB, 9.0 * qd * L * L / 128.0, R"(Mmax = 9 * qd * L * L / 128)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(0.00542 * qk * pw(L, 4)),
                           R"(fmax = 0.00542 * qk * L ^ 4)"};
     }},
    // uniform load q over a from A to C; b from C to B unloaded
    {"2-7",
     LoadKind::Spread,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.uniform(0, beam.a); },
     R"(RA = qd * a / 8 * (8 - 6 * a / L + (a / L) ^ 3))",
     R"(RB = qd * a * a / (8 * L) * (6 - (a / L) ^ 2))",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = guardedLoad(g);
       const double RA = qd * a / 8.0 * (8.0 - 6.0 * a / L + pw((a / L), 3));
       const double RB = qd * a * a / (8.0 * L) * (6.0 - pw((a / L), 2));
       return Forces{RA, RB, pw(RA, 2) / (2.0 * qd), R"(Mmax = RA ^ 2 / (2 * qd))"};
     },
     noDeflectionFormula},
    // uniform load q over b from C to B; a from A to C unloaded
    {"2-8",
     LoadKind::Spread,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.uniform(beam.L - beam.b, beam.L); },
     R"(RA = qd * b ^ 3 / (8 * L * L) * (4 - b / L))",
     R"(RB = qd * b / 8 * (8 - 4 * (b / L) ^ 2 + (b / L) ^ 3))",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = guardedLoad(g);
       const double RA = qd * pw(b, 3) / (8.0 * L * L) * (4.0 - b / L);
       const double RB = qd * b / 8.0 * (8.0 - 4.0 * pw((b / L), 2) + pw((b / L), 3));
       return Forces{RA, RB, RA * (a + RA / (2.0 * qd)), R"(Mmax = RA * (a + RA / (2 * qd)))"};
     },
     noDeflectionFormula},
    // uniform load q over a length c whose centre lies a from A and b from B (its start marked d
    // from A)
    {"2-9",
     LoadKind::Spread,
     {true, true, true},
     Rule::R1 | Rule::R2,
     [](Beam& beam) { beam.centred(beam.a, beam.c); },
     R"(RA = qd * c / (8 * L ^ 3) * (12 * b * b * L - 4 * b ^ 3 + a * c * c))",
     R"(RB = qd * c - RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = guardedLoad(g);
       const double RA =
           qd * c / (8.0 * pw(L, 3)) * (12.0 * b * b * L - 4.0 * pw(b, 3) + a * c * c);
       const double RB = qd * c - RA;
       return Forces{RA, RB, RA * (a - c / 2.0 + RA / (2.0 * qd)),
                     R"(Mmax = RA * (a - c / 2 + RA / (2 * qd)))"};
     },
     noDeflectionFormula},
    // trapezoidal load rising over a from A and falling over a to B
    {"2-10",
     LoadKind::Spread,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) { beam.trapezoid(beam.a); },
     R"(RA = qd * L / 8 * (3 - 4 * α + 2 * α * α - α ^ 3)(其中α = a / L))",
     R"(RB = qd * L / 8 * (5 - 4 * α - 2 * α * α + α ^ 3)(其中α = a / L))",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double alpha = a / L;
       const double RA = qd * L / 8.0 * (3.0 - 4.0 * alpha + 2.0 * alpha * alpha - pw(alpha, 3));
       const double RB = qd * L / 8.0 * (5.0 - 4.0 * alpha - 2.0 * alpha * alpha + pw(alpha, 3));
       return Forces{RA, RB, std::nullopt, kUnfinishedMoment};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * pw(L, 4) / (190.0 * a / L + 185.0)),
                           R"(fmax = qk * L ^ 4 / (190 * a / L + 185))"};
     }},
    // triangular load from 0 at A to q at B
    {"2-11",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.rising(0, beam.L); },
     R"(RA = qd * L / 10)",
     R"(RB = 2 * qd * L / 5)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * L / 10.0;
       const double RB = 2.0 * qd * L / 5.0;
       return Forces{RA, RB, 0.0298 * qd * L * L, R"(Mmax = 0.0298 * qd * L * L)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(0.00239 * qk * pw(L, 4)),
                           R"(fmax = 0.00239 * qk * L ^ 4)"};
     }},
    // triangular load from q at A to 0 at B
    {"2-12",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.falling(0, beam.L); },
     R"(RA = 11 * qd * L / 40)",
     R"(RB = 9 * qd * L / 40)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 11.0 * qd * L / 40.0;
       const double RB = 9.0 * qd * L / 40.0;
       return Forces{RA, RB, 0.0423 * qd * L * L, R"(Mmax = 0.0423 * qd * L * L)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(0.00305 * qk * pw(L, 4)),
                           R"(fmax = 0.00305 * qk * L ^ 4)"};
     }},
    // moment M at C, a from A and b from B
    {"2-13",
     LoadKind::Moment,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.clockwise(beam.a); },
     R"(RA = -3 * Md / (2 * L) * (1 - α * α)(其中α = a / L))",
     R"(RB = -RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double alpha = a / L;
       const double RA = -3.0 * Md / (2.0 * L) * (1.0 - alpha * alpha);
       const double RB = -RA;
       return Forces{RA, RB, Md - 3.0 / 2.0 * Md * (alpha - pw(alpha, 3)),
                     R"(Mmax = Md - 3 / 2 * Md * (α - α ^ 3)(其中α = a / L))"};
     },
     noDeflectionFormula},
    // moment M at end A
    {"2-14",
     LoadKind::Moment,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.clockwise(0); },
     R"(RA = -3 * Md / (2 * L))",
     R"(RB = -RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double RA = -3.0 * Md / (2.0 * L);
       const double RB = -RA;
       return Forces{RA, RB, Md, R"(Mmax = Md)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Mk] = g;
       return EIDeflection{static_cast<float>(Mk * L * L / 27.0), R"(fmax = Mk * L * L / 27)"};
     }},
    // one load P at midspan C
    {"3-1",
     LoadKind::Point,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.point(beam.L / 2); },
     R"(RA = Pd / 2)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd / 2.0;
       const double RB = RA;
       return Forces{RA, RB, 1.0 / 8.0 * Pd * L, R"(Mmax = 1 / 8 * Pd * L)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(Pk * pw(L, 3) / 192.0), R"(fmax = Pk * L ^ 3 / 192)"};
     }},
    // one load P at C, a from A and b from B
    {"3-2",
     LoadKind::Point,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.point(beam.a); },
     R"(RA = Pd * b * b / L ^ 2 * (1 + 2 * α)(其中α = a / L))",
     R"(RB = Pd * a * a / L ^ 2 * (1 + 2 * β)(其中β = b / L))",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double alpha = a / L;
       const float beta = static_cast<float>(b / L);
       const double RA = Pd * b * b / pw(L, 2) * (1.0 + 2.0 * alpha);
       const double RB = Pd * a * a / pw(L, 2) * single(1.0 + 2.0 * beta);
       return Forces{RA, RB, 2.0 * Pd * pw(a, 2) * pw(b, 2) / pw(L, 3),
                     "Mmax = 2 * Pd * a ^ 2 * b ^ 2 / L ^ 3"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = longerSegmentFirst(g);
       return EIDeflection{
           static_cast<float>(2.0 * Pk / 3.0 * (pw(a, 3) * b * b) / pw((3.0 * a + b), 2)),
           g.a < g.b ? "fmax = 2 * Pk / 3 * (b ^ 3 * a * a) / (3 * b + a) ^ 2"
                     : "fmax = 2 * Pk / 3 * (a ^ 3 * b * b) / (3 * a + b) ^ 2"};
     }},
    // two loads P at C and D, each a from its nearer support
    {"3-3",
     LoadKind::Point,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) {
       beam.point(beam.a);
       beam.point(beam.L - beam.a);
     },
     R"(RA = Pd)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = Pd;
       const double RB = RA;
       return Forces{RA, RB, Pd * a * a / L, R"(Mmax = Pd * a * a / L)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(Pk * a * a * L / 24.0 * (3.0 - 4.0 * a / L)),
                           R"(fmax = Pk * a * a * L / 24 * (3 - 4 * a / L))"};
     }},
    // n−1 loads P at equal spacing c, l = n·c
    {"3-4",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedInside(wholeSpacings(beam.L, beam.c)); },
     R"(RA = (N - 1) / 2 * Pd(其中N=L\c))",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const float N = wholeSpacings(L, c);
       const double RA = single((N - 1.0) / 2.0) * Pd;
       const double RB = RA;
       if (isEven(N)) {
         return Forces{RA, RB, single((N * N + 2.0) / (24.0 * N)) * Pd * L,
                       R"(Mmax = (N * N + 2) / (24 * N) * Pd * L(其中N=L\c))"};
       }
       return Forces{RA, RB, single((N * N - 1.0) / (24.0 * N)) * Pd * L,
                     R"(Mmax = (N * N - 1) / (24 * N) * Pd * L(其中N=L\c))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       const float N = spacingRatio(L, c);
       if (isEven(N)) {
         return EIDeflection{static_cast<float>(N * Pk * pw(L, 3) / 384.0),
                             R"(fmax = N * Pk * L ^ 3 / 384(其中N=L\c))"};
       }
       return EIDeflection{
           static_cast<float>((pw(N, 4) - 1.0) * Pk * pw(L, 3) / (384.0 * pw(N, 3))),
           R"(fmax = (N ^ 4 - 1) * Pk * L ^ 3 / (384 * N ^ 3)(其中N=L\c))"};
     }},
    // n loads P at spacing c, c/2 from each end, l = n·c
    {"3-5",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedHalfIn(wholeSpacings(beam.L, beam.c)); },
     R"(RA = N / 2 * Pd(其中N=L\c))",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const float N = wholeSpacings(L, c);
       const double RA = single(N / 2.0) * Pd;
       const double RB = RA;
       if (isEven(N)) {
         return Forces{RA, RB, single((N * N - 1.0) / (24.0 * N)) * Pd * L,
                       R"(Mmax = (N * N - 1) / (24 * N) * Pd * L(其中N=L\c))"};
       }
       return Forces{RA, RB, single((N * N + 2.0) / (24.0 * N)) * Pd * L,
                     R"(Mmax = (N * N + 2) / (24 * N) * Pd * L(其中N=L\c))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       const float N = spacingRatio(L, c);
       if (isEven(N)) {
         return EIDeflection{static_cast<float>(N * Pk * pw(L, 3) / 384.0),
                             R"(fmax = N * Pk * L ^ 3 / 384(其中N=L\c))"};
       }
       return EIDeflection{
           static_cast<float>((pw(N, 4) + 1.0) * Pk * pw(L, 3) / (384.0 * pw(N, 3))),
           R"(fmax = (N ^ 4 + 1) * Pk * L ^ 3 / (384 * N ^ 3)(其中N=L\c))"};
     }},
    // uniform load q over the whole span
    {"3-6",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.uniform(0, beam.L); },
     R"(RA = qd * L / 2)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * L / 2.0;
       const double RB = RA;
       return Forces{RA, RB, qd * L * L / 24.0, R"(Mmax = qd * L * L / 24)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * pw(L, 4) / 384.0), R"(fmax = qk * L ^ 4 / 384)"};
     }},
    // uniform load q over a from A to C; b from C to B unloaded
    {"3-7",
     LoadKind::Spread,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.uniform(0, beam.a); },
     R"(RA = qd * a / 2 * (2 - 2 * α ^ 2 + α ^ 3)(其中α = a / L))",
     R"(RB = qd * a ^ 3 / (2 * L * L) * (2 - α)(其中α = a / L))",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = guardedLoad(g);
       const double alpha = a / L;
       const double RA = qd * a / 2.0 * (2.0 - 2.0 * pw(alpha, 2) + pw(alpha, 3));
       const double RB = qd * pw(a, 3) / (2.0 * L * L) * (2.0 - alpha);
       return Forces{
           RA, RB,
           -qd * a * a / 12.0 * (6.0 - 8.0 * alpha + 3.0 * alpha * alpha) + pw(RA, 2) / (2.0 * qd),
           R"(Mmax = -qd * a * a / 12 * (6 - 8 * α + 3 * α * α) + RA ^ 2 / (2 * qd)(其中α = a / L))"};
     },
     noDeflectionFormula},
    // uniform load q over a length c (c/2 each side of its centre), the centre a from A and b from
    // B (its start marked d from A)
    {"3-8",
     LoadKind::Spread,
     {true, true, true},
     Rule::R1 | Rule::R2,
     [](Beam& beam) { beam.centred(beam.a, beam.c); },
     R"(RA = qd * c / (4 * L ^ 3) * (12 * b ^ 2 * L - 8 * b ^ 3 + c ^ 2 * L - 2 * b * c ^ 2))",
     R"(RB = qd * c - RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = guardedLoad(g);
       const double RA = qd * c / (4.0 * pw(L, 3)) *
                         (12.0 * pw(b, 2) * L - 8.0 * pw(b, 3) + pw(c, 2) * L - 2.0 * b * pw(c, 2));
       const double RB = qd * c - RA;
       const double atB = single(-qd * c / (12.0 * pw(L, 2)) *
                                 (12.0 * a * pw(b, 2) - 3.0 * b * pw(c, 2) + pw(c, 2) * L));
       return Forces{
           RA, RB, atB + RA * (a - 0.5 * c + RA / (2.0 * qd)),
           "Mmax = -qd * c / (12 * L ^ 2) * (12 * a * b ^ 2 - 3 * b * c ^ 2 + c ^ 2 * L) + RA * (a - 0.5 * c + RA / (2 * qd))"};
     },
     noDeflectionFormula},
    // uniform load q over a at each end; the unloaded middle lettered b
    {"3-9",
     LoadKind::Spread,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) {
       beam.uniform(0, beam.a);
       beam.uniform(beam.L - beam.a, beam.L);
     },
     R"(RA = qd * a)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * a;
       const double RB = RA;
       return Forces{RA, RB, qd * pw(a, 3) / (3.0 * L), R"(Mmax = qd * a ^ 3 / (3 * L))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * pw(a, 3) * L / 24.0 * (1.0 - a / L)),
                           R"(fmax = qk * a ^ 3 * L / 24 * (1 - a / L))"};
     }},
    // trapezoidal load rising over a from A and falling over a to B
    {"3-10",
     LoadKind::Spread,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) { beam.trapezoid(beam.a); },
     R"(RA = qd * L / 2 * (1 - α)(其中α = a / L))",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double alpha = a / L;
       const double RA = qd * L / 2.0 * (1.0 - alpha);
       const double RB = RA;
       return Forces{RA, RB, qd * pw(L, 2) / 24.0 * (1.0 - 2.0 * pw(alpha, 3)),
                     R"(Mmax = qd * L ^ 2 / 24 * (1 - 2 * α ^ 3)(其中α = a / L))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{
           static_cast<float>(qk * pw(L, 4) / 480.0 *
                              (5.0 / 4.0 - 5.0 * pw((a / L), 3) + 4.0 * pw((a / L), 4))),
           R"(fmax = qk * L ^ 4 / 480 * (5 / 4 - 5 * (a / L) ^ 3 + 4 * (a / L) ^ 4))"};
     }},
    // triangular load from 0 at A to q at B
    {"3-11",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.rising(0, beam.L); },
     R"(RA = 3 / 20 * qd * L)",
     R"(RB = 7 / 20 * qd * L)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 3.0 / 20.0 * qd * L;
       const double RB = 7.0 / 20.0 * qd * L;
       return Forces{RA, RB, 0.0214 * qd * pw(L, 2), R"(Mmax = 0.0214 * qd * L ^ 2)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(0.00131 * qk * pw(L, 4)),
                           R"(fmax = 0.00131 * qk * L ^ 4)"};
     }},
    // triangular load from 0 at both ends to q at midspan C
    {"3-12",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) {
       beam.rising(0, beam.L / 2);
       beam.falling(beam.L / 2, beam.L);
     },
     R"(RA = qd * L / 4)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * L / 4.0;
       const double RB = RA;
       return Forces{RA, RB, qd * L * L / 32.0, R"(Mmax = qd * L * L / 32)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(7.0 / 3840.0 * qk * pw(L, 4)),
                           R"(fmax = 7 / 3840 * qk * L ^ 4)"};
     }},
    // two triangular loads from q at each end to 0 at midspan
    {"3-13",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) {
       beam.falling(0, beam.L / 2);
       beam.rising(beam.L / 2, beam.L);
     },
     R"(RA = qd * L / 4)",
     R"(RB = RA)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = qd * L / 4.0;
       const double RB = RA;
       return Forces{RA, RB, qd * L * L / 96.0, R"(Mmax = qd * L * L / 96)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(3.0 / 3840.0 * qk * pw(L, 4)),
                           R"(fmax = 3 / 3840 * qk * L ^ 4)"};
     }},
    // moment M at C, a from A and b from B
    {"3-14",
     LoadKind::Moment,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.clockwise(beam.a); },
     R"(RA = -6 * Md * a * b / L ^ 3)",
     R"(RB = -RA)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double alpha = a / L;
       const double RA = -6.0 * Md * a * b / pw(L, 3);
       const double RB = -RA;
       return Forces{RA, RB, Md * a / L * (4.0 - 9.0 * alpha + 6.0 * pw(alpha, 2)),
                     R"(Mmax = Md * a / L * (4 - 9 * α + 6 * α ^ 2)(其中α = a / L))"};
     },
     noDeflectionFormula},
    // one load P at the free end A
    {"4-1",
     LoadKind::Point,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.point(0); },
     R"(RA = 0)",
     R"(RB = Pd)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = 0.0;
       const double RB = Pd;
       return Forces{RA, RB, -Pd * L, R"(Mmax = -Pd * L)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(Pk * pw(L, 3) / 3.0), R"(fmax = Pk * L ^ 3 / 3)"};
     }},
    // one load P at C, a from the free end A and b from the fixed end B
    {"4-2",
     LoadKind::Point,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.point(beam.L - beam.b); },
     R"(RA = 0)",
     R"(RB = Pd)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const double RA = 0.0;
       const double RB = Pd;
       return Forces{RA, RB, -Pd * b, R"(Mmax = -Pd * b)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       return EIDeflection{static_cast<float>(Pk * b * b / 6.0 * (3.0 * a + 2.0 * b)),
                           R"(fmax = Pk * b * b / 6 * (3 * a + 2 * b))"};
     }},
    // n loads P (labelled n*P) at spacing c, the first at the free end A, l = n·c
    {"4-3",
     LoadKind::Point,
     {false, false, true},
     Rule::R5,
     [](Beam& beam) { beam.spacedFromA(wholeSpacings(beam.L, beam.c)); },
     R"(RA = 0)",
     R"(RB = N * Pd)",
     [](const Given& g) {
       const auto [L, a, b, c, Pd] = g;
       const float N = wholeSpacings(L, c);
       const double RA = 0.0;
       const double RB = N * Pd;
       return Forces{RA, RB, single(-(N + 1.0) / 2.0) * Pd * L,
                     R"(Mmax = -(N + 1) / 2 * Pd * L(其中N=L\c))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Pk] = g;
       const float N = spacingRatio(L, c);
       return EIDeflection{
           static_cast<float>(single((3.0 * N * N + 4.0 * N + 1.0) / (24.0 * N)) * Pk * pw(L, 3)),
           R"(fmax = (3 * N * N + 4 * N + 1) / (24 * N) * Pk * L ^ 3(其中N=L\c))"};
     }},
    // uniform load q over the whole length
    {"4-4",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.uniform(0, beam.L); },
     R"(RA = 0)",
     R"(RB = qd * L)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * L;
       return Forces{RA, RB, -qd * L * L / 2.0, R"(Mmax = -qd * L * L / 2)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * pw(L, 4) / 8.0), R"(fmax = qk * L ^ 4 / 8)"};
     }},
    // uniform load q over a length c (c/2 each side of its centre), the centre a from the free end
    // A and b from the fixed end B (its start marked d from A)
    {"4-5",
     LoadKind::Spread,
     {true, true, true},
     Rule::R1 | Rule::R2,
     [](Beam& beam) { beam.centred(beam.L - beam.b, beam.c); },
     R"(RA = 0)",
     R"(RB = qd * c)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * c;
       return Forces{RA, RB, -qd * b * c, R"(Mmax = -qd * b * c)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{
           static_cast<float>(qk * c / 24.0 * (12.0 * b * b * L - 4.0 * pw(b, 3) + a * c * c)),
           R"(fmax = qk * c / 24 * (12 * b * b * L - 4 * b ^ 3 + a * c * c))"};
     }},
    // uniform load q over a from the free end A to C; b from C to B unloaded
    {"4-6",
     LoadKind::Spread,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.uniform(0, beam.a); },
     R"(RA = 0)",
     R"(RB = qd * a)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * a;
       return Forces{RA, RB, -qd * a * (L - a / 2.0), "Mmax = -qd * a * (L - a / 2)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{
           static_cast<float>(qk * pw(L, 4) / 24.0 *
                              (3.0 - 4.0 * pw(b, 3) / pw(L, 3) + pw(b, 4) / pw(L, 4))),
           R"(fmax = qk * L ^ 4 / 24 * (3 - 4 * b ^ 3 / L ^ 3 + b ^ 4 / L ^ 4))"};
     }},
    // uniform load q over b from C to the fixed end B; a from A to C unloaded
    {"4-7",
     LoadKind::Spread,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.uniform(beam.L - beam.b, beam.L); },
     R"(RA = 0)",
     R"(RB = qd * b)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * b;
       return Forces{RA, RB, -qd * b * b / 2.0, R"(Mmax = -qd * b * b / 2)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * pw(b, 3) / 24.0 * (4.0 * a + 3.0 * b)),
                           R"(fmax = qk * b ^ 3 / 24 * (4 * a + 3 * b))"};
     }},
    // triangular load from 0 at A and at B to q at mid-length C
    {"4-8",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) {
       beam.rising(0, beam.L / 2);
       beam.falling(beam.L / 2, beam.L);
     },
     R"(RA = 0)",
     R"(RB = qd * L / 2)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * L / 2.0;
       return Forces{RA, RB, -qd * L * L / 4.0, R"(Mmax = -qd * L * L / 4)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(11.0 * qk * pw(L, 4) / 192.0),
                           R"(fmax = 11 * qk * L ^ 4 / 192)"};
     }},
    // trapezoidal load rising over a from A and falling over a to B
    {"4-9",
     LoadKind::Spread,
     {true, false, false},
     Rule::R3,
     [](Beam& beam) { beam.trapezoid(beam.a); },
     R"(RA = 0)",
     R"(RB = qd * (L - a))",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * (L - a);
       return Forces{RA, RB, -qd * L / 2.0 * (L - a), R"(Mmax = -qd * L / 2 * (L - a))"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{
           static_cast<float>(
               qk * pw(L, 4) / 24.0 *
               (3.0 - 4.0 * a / L + 2.0 * pw(a, 2) / pw(L, 2) - pw(a, 3) / pw(L, 3))),
           R"(fmax = qk * L ^ 4 / 24 * (3 - 4 * a / L + 2 * a ^ 2 / L ^ 2 - a ^ 3 / L ^ 3))"};
     }},
    // triangular load from 0 at the free end A to q at the fixed end B
    {"4-10",
     LoadKind::Spread,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.rising(0, beam.L); },
     R"(RA = 0)",
     R"(RB = qd * L / 2)",
     [](const Given& g) {
       const auto [L, a, b, c, qd] = g;
       const double RA = 0.0;
       const double RB = qd * L / 2.0;
       return Forces{RA, RB, -qd * L * L / 6.0, R"(Mmax = -qd * L * L / 6)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, qk] = g;
       return EIDeflection{static_cast<float>(qk * pw(L, 4) / 30.0), R"(fmax = qk * L ^ 4 / 30)"};
     }},
    // moment M at the free end A (moment diagram only)
    {"4-11",
     LoadKind::Moment,
     {false, false, false},
     Rule::None,
     [](Beam& beam) { beam.anticlockwise(0); },
     R"(RA = 0)",
     R"(RB = 0)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double RA = 0.0;
       const double RB = 0.0;
       return Forces{RA, RB, -Md, R"(Mmax = -Md)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Mk] = g;
       return EIDeflection{static_cast<float>(Mk * L * L / 2.0), R"(fmax = Mk * L * L / 2)"};
     }},
    // moment M at C, a from A and b from B (moment diagram only)
    {"4-12",
     LoadKind::Moment,
     {true, true, false},
     Rule::R1,
     [](Beam& beam) { beam.anticlockwise(beam.a); },
     R"(RA = 0)",
     R"(RB = 0)",
     [](const Given& g) {
       const auto [L, a, b, c, Md] = g;
       const double RA = 0.0;
       const double RB = 0.0;
       return Forces{RA, RB, -Md, R"(Mmax = -Md)"};
     },
     [](const Given& g) {
       const auto [L, a, b, c, Mk] = g;
       return EIDeflection{static_cast<float>(Mk * b * (2.0 * a + b) / 2.0),
                           R"(fmax = Mk * b * (2 * a + b) / 2)"};
     }},
}};

}  // namespace

int LoadCase::number() const {
  int n = 0;
  for (const char digit : code.substr(2)) n = 10 * n + (digit - '0');
  return n;
}

std::span<const LoadCase> catalogue() { return kCases; }

std::string caseTitle(const LoadCase& loadCase) {
  return std::string(kIconPrefixes.at(loadCase.family() - 1)) + std::string(loadCase.code);
}

const LoadCase* findCase(std::string_view code) {
  const auto* found = std::ranges::find(kCases, code, &LoadCase::code);
  return found == kCases.end() ? nullptr : found;
}

Support LoadCase::support() const {
  switch (family()) {
    case 1: return Support::Simple;
    case 2: return Support::Propped;
    case 3: return Support::FixedFixed;
    default: return Support::Cantilever;
  }
}

std::optional<Loading> loadingOf(std::string_view code, const Dimensions& dimensions,
                                 const LoadSizes& sizes) {
  const LoadCase* loadCase = findCase(code);
  if (loadCase == nullptr) return std::nullopt;
  Beam beam(loadCase->support(), dimensions, sizes);
  loadCase->loads(beam);
  return beam.laid();
}

float wholeSpacings(double L, double c) {
  const float ratio = spacingRatio(L, c);
  const float whole = std::trunc(ratio);
  const float fraction = ratio - whole;
  return fraction < 0.9F ? whole : whole + 1;
}

float spacingRatio(double L, double c) { return static_cast<float>(L / c); }

std::vector<Rule> brokenRules(const LoadCase& loadCase, double L, double a, double b, double c) {
  constexpr double kTolerance = 1e-9;  // m
  const auto above = [](double x, double limit) { return x > limit + kTolerance; };
  const auto differ = [](double x, double y) { return std::abs(x - y) > kTolerance; };
  const auto applies = [&loadCase](Rule rule) { return (loadCase.rules & rule) != 0; };
  std::vector<Rule> broken;
  if (applies(R1) && (above(a + b, L) || (differ(a + b, L) && a != 0 && b != 0))) {
    broken.push_back(R1);
  }
  if (applies(R2) && (above(c, 2 * b) || above(c, 2 * a))) broken.push_back(R2);
  if (applies(R3) && above(a, L / 2)) broken.push_back(R3);
  if (applies(R4) &&
      (above((a + b) + c, L) || (differ((a + b) + c, L) && a != 0 && b != 0 && c != 0))) {
    broken.push_back(R4);
  }
  if (applies(R5)) {
    const float N = spacingRatio(L, c);
    const float fraction = N - std::trunc(N);
    if (fraction > 0.1F && fraction < 0.9F) broken.push_back(R5);
  }
  if (applies(R6) && above(a + c, L / 2)) broken.push_back(R6);
  return broken;
}

}  // namespace kit::singlebeam
