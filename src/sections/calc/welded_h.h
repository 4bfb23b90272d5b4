// The welded H: a plate girder of a top flange b1 × t1, a web tw and a bottom flange b2 × t2.
#pragma once

#include <string>

namespace kit::sections {

struct WeldedHInputs {
  double h = 0;   // mm, overall
  double b1 = 0;  // mm, top flange
  double b2 = 0;  // mm, bottom flange
  double tw = 0;  // mm
  double t1 = 0;  // mm, top flange
  double t2 = 0;  // mm, bottom flange
};

struct WeldedH {
  double A = 0;       // cm2
  double g = 0;       // kg/m
  double Ix = 0;      // cm4
  double Iy = 0;      // cm4
  double Wxmax = 0;   // cm3, the larger of the two extreme fibres
  double Wxmin = 0;   // cm3
  double Wy = 0;      // cm3
  double ix = 0;      // cm
  double iy = 0;      // cm
  double Sxmax = 0;   // cm3, half section
  float Sxmin = 0;    // cm3
  float surface = 0;  // m2/m, already cut to 2 decimals
};

[[nodiscard]] WeldedH weldedH(const WeldedHInputs& in);

// The texts the window shows; a symmetric section has no second modulus or first moment.
struct WeldedHTexts {
  std::string A, g, Ix, Iy, Wxmax, Wxmin, Wy, ix, iy, Sxmax, surface, Sxmin;
};
[[nodiscard]] WeldedHTexts weldedHTexts(const WeldedH& section, bool symmetric);

// The smaller modulus and first moment as the unsymmetric form shows them on switching to it.
[[nodiscard]] std::string wxminText(const WeldedH& section);
[[nodiscard]] std::string sxminText(const WeldedH& section);

}  // namespace kit::sections
