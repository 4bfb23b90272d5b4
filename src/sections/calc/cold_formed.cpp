/*
 * Computes area, weight and bending properties of two cold-formed sections from millimetre inputs
 * and turns the results into label texts. Each section is summed from straight strips, with their
 * own inertia plus area times squared distance, less the corners where strips overlap. Divisions
 * by 100 and 10000 take mm2 to cm2 and mm4 to cm4. The Z is first worked out about axes along its
 * web and flanges, then turned to its principal axes.
 */
#include "sections/calc/cold_formed.h"

#include <cmath>

#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::sections {
namespace {

double cube(double x) { return x * x * x; }
double square(double x) { return x * x; }

constexpr double kCos45 = 0.7071;
constexpr double kPi = 3.1415927;

}  // namespace

LippedC lippedC(const ColdFormedInputs& in) {
  LippedC s{.h = in.h, .b = in.b, .c = in.c, .t = in.t};
  // The names bind by position, so the field order of ColdFormedInputs matters here. They keep the
  // raw inputs even where s.h or s.b is altered below.
  const auto [h, b, c, t] = in;
  // Five strips less the four corner squares that two strips share.
  double A = ((h + 2 * b + 2 * c) * t - 4 * t * t) / 100;
  // Taken before Zero_Guard, so the weight rests on the plain area: h 100, b 50, c 20 and t 2 give
  // 464 mm2, 4.64 cm2 and 3.64 kg/m.
  s.g = 0.785 * A;
  A = Zero_Guard(A, Eps5);
  double x0 =
      (2 * c * t * (b - t / 2) + b * b * t + (h / 2) * t * t - 2 * t * t * (b - t / 2) - cube(t)) /
      (100 * A);  // mm
  s.Ix = (t * cube(h) / 12 + t * cube(c) / 6 + (c / 2) * t * square(h - c) + b * cube(t) / 6 +
          (b / 2) * t * square(h - t) - square(square(t)) / 3 - t * t * square(h - t)) /
         10000;
  s.ix = std::sqrt(s.Ix / A);
  s.h = Zero_Guard(h, Eps5);
  // Ix over half the height; the 20 joins that 2 with the 10 that takes mm to cm.
  s.Wx = 20 * s.Ix / s.h;
  s.Iy = (h * cube(t) / 12 + h * t * square(x0 - t / 2) + t * cube(b) / 6 +
          2 * b * t * square(b / 2 - x0) + c * cube(t) / 6 + 2 * c * t * square((b - x0) - t / 2) -
          square(square(t)) / 3 - 2 * t * t * square(x0 - t / 2) -
          2 * t * t * square((b - x0) - t / 2)) /
         10000;
  s.iy = std::sqrt(s.Iy / A);
  x0 = Zero_Guard(x0, Eps5);
  s.Wymax = (s.Iy / x0) * 10;
  // Avoids a zero divisor in Wymin: with both at 40, b becomes 42 and the distance 2.
  if (s.b == x0) s.b = 1.05 * s.b;
  s.Wymin = (s.Iy / (s.b - x0)) * 10;
  s.x0 = x0 / 10;
  s.A = A;
  return s;
}

