// The rectangular tube, and the circular tube or solid bar.
#pragma once

#include <string>

namespace kit::sections {

struct RectangularTubeInputs {
  double b1 = 0;  // mm, outer height, along y
  double b2 = 0;  // mm, outer width
  float t = 0;    // mm, wall, all round
};

struct RectangularTube {
  double Ix = 0, Wx = 0, ix = 0, Sx = 0;  // cm4, cm3, cm, cm3
  double Iy = 0, Wy = 0, iy = 0;          // cm4, cm3, cm
  float Sy = 0;                           // cm3
  double A = 0, g = 0;                    // cm2, kg/m
  float surface = 0;                      // m2/m, corners square
};

[[nodiscard]] RectangularTube rectangularTube(const RectangularTubeInputs& in);

// Label26, Label27, Label28, Label30, Label31, Label32, Label33, Label34, Label109, Label110,
// Label116.
struct RectangularTubeTexts {
  std::string Ix, Wx, ix, Iy, Wy, iy, A, g, Sx, Sy, surface;
};
[[nodiscard]] RectangularTubeTexts rectangularTubeTexts(const RectangularTube& s);

struct CircularInputs {
  double D = 0;  // mm, outer diameter
  double t = 0;  // mm, wall; a solid bar is a tube of wall D/2
};

struct Circular {
  double A = 0, g = 0, Ix = 0, ix = 0, Ip = 0;  // cm2, kg/m, cm4, cm, cm4
  float Wt = 0;                                 // cm3, torsion
  float surface = 0;                            // m2/m
};

[[nodiscard]] Circular circular(const CircularInputs& in);

// Label174, Label175, Label94, Label95, Label168, Label169, Label111.
struct CircularTexts {
  std::string Ix, ix, Ip, Wt, A, g, surface;
};
[[nodiscard]] CircularTexts circularTexts(const Circular& section);

}  // namespace kit::sections
