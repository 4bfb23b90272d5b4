// The design strengths of structural steel after GB 50017-2003, for every tool that checks steel.
// A thicker plate is rolled less and is the weaker, so each strength falls band by band.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "checks/message.h"

namespace kit {

inline constexpr std::array<std::string_view, 4> kSteelGrades{"Q235", "Q345", "Q390", "Q420"};

// mm: no strength is known for a thicker plate.
inline constexpr double kThickestPlate = 100;

// The plates of one band of thickness, and what they are worth.
struct StrengthBand {
  double upTo;  // mm, included; the band begins above the one before
  int f;        // N/mm2, in tension, compression and bending
  int fv;       // N/mm2, in shear
};

// The band of a plate t mm thick; nothing above 100 mm, below 0 or for a grade not listed.
[[nodiscard]] const StrengthBand* strengthBand(std::string_view grade, double t);

// N/mm2, f by the thickness of a flange or a plate, fv by that of a web or a panel.
[[nodiscard]] std::optional<int> designStrength(std::string_view grade, double t);
[[nodiscard]] std::optional<int> shearStrength(std::string_view grade, double t);

// N/mm2, f of plates up to 16 mm, the thinnest band.
[[nodiscard]] std::optional<int> baseStrength(std::string_view grade);

// The answer to a check on a plate thicker than any band.
[[nodiscard]] Message thicknessOutOfRange();

}  // namespace kit
