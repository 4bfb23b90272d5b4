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

// The texts the window shows.
struct RectangularTubeTexts {
  std::string Ix, Wx, ix, Iy, Wy, iy, A, g, Sx, Sy, surface;
};
[[nodiscard]] RectangularTubeTexts rectangularTubeTexts(const RectangularTube& s);

struct CircularInputs {
  double D = 0;  // mm, outer diameter
  double t = 0;  // mm, wall
};

// A solid bar is a tube whose wall reaches the centre.
[[nodiscard]] constexpr CircularInputs solidBar(double D) { return {D, D / 2}; }

struct Circular {
  double A = 0, g = 0, Ix = 0, ix = 0, Ip = 0;  // cm2, kg/m, cm4, cm, cm4
  float Wt = 0;                                 // cm3, torsion
  float surface = 0;                            // m2/m
};

[[nodiscard]] Circular circular(const CircularInputs& in);

// The texts the window shows.
struct CircularTexts {
  std::string Ix, ix, Ip, Wt, A, g, surface;
};
[[nodiscard]] CircularTexts circularTexts(const Circular& section);

}  // namespace kit::sections
