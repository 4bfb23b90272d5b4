/*
 * Checks the steel strength lookups against a table of grades and thicknesses, with rows on and
 * just past the band limits. Each row is put to both designStrength and shearStrength, so the two
 * must agree on where bands end and on when there is no answer.
 */
#include "checks/steel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kit {
namespace {

// GB 50017-2003, table 3.4.1-1: each band includes its upper bound.
TEST(SteelStrengths, FollowGradeAndThicknessBandByBand) {
  // Band limits depend on the grade: 36 mm is still in the second band for Q235, which runs to 40,
  // but already in the third for Q345, whose second ends at 35.
  const struct {
    const char* grade;
    double t;  // mm
    // An empty value means that the lookup must return nothing. Zero thickness still gets the
    // first band's strengths, while a negative one or NaN gets none.
    std::optional<int> f, fv;
  } cases[] = {
      {"Q235", 0, 215, 125},
      {"Q235", 16, 215, 125},
      {"Q235", 16.5, 205, 120},
      {"Q235", 40, 205, 120},
      {"Q235", 40.1, 200, 115},
      {"Q235", 60, 200, 115},
      {"Q235", 61, 190, 110},
      {"Q235", 100, 190, 110},
      {"Q345", 12, 310, 180},
      {"Q345", 16.1, 295, 170},
      {"Q345", 35, 295, 170},
      {"Q345", 36, 265, 155},
      {"Q345", 50, 265, 155},
      {"Q345", 51, 250, 145},
      {"Q390", 16, 350, 205},
      {"Q390", 35, 335, 190},
      {"Q390", 50, 315, 180},
      {"Q390", 100, 295, 170},
      {"Q420", 6, 380, 220},
      {"Q420", 20, 360, 210},
      {"Q420", 40, 340, 195},
      {"Q420", 99, 325, 185},
      // No strength is known beyond the bands, for a grade not listed, or for no thickness.
      {"Q235", 100.01, {}, {}},
      {"Q420", 101, {}, {}},
      {"Q345", -1, {}, {}},
      {"Q345", NAN, {}, {}},
      {"16Mn", 10, {}, {}},
      {"q235", 10, {}, {}},
  };
  for (const auto& [grade, t, f, fv] : cases) {
    EXPECT_EQ(designStrength(grade, t), f) << grade << ' ' << t;
    EXPECT_EQ(shearStrength(grade, t), fv) << grade << ' ' << t;
  }
  // The base strength takes no thickness and equals the grade's value in its thinnest band.
  EXPECT_EQ(baseStrength("Q235"), 215);
  EXPECT_EQ(baseStrength("Q345"), 310);
  EXPECT_EQ(thicknessOutOfRange().text, "厚度大于100，已超出计算范围！");
}

}  // namespace
}  // namespace kit
