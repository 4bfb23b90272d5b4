// The built-in section tables. Their values are the tables' own and are shown as they stand, never
// recomputed, so a row keeps the digits it was printed with.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kit::sections {

// Hot-rolled I-beam: t is the flange at (b - d) / 4 from its tip, R the root radius.
struct IBeamRow {
  std::string_view name;
  double h, b, d, t, R;  // mm
  double A, g;           // cm2, kg/m
  double Ix, Wx, ix;     // cm4, cm3, cm
  double IxSx, Sx;       // cm, cm3 of the half section
  double Iy, Wy;         // cm4, cm3
  float iy;              // cm
};

// Hot-rolled channel: Iy1 about the back of the web, z0 from there to the y axis.
struct ChannelRow {
  std::string_view name;
  double h, b, d, t, R;    // mm
  double A, g;             // cm2, kg/m
  double Ix, Wx, Sx, ix;   // cm4, cm3, cm3, cm
  double Iy, Wy, iy, Iy1;  // cm4, cm3, cm, cm4
  float z0;                // cm
};

struct LippedCRow {
  std::string_view name;
  double h, b, c, t;            // mm
  double A, g;                  // cm2, kg/m
  double Ix, Wx, ix;            // cm4, cm3, cm
  double Iy, Wymax, Wymin, iy;  // cm4, cm3, cm3, cm
  double x0;                    // cm, from the back of the web
};

struct ZRow {
  std::string_view name;
  double h, b, c, t;                        // mm
  double A, g, theta;                       // cm2, kg/m, degrees
  double Ix1, Wx1_1, ix1, Iy1, Wy1_1, iy1;  // about x1 and y1
  double Ix, Wx1, Wx2, ix, Iy, Wy1;         // about the principal axes
  float Wy2;
  double iy;
};

// The list names the size on the first row of a group and only the thickness after it.
struct EqualAngleRow {
  std::string_view name;
  double R, z0;             // mm
  double A, g;              // cm2, kg/m
  double Ix, Wxmax, Wxmin;  // cm4, cm3 at the back and at the tip
  double ix, ix0;           // cm
  float iy0;                // cm, the least
};

// The long leg horizontal: Ix is the smaller moment of inertia.
struct UnequalAngleRow {
  std::string_view name;
  double R, zx, zy;  // mm
  double A, g;       // cm2, kg/m
  double Ix;         // cm4
  float Iy;          // cm4
  double ix, iy;     // cm
  float iy0;         // cm, the least
};

// tan α of the axis of the least moment, turned by α from x toward the long leg's tip below it,
// from the row's own Ix, Iy and least radius iy0. With I0 = A·iy0² and the principal moments I0 and
// I1, Ix − I0 = (I1 − I0)·sin²α and Iy − I0 = (I1 − I0)·cos²α. None where the row's values admit
// no such axis.
[[nodiscard]] std::optional<double> leastAxisTan(const UnequalAngleRow& row);

extern const std::array<IBeamRow, 34> kIBeams;
extern const std::array<ChannelRow, 30> kChannels;
extern const std::array<LippedCRow, 22> kLippedCs;
extern const std::array<ZRow, 18> kZSections;
extern const std::array<EqualAngleRow, 82> kEqualAngles;
extern const std::array<UnequalAngleRow, 65> kUnequalAngles;

// Each in the order of its frame's value labels: h, b, d, t, R, Ix, Wx, ix, Ix/Sx, Sx, Iy, Wy, iy,
// A, g. An I-beam's values carry a sign position (" 200"), a channel's none.
[[nodiscard]] std::array<std::string, 15> rowTexts(const IBeamRow& row);
// h, b, d, t, R, Ix, Wx, ix, Sx, Iy, Wy, iy, A, g, Iy1, z0.
[[nodiscard]] std::array<std::string, 16> rowTexts(const ChannelRow& row);
// h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, g.
[[nodiscard]] std::array<std::string, 14> rowTexts(const LippedCRow& row);
// h, b, c, t, A, g, θ, Ix1, ix1, Wx1, Iy1, iy1, Wy1, Ix, ix, Wx1, Wx2, Iy, iy, Wy1, Wy2.
[[nodiscard]] std::array<std::string, 21> rowTexts(const ZRow& row);
// R, z0, Ix, Wxmax, Wxmin, ix, ix0, iy0, A, g.
[[nodiscard]] std::array<std::string, 10> rowTexts(const EqualAngleRow& row);
// R, zx, zy, Ix, Iy, ix, iy, iy0, A, g.
[[nodiscard]] std::array<std::string, 10> rowTexts(const UnequalAngleRow& row);

}  // namespace kit::sections
