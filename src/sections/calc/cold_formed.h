// Cold-formed sections of wall t with square corners: the lipped C and the Z with lips at 45°.
#pragma once

#include <array>
#include <string>

namespace kit::sections {

struct ColdFormedInputs {
  double h = 0;  // mm, height
  double b = 0;  // mm, flange
  double c = 0;  // mm, lip
  double t = 0;  // mm, wall
};

struct LippedC {
  double h = 0, b = 0, c = 0, t = 0;  // mm, as used: b grows by 5 % where it equals x0
  double A = 0, g = 0;                // cm2, kg/m
  double x0 = 0;                      // cm, from the back of the web to the y axis
  double Ix = 0, Wx = 0, ix = 0;      // cm4, cm3, cm
  double Iy = 0, iy = 0;              // cm4, cm
  double Wymax = 0, Wymin = 0;        // cm3, at the web and at the lips
};

[[nodiscard]] LippedC lippedC(const ColdFormedInputs& in);

struct ZSection {
  double h = 0, b = 0, c = 0, t = 0;  // mm
  double A = 0, g = 0;                // cm2, kg/m
  double theta = 0;                   // degrees, from x1 to the principal x
  // About x1 and y1, parallel to the flanges and to the web.
  double Ix1 = 0, ix1 = 0, Wx1_1 = 0, Iy1 = 0, iy1 = 0, Wy1_1 = 0;
  // About the principal axes.
  double Ix = 0, ix = 0, Wx1 = 0, Wx2 = 0, Iy = 0, iy = 0, Wy1 = 0;
  float Wy2 = 0;
};

[[nodiscard]] ZSection zSection(const ColdFormedInputs& in);

// In the order of the window's value labels: h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A,
// g.
[[nodiscard]] std::array<std::string, 14> lippedCTexts(const LippedC& section);
// h, b, c, t, A, g, θ; Ix1, ix1, Wx1, Iy1, iy1, Wy1 about x1 and y1; Ix, ix, Wx1, Wx2, Iy, iy, Wy1,
// Wy2 about the principal axes.
[[nodiscard]] std::array<std::string, 21> zTexts(const ZSection& section);

}  // namespace kit::sections
