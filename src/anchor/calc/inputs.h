#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kit::anchor {

struct BoltSize {
  std::string_view name;
  double q235;  // kN, tension capacity of one bolt
  double q345;  // kN
};

inline constexpr std::array<BoltSize, 6> kBoltSizes{{
    {"M20", 34.3, 44.1},
    {"M24", 49.4, 63.5},
    {"M30", 78.5, 100.9},
    {"M36", 114.3, 147.0},
    {"M42", 156.9, 201.8},
    {"M48", 206.2, 265.1},
}};

struct BoltCount {
  std::string_view name;
  int n;  // bolts in the row on each side
};

inline constexpr std::array<BoltCount, 3> kBoltCounts{
    {{" 2 颗 ", 2}, {" 3 颗 ", 3}, {" 4 颗 ", 4}}};
inline constexpr std::string_view kInitialBoltCount = " 2 颗";

struct ConcreteGrade {
  std::string_view name;
  double fcc;  // N/mm2, fc of GB 50010-2002
};

inline constexpr std::array<ConcreteGrade, 6> kConcreteGrades{
    {{"C15", 7.2}, {"C20", 9.6}, {"C25", 11.9}, {"C30", 14.3}, {"C35", 16.7}, {"C40", 19.1}}};

// A rigid column base. Lists count as the text they show.
struct Inputs {
  double moment;     // M, kN·m
  double axial;      // N, kN, compression positive
  double length;     // L, mm, of the plate in the plane of the moment
  double width;      // B, mm
  double boltDepth;  // d, mm, from the compressed edge to the bolts in tension
  std::string concrete;
  std::string boltSize;
  std::string boltCount;
  bool q345;  // else the bolts are of Q235

  bool operator==(const Inputs&) const = default;
};

struct Names {
  std::string project;
  std::string boltMark;
};

[[nodiscard]] inline std::string steelGrade(const Inputs& inputs) {
  return inputs.q345 ? "Q345" : "Q235";
}

}  // namespace kit::anchor
