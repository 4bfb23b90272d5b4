/*
 * Looks up steel strengths by grade and plate thickness in a table fixed at compile time.
 * strengthBand() finds the row and the band, and the functions for bending and shear each take one
 * figure from it, so both give nothing for the same grades and thicknesses.
 */
#include "checks/steel.h"

namespace kit {
namespace {

struct GradeStrengths {
  std::string_view grade;
  std::array<StrengthBand, 4> bands;
};

// GB 50017-2003, table 3.4.1-1.
constexpr std::array<GradeStrengths, 4> kStrengths{{
    {"Q235", {{{16, 215, 125}, {40, 205, 120}, {60, 200, 115}, {100, 190, 110}}}},
    {"Q345", {{{16, 310, 180}, {35, 295, 170}, {50, 265, 155}, {100, 250, 145}}}},
    {"Q390", {{{16, 350, 205}, {35, 335, 190}, {50, 315, 180}, {100, 295, 170}}}},
    {"Q420", {{{16, 380, 220}, {35, 360, 210}, {50, 340, 195}, {100, 325, 185}}}},
}};

const GradeStrengths* gradeNamed(std::string_view grade) {
  for (const GradeStrengths& strengths : kStrengths) {
    if (strengths.grade == grade) return &strengths;
  }
  return nullptr;
}

}  // namespace

const StrengthBand* strengthBand(std::string_view grade, double t) {
  const GradeStrengths* strengths = gradeNamed(grade);
  // A NaN fails every comparison, and so lies in no band.
  if (strengths == nullptr || !(t >= 0)) return nullptr;
  for (const StrengthBand& band : strengths->bands) {
    // The bands run from thin to thick, so the first one that reaches t is the right one: for
    // Q345, 16 mm gives f = 310 and 16.5 mm gives 295. The pointer leads into the static table and
    // stays valid.
    if (t <= band.upTo) return &band;
  }
  return nullptr;
}

std::optional<int> designStrength(std::string_view grade, double t) {
  const StrengthBand* band = strengthBand(grade, t);
  return band ? std::optional(band->f) : std::nullopt;
}

std::optional<int> shearStrength(std::string_view grade, double t) {
  const StrengthBand* band = strengthBand(grade, t);
  return band ? std::optional(band->fv) : std::nullopt;
}

// A thickness of 0 passes the range test and falls in the first band, so Q235 gives 215.
std::optional<int> baseStrength(std::string_view grade) { return designStrength(grade, 0); }

Message thicknessOutOfRange() { return {"厚度大于100，已超出计算范围！", Icon::None, ""}; }

}  // namespace kit
