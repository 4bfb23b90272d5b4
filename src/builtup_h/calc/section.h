// Properties of a welded H-section whose flanges may differ. Index 1 is the top, 2 the bottom.
#pragma once

#include <optional>

#include "checks/message.h"

namespace kit::builtup_h {

// mm
struct Plates {
  double H;
  double Tw;
  double B1, T1;
  double B2, T2;
};

struct Properties {
  double y0;            // cm, of the centroid above the bottom face
  double A, Aw;         // cm2, of the section and of its web
  double M;             // kg/m
  double Gw, Gu, Gd;    // kg/m, of the web, the top flange and the bottom flange
  double CL4, CL3;      // cm, perimeter with and without the top face
  double Ix, Iy;        // cm4
  double Wxmin, Wymin;  // cm3, at the fibre farthest from each axis
  double Wx1, Wx2;      // cm3, where the web meets each flange
  double Rx, Ry;        // cm
  double S;             // cm3, first moment of all that lies on one side of the x axis
  double S1, S2;        // cm3, first moment of each flange about the x axis
};

// Nothing unless every dimension is above zero. A single property may still not be finite, as the
// modulus of a junction that lies on the x axis.
[[nodiscard]] std::optional<Properties> propertiesOf(const Plates& plates);

[[nodiscard]] inline Message badPlates() {
  return {"截面参数不能为负数和零", Icon::Critical, "错误"};
}

}  // namespace kit::builtup_h
