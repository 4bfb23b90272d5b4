#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace kit::foundation {

struct ConcreteGrade {
  std::string_view name;
  double ft;  // N/mm2, design tensile strength
};

// GB 50010-2002, which gives no strength for C10.
inline constexpr std::array<ConcreteGrade, 4> kConcreteGrades{
    {{"C15", 0.91}, {"C20", 1.10}, {"C25", 1.27}, {"C30", 1.43}}};

struct BarGrade {
  std::string_view name;
  float fy;  // N/mm2
};

// GB 50010-2002: HPB235 and HRB335.
inline constexpr std::array<BarGrade, 2> kBarGrades{{{" I 级", 210}, {" II级", 300}}};

struct DirectCapacity {
  double f;  // kPa
};

// A characteristic bearing capacity, to be corrected for the width and depth of the base.
struct CorrectedCapacity {
  float fk;      // kPa
  double gamma;  // kN/m3, of the soil below the base
  double etaB;
  float etaD;
};

using Capacity = std::variant<DirectCapacity, CorrectedCapacity>;

// An isolated pad footing, loaded at the column top in the plane of its length.
struct Inputs {
  double columnLength;  // ac, mm, along L
  double columnWidth;   // bc, mm
  float embedment;      // d, m
  double length;        // L, m
  double width;         // B, m
  float typedDepth;     // h0, mm; 0, or an empty box, takes the depth that punching needs
  double axial;         // N, kN, compression positive
  double moment;        // Mx, kN·m
  double shear;         // Vx, kN, positive where it adds to Mx at the base
  Capacity capacity;
  float gammaM;  // kN/m3, of the soil above the base and of the footing itself
  std::string concrete;
  std::string bars;
};

}  // namespace kit::foundation
