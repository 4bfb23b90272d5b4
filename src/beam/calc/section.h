// A welded H section with equal flanges: its steel, its properties and its slenderness.
#pragma once

#include <string>
#include <string_view>

namespace kit::beam {

struct Grade {
  std::string_view name;  // as the table of design strengths lists it
  float fy;               // N/mm2, yield strength of plates up to 16 mm
};

inline constexpr Grade kQ235{"Q235", 235};
inline constexpr Grade kQ345{"Q345", 345};

struct Section {
  double H;   // mm
  double B;   // mm
  double tw;  // mm
  float tf;   // mm
  bool q345;  // else of Q235

  [[nodiscard]] const Grade& grade() const { return q345 ? kQ345 : kQ235; }
  bool operator==(const Section&) const = default;
};

// The section as it is typed.
struct SectionTexts {
  std::string H;
  std::string B;
  std::string tw;
  std::string tf;
  bool q345;
};

// A box that holds no number gives NaN, which no rule lets pass.
[[nodiscard]] Section sectionOf(const SectionTexts& texts);

// Whether the dimensions describe an H, and what keeps them from it: a dimension that is no
// size, flanges that meet and leave no web (2·tf ≥ H), or a web as wide as the flanges that
// leaves them no outstand (tw ≥ B). The formulas would still find such a section strong.
enum class Shape { H, NoSize, FlangesMeet, NoOutstand };
[[nodiscard]] Shape shapeOf(const Section& section);

// Each is cut to two decimals.
struct Properties {
  double I;  // cm4
  double W;  // cm3
  float S;   // cm3, of the half section
  double G;  // kN/m, self weight

  [[nodiscard]] double kgPerMetre() const { return 100 * G; }
};

// The height must not be 0.
[[nodiscard]] Properties propertiesOf(const Section& section);

// mm, h0: the clear depth of the web between the flanges.
[[nodiscard]] double webDepth(const Section& section);

// The rest judge a section whose shape is an H.

// Outstand to thickness, and clear depth to thickness, as they are shown: cut to one decimal.
[[nodiscard]] float flangeRatio(const Section& section);
[[nodiscard]] double webRatio(const Section& section);

// These judge the ratios before they are cut: a cut ratio may lie just inside a limit that the
// flange or web itself exceeds.
[[nodiscard]] bool flangePasses(const Section& section);
[[nodiscard]] std::string_view stiffenerAdvice(const Section& section);

// γx: only a stocky flange may yield in part.
[[nodiscard]] float plasticFactor(const Section& section);

}  // namespace kit::beam
