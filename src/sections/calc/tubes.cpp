/*
 * Computes the section properties of rectangular and circular tubes from sizes in mm and turns
 * them into display texts. Both calculations subtract the hole from the outer outline, convert to
 * cm units, and guard the area before dividing by it for the radii of gyration. The rectangular
 * values stay unrounded until their texts are made, whereas the circular ones are rounded or cut
 * on the way, so later values build on rounded ones.
 */
#include "sections/calc/tubes.h"

#include <cmath>

#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::sections {
namespace {

double cube(double x) { return x * x * x; }
double square(double x) { return x * x; }
std::string rounded2(double value) { return Num_Text(Round_2(value)); }

constexpr double kPi = 3.1415926;

}  // namespace

RectangularTube rectangularTube(const RectangularTubeInputs& in) {
  const auto [b1, b2, t] = in;
  const float d = 2 * t;  // both walls
  RectangularTube out;
  out.Ix = (b2 * cube(b1) / 12 - (b2 - d) * cube(b1 - d) / 12) / 10000;
  // Half the height in cm is b1 / 20, hence the factor 20.
  out.Wx = 20 * out.Ix / b1;
  double A = (b1 * b2 - (b2 - d) * (b1 - d)) / 100;
  out.g = 0.785 * A;
  out.surface = static_cast<float>(2 * (b2 + b1) / 1000);
  // A wall thicker than half a side turns the hole inside out.
  if (out.Ix < 0) out.Ix = 0;
  // Guarded after g is taken, so the weight comes from the computed area and not from the guard's
  // substitute.
  A = NonPos_Guard(A, Eps5);
  out.ix = std::sqrt(out.Ix / A);
  // One wall across the width and the two side walls down to the axis.
  out.Sx = (square(b1 / 2 - t) * t + b2 * t * (b1 - t) / 2) / 1000;
  out.Iy = (b1 * cube(b2) / 12 - (b1 - d) * cube(b2 - d) / 12) / 10000;
  out.Wy = 20 * out.Iy / b2;
  if (out.Iy < 0) out.Iy = 0;
  out.iy = std::sqrt(out.Iy / A);
  // With b1 200, b2 100 and t 5: 45² · 5 + 200 · 5 · 95 / 2 = 57625 mm3, so 57.625 cm3.
  out.Sy = static_cast<float>((square(b2 / 2 - t) * t + b1 * t * (b2 - t) / 2) / 1000);
  out.A = A;
  return out;
}

RectangularTubeTexts rectangularTubeTexts(const RectangularTube& s) {
  // Positional, so the order must match the members of RectangularTubeTexts.
  return {rounded2(s.Ix), rounded2(s.Wx), rounded2(s.ix),     rounded2(s.Iy),
          rounded2(s.Wy), rounded2(s.iy), rounded2(s.A),      rounded2(s.g),
          rounded2(s.Sx), rounded2(s.Sy), rounded2(s.surface)};
}

Circular circular(const CircularInputs& in) {
  const auto [inD, t] = in;
  const double hole = inD - 2 * t;
  Circular out;
  double A = Round_3((kPi / 4) * (inD * inD - hole * hole) / 100);
  out.g = Round_3(0.785 * A);
  out.surface = static_cast<float>(Round_3(static_cast<float>(kPi * inD / 1000)));
  double Ix = Round_3((kPi / 64) * (square(square(inD)) - square(square(hole))) / 10000);
  A = NonPos_Guard(A, Eps4);
  if (Ix < 0) Ix = 0;
  out.ix = Trunc_3(std::sqrt(Ix / A));
  out.Ip = Trunc_3(2 * Ix);
  const double D = NonPos_Guard(inD, Eps4);
  // Ip over the radius, 2 · Ix / (D / 2); the 10 turns the mm of D into cm.
  const auto Wt = static_cast<float>((4 * Ix / D) * 10);
  out.Wt = static_cast<float>(Trunc_3(Wt));
  out.A = A;
  out.Ix = Ix;
  return out;
}

CircularTexts circularTexts(const Circular& s) {
  // An area of Eps4 is the guard's, not the section's.
  return {Num_SignText(s.Ix),
          Num_SignText(s.ix),
          Num_SignText(s.Ip),
          Num_SignText(s.Wt),
          s.A == Eps4 ? "0" : Num_SignText(s.A),
          Num_SignText(s.g),
          Num_SignText(s.surface)};
}

}  // namespace kit::sections
