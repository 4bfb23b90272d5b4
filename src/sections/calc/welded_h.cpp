/*
 * Computes the properties of an H built up from three rectangles and turns them into display
 * texts. The centroid is found first, because the moment of inertia, the first moments and both
 * fibre moduli are measured from it. Each pair of moduli and first moments is then sorted into a
 * larger and a smaller value, so the result no longer tells which belongs to the top.
 */
#include "sections/calc/welded_h.h"

#include <cmath>

#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::sections {
namespace {

double cube(double x) { return x * x * x; }
double square(double x) { return x * x; }
std::string cut2(double value) { return Num_Text(Trunc_2(value)); }

}  // namespace

WeldedH weldedH(const WeldedHInputs& in) {
  const auto [h, inB1, inB2, tw, t1, t2] = in;
  const double hw = h - t1 - t2;  // web height
  WeldedH out;
  double A = (inB1 * t1 + inB2 * t2 + hw * tw) / 100;

  // Depth of the centroid below the top edge, held in single precision as the tables were made.
  float moment =
      static_cast<float>(inB1 * t1 * t1 / 2 + inB2 * t2 * (h - t2 / 2) + hw * tw * (t1 + hw / 2));
  moment = moment / 1000.0F;  // cm3
  A = Zero_Guard(A, Eps5);
  // For h 400, flanges 200 × 8 and web 6, the moment is 1100.8 cm3 and A 55.04 cm2, so yc is 200
  // mm, the middle.
  float yc = static_cast<float>((moment / A) * 10);  // mm
  out.A = A;
  out.g = 0.785 * A;

  // Each rectangle's own inertia plus its area times the squared distance from its centre to yc.
  out.Ix = (inB1 * cube(t1) / 12 + inB2 * cube(t2) / 12 + tw * cube(hw) / 12 +
            inB1 * t1 * square(yc - t1 / 2) + inB2 * t2 * square((h - yc) - t2 / 2) +
            tw * hw * square((t1 + hw / 2) - yc)) /
           10000;
  out.Iy = (t1 * cube(inB1) / 12 + t2 * cube(inB2) / 12 + hw * cube(tw) / 12) / 10000;
  // First moments of the parts above and below the centroid; equal but for rounding.
  const double S1 = (inB1 * t1 * (yc - t1 / 2) + square(yc - t1) * tw / 2) / 1000;
  const double S2 = (inB2 * t2 * ((h - yc) - t2 / 2) + square((h - yc) - t2) * tw / 2) / 1000;

  // Replaced only now, just before the division, so Ix and the first moments use the computed
  // depth.
  if (yc == 0) yc = static_cast<float>(Eps4);
  const double W1 = (out.Ix / yc) * 10;        // top fibre
  const double W2 = (out.Ix / (h - yc)) * 10;  // bottom fibre
  const double b1 = Zero_Guard(inB1, Eps5);
  const double b2 = Zero_Guard(inB2, Eps5);
  // The wider flange holds the extreme fibre about the vertical axis; half its width in cm is b /
  // 20.
  out.Wy = b1 < b2 ? 20 * out.Iy / b2 : 20 * out.Iy / b1;
  out.ix = std::sqrt(out.Ix / A);
  out.iy = std::sqrt(out.Iy / A);
  out.Wxmax = W1 > W2 ? W1 : W2;
  out.Wxmin = W1 > W2 ? W2 : W1;
  out.Sxmax = S1 > S2 ? S1 : S2;
  out.Sxmin = static_cast<float>(S1 > S2 ? S2 : S1);

  // The outer perimeter, mm, then m cut to 2 decimals.
  const auto perimeter = static_cast<float>(2 * b1 - tw + 2 * b2 - tw + 2 * t1 + 2 * t2 + 2 * hw);
  // The same section has a perimeter of 1588 mm, which gives 1.58 and not 1.59.
  out.surface = static_cast<float>(std::trunc(perimeter / 1000.0 * 100) / 100);
  return out;
}

std::string wxminText(const WeldedH& section) { return cut2(section.Wxmin); }
std::string sxminText(const WeldedH& section) {
  return Num_Text(static_cast<float>(Trunc_2(section.Sxmin)));
}

WeldedHTexts weldedHTexts(const WeldedH& s, bool symmetric) {
  // Stands in for the values that a symmetric section does not show separately.
  constexpr std::string_view kNone = "---";
  return {.A = cut2(s.A),
          .g = cut2(s.g),
          .Ix = cut2(s.Ix),
          .Iy = cut2(s.Iy),
          .Wxmax = cut2(s.Wxmax),
          .Wxmin = symmetric ? std::string(kNone) : wxminText(s),
          .Wy = cut2(s.Wy),
          .ix = cut2(s.ix),
          .iy = cut2(s.iy),
          .Sxmax = cut2(s.Sxmax),
          .surface = Num_Text(s.surface),
          .Sxmin = symmetric ? std::string(kNone) : sxminText(s)};
}

}  // namespace kit::sections