ZSection zSection(const ColdFormedInputs& in) {
  ZSection s{.h = in.h, .b = in.b, .c = in.c, .t = in.t};
  const auto [h, b, c, t] = in;
  const double e = (b - t / 2) + (c / 2 - t / 2) * kCos45;  // lip centre from the web, mm
  // The 2.828 is two full corner squares at the web plus 0.828 for the two lip corners, which the
  // inertias below deduct separately.
  s.A = ((h + 2 * b + 2 * c) * t - 2.828 * t * t) / 100;
  s.g = 0.785 * s.A;
  s.Ix1 =
      (t * cube(h) / 12 + b * cube(t) / 6 + 2 * b * t * square(h / 2 - t / 2) + t * cube(c) / 12 +
       c * cube(t) / 12 + 2 * c * t * square(h / 2 - (c / 2 + t / 2) * kCos45) -
       2 * (square(square(t)) / 12 + t * t * square(h / 2 - t / 2)) -
       0.828 * t * t * square(h / 2 - t / 2)) /
      10000;
  s.Iy1 =
      (h * cube(t) / 12 + t * cube(b) / 6 + 2 * b * t * square(b / 2 - t / 2) + t * cube(c) / 12 +
       c * cube(t) / 12 + 2 * c * t * e * e - square(square(t)) / 6 - 0.828 * t * t * e * e) /
      10000;
  float Ixy =
      static_cast<float>((b - t) * t * (h - t) / 2 * b + c * t * (h - (c + t) * kCos45) * e);
  Ixy = Ixy / 10000.0F;
  const float twiceIxy = -2.0F * Ixy;
  // With Ix1 70, Iy1 20 and Ixy 25 the quotient is -1 and theta 22.5 degrees; atan keeps theta
  // within 45 either way.
  s.theta = -(std::atan(twiceIxy / (s.Ix1 - s.Iy1)) * 0.5 * 180 / kPi);

  s.Wx1_1 = 20 * s.Ix1 / h;
  // The extreme fibre about y1 is the outer corner of a lip.
  s.Wy1_1 = 10 * s.Iy1 / (b - t / 2 + kCos45 * c);
  s.ix1 = std::sqrt(s.Ix1 / s.A);
  s.iy1 = std::sqrt(s.Iy1 / s.A);

  // The same numbers give R 35.36, so Ix is 80.36 and Iy 9.64; their sum stays 90.
  const double R = 0.5 * std::sqrt(square(s.Ix1 - s.Iy1) + 4 * square(Ixy));
  s.Ix = 0.5 * (s.Ix1 + s.Iy1) + R;
  s.Iy = 0.5 * (s.Ix1 + s.Iy1) - R;
  s.ix = std::sqrt(s.Ix / s.A);
  s.iy = std::sqrt(s.Iy / s.A);

  // Distances of the corner points from the principal axes, mm.
  const double phi = s.theta * kPi / 180;
  const double cosPhi = std::cos(phi);
  const double sinPhi = std::sin(phi);
  const double d1 = (h / 2) * cosPhi - (t / 2) * sinPhi;
  const auto d2 = static_cast<float>((h / 2) * cosPhi - (t / 2) * sinPhi + b * sinPhi);
  const double d3 = (h / 2) * sinPhi + (t / 2) * cosPhi;
  const double d4 = b * cosPhi - (h / 2) * sinPhi + (t / 2) * cosPhi;
  s.Wx1 = 10 * s.Ix / d1;
  s.Wx2 = 10 * s.Ix / d2;
  s.Wy1 = 10 * s.Iy / d3;
  s.Wy2 = static_cast<float>(10 * s.Iy / d4);
  return s;
}

std::array<std::string, 14> lippedCTexts(const LippedC& s) {
  std::array<std::string, 14> texts;
  const std::array values{s.h,  s.b,     s.c,     s.t,  s.Ix, s.Wx, s.ix,
                          s.Iy, s.Wymax, s.Wymin, s.iy, s.x0, s.A,  s.g};
  for (std::size_t i = 0; i < values.size(); ++i) texts[i] = Num_SignText(Trunc_2(values[i]));
  return texts;
}

std::array<std::string, 21> zTexts(const ZSection& s) {
  std::array<std::string, 21> texts;
  const std::array values{s.h,   s.b,   s.c,     s.t,  s.A,  s.g,   s.theta, s.Ix1, s.ix1, s.Wx1_1,
                          s.Iy1, s.iy1, s.Wy1_1, s.Ix, s.ix, s.Wx1, s.Wx2,   s.Iy,  s.iy,  s.Wy1};
  for (std::size_t i = 0; i < values.size(); ++i) texts[i] = Num_SignText(Trunc_3(values[i]));
  // Wy2 is a float and cannot join the array of doubles, whose 20 values fill places 0 to 19.
  texts[20] = Num_SignText(static_cast<float>(Trunc_3(s.Wy2)));
  return texts;
}

}  // namespace kit::sections
