// The sizes that the size tables show, in mm. Nothing here feeds a calculation.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace kit::size_tables {

// Square tubes have a == b.
struct RectangularTube {
  double a;                   // mm, the longer side
  double b;                   // mm
  std::vector<double> walls;  // t, mm
};

struct RoundTube {
  double d;                      // outer diameter, mm
  std::vector<double> seamless;  // walls t, mm
  std::vector<double> welded;    // walls t, mm; none listed for some diameters
};

// High-frequency welded thin-walled H.
struct WeldedH {
  int number;
  double h;   // mm
  double b;   // mm
  double tw;  // mm
  double tf;  // mm
};

enum class Mark { None, Uncommon, NotProduced };  // "#" and "*" in the tables

// A hot-rolled H, or a T split from one (then h is the height of the T).
struct RolledSection {
  std::string_view series;  // "HW", "HM", "HN", "HP"; "TW", "TM", "TN"
  std::string_view model;   // height × width, as "400×400"
  double h;                 // mm
  double b;                 // mm
  double t1;                // web, mm
  double t2;                // flange, mm
  double r;                 // root radius, mm
  Mark mark;
};

[[nodiscard]] const std::vector<RectangularTube>& rectangularTubes();
[[nodiscard]] const std::vector<RoundTube>& roundTubes();
[[nodiscard]] const std::vector<WeldedH>& highFrequencyWeldedH();
[[nodiscard]] const std::vector<RolledSection>& hotRolledH();
[[nodiscard]] const std::vector<RolledSection>& splitT();

// How a paged table spreads over its three pages.
template <typename Row>
using Pages = std::array<std::vector<Row>, 3>;
// D up to 83, up to 146 and beyond.
[[nodiscard]] Pages<RoundTube> roundTubePages();
// HW, HM and HN up to the model 300×150; the rest of HN and HP; the split T of all three series.
[[nodiscard]] Pages<RolledSection> rolledSectionPages();

// b / tf of a flange outstand, b = (B - tw) / 2.
[[nodiscard]] double flangeOutstandRatio(const WeldedH& section);

// Against the limit 15 √(235 / fy) of a flange outstand: 15 for Q235, 12.4 for Q345.
enum class Outstand { Within, BeyondQ345, BeyondQ235AndQ345 };
[[nodiscard]] Outstand outstandOf(const WeldedH& section);

}  // namespace kit::size_tables
