/*
 * Computes the properties of a welded H-section from its three plates, working in cm throughout.
 * The centroid comes first, as the inertia about x, the moduli and the first moments are all
 * measured from it.
 */
#include "builtup_h/calc/section.h"

#include <algorithm>
#include <cmath>

namespace kit::builtup_h {
namespace {

constexpr double kSteelDensity = 7850;  // kg/m3

double square(double x) { return x * x; }
double cube(double x) { return x * x * x; }

// kg/m of a plate whose area is in cm2.
double plateMass(double area) { return kSteelDensity * 100 * area / 1e6; }

}  // namespace

std::optional<Properties> propertiesOf(const Plates& plates) {
  // cm
  const double h = 0.1 * plates.H;
  const double tw = 0.1 * plates.Tw;
  const double b1 = 0.1 * plates.B1;
  const double t1 = 0.1 * plates.T1;
  const double b2 = 0.1 * plates.B2;
  const double t2 = 0.1 * plates.T2;
  if (std::min({h, tw, b1, t1, b2, t2}) <= 0) return std::nullopt;
  const double hw = h - t1 - t2;

  Properties p{};
  p.CL4 = 2 * h + 2 * (b2 + b1) - 2 * tw;
  p.CL3 = p.CL4 - b1;
  p.Aw = hw * tw;
  p.A = p.Aw + (t1 * b1 + t2 * b2);
  // From cm2 to mm2 to m2, then times the density: 40 cm2 gives 31.4 kg/m.
  p.M = kSteelDensity * (100 * p.A) / 1e6;
  p.Gw = plateMass(p.Aw);
  p.Gu = plateMass(t1 * b1);
  p.Gd = plateMass(t2 * b2);

  // Moments of the three plates about the bottom face, divided by the whole area.
  p.y0 = (t1 * b1 * (h - t1 / 2) + b2 * square(t2) / 2 + hw * tw * (hw / 2 + t2)) / p.A;
  const double y0 = p.y0;
  p.Ix = b1 * cube(t1) / 12 + b1 * t1 * square(h - y0 - t1 / 2) +  // top flange
         b2 * cube(t2) / 12 + b2 * t2 * square(y0 - t2 / 2) +      // bottom flange
         tw * cube(hw) / 12 + tw * hw * square(hw / 2 + t2 - y0);  // web
  // Each plate is taken as centred on the web's axis, so no offset terms are needed.
  p.Iy = t1 * cube(b1) / 12 + t2 * cube(b2) / 12 + hw * cube(tw) / 12;

  p.Wxmin = std::min(p.Ix / y0, p.Ix / (h - y0));
  p.Wymin = std::min(2 * p.Iy / b2, 2 * p.Iy / b1);
  p.Rx = std::sqrt(p.Ix / p.A);
  p.Ry = std::sqrt(p.Iy / p.A);
  // The absolute value covers an axis inside a flange, where the distance to the junction turns
  // negative.
  p.Wx1 = std::abs(p.Ix / (h - y0 - t1));
  p.Wx2 = std::abs(p.Ix / (y0 - t2));

  p.S1 = t1 * b1 * (h - y0 - 0.5 * t1);
  p.S2 = t2 * b2 * (y0 - 0.5 * t2);
  if (t1 > h - y0) {  // the x axis lies in the top flange
    p.S = 0.5 * b1 * square(h - y0);
  } else if (t2 > y0) {  // in the bottom flange
    p.S = 0.5 * b2 * square(y0);
  } else {
    // For 300 x 150 x 6 x 8 mm, y0 is 15 cm and S is 60.492 + 175.2 = 235.692 cm3.
    p.S = 0.5 * tw * square(y0 - t2) + p.S2;
  }
  return p;
}

}  // namespace kit::builtup_h
