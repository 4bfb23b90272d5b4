#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kit::joint {

struct RowCount {
  std::string_view name;
  int n;  // rows of two bolts
};

inline constexpr std::array<RowCount, 9> kRowCounts{{
    {" 二 排", 2},
    {" 三 排", 3},
    {" 四 排", 4},
    {" 五 排", 5},
    {" 六 排", 6},
    {" 七 排", 7},
    {" 八 排", 8},
    {" 九 排", 9},
    {" 十 排", 10},
}};

struct BoltSize {
  std::string_view name;
  double grade109;  // kN, pretension
  double grade88;   // kN
};

inline constexpr std::array<BoltSize, 6> kBoltSizes{{
    {" M16", 100, 80},
    {" M20", 155, 125},
    {" M22", 190, 150},
    {" M24", 225, 175},
    {" M27", 290, 230},
    {" M30", 355, 280},
}};

// The spans ef1 to ef13 place the bolt rows. The odd ones run down from the top edge of the plate:
// to the outermost row, on to the flange, then from row to row. The even ones run up from the
// bottom edge alike. The last one in use reaches or crosses the middle.
inline constexpr int kSpanCount = 13;

[[nodiscard]] constexpr int lastSpan(int rows) { return rows + 3; }

// A bolted end-plate joint. Lengths are in mm; lists count as the text they show.
struct Inputs {
  bool Joint_BeamColumn;  // else a splice of two beams or two columns, which has no panel zone
  std::string rowCount;
  std::array<double, kSpanCount> spans;
  double b;   // width of the end plate
  float bs;   // width of a stiffener
  double ew;  // from a bolt to the face of the web
  double ef;  // from a bolt to the face of the flange
  double db;  // depth of the panel zone
  double dc;  // its width
  float tc;   // its thickness
  float tw;   // thickness of the beam's web
  double a;   // bolt pitch where the plate is unstiffened; 0 when it nowhere is
  std::string boltSize;
  bool Joint_Grade109;  // else the bolts are of grade 8.8
  std::string slipFactor;
  bool Joint_Q235;  // else the members are of Q345
  float moment;     // M, kN·m
  double shear;     // V, kN

  // ef1 to ef13, by number. The last is held in single precision.
  [[nodiscard]] double span(int number) const {
    return number == kSpanCount ? static_cast<float>(spans.back()) : spans[number - 1];
  }

  bool operator==(const Inputs&) const = default;
};

struct Names {
  std::string project;
  std::string jointMark;
};

}  // namespace kit::joint
