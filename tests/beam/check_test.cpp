#include "beam/calc/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "numbers/number_text.h"

namespace kit::beam {
namespace {

using Edit = void (*)(Inputs&);

std::optional<Check> checkOf(Edit edit) {
  Inputs inputs{6, 3, 3, 2, 1.2, 1.4, 250, {300, 150, 6, 8, false}};
  edit(inputs);
  return checkBeam(inputs);
}

// Worked out apart from this code, for H300*150*6*8 over 6 m unless the case says otherwise.
TEST(BeamCheck, EffectsFollowTheInputsAndAreJudgedBySize) {
  const struct {
    Edit edit;
    std::array<double, 5> expected;  // M, σ, τ, f, l/f
    std::array<bool, 3> verdicts;    // bending, shear, deflection
  } cases[] = {
      {[](Inputs&) {}, {88.12, 201.01, 36.85, 20.03, 299.5}, {true, true, true}},
      {[](Inputs& in) { in.l = 9; }, {198.28, 452.31, 55.27, 101.45, 88.7}, {false, true, false}},
      {[](Inputs& in) { in.l = 1, in.g = 120; },
       {55.09, 125.67, 138.24, 0.36, 2777.7},
       {true, false, true}},
      // Uplift.
      {[](Inputs& in) { in.q = -4; }, {-25.27, -57.64, -10.56, -3.5, -1714.2}, {true, true, true}},
      {[](Inputs& in) { in.q = -12; },
       {-176.42, -402.45, -73.77, -34.89, -171.9},
       {false, true, false}},
      // A flange ratio of 13 still earns γx = 1.05 in Q235, but not in Q345.
      {[](Inputs& in) { in.section.B = 214; },
       {88.56, 149.79, 36.16, 14.93, 401.8},
       {true, true, true}},
      {[](Inputs& in) { in.section.B = 214, in.section.q345 = true; },
       {88.56, 157.28, 36.16, 14.93, 401.8},
       {true, true, true}},
      // Single precision costs the line loads their last digit.
      {[](Inputs& in) { in.b = 2.1F, in.section.tf = 8.3F; },
       {62.16, 137.96, 25.94, 13.75, 436.3},
       {true, true, true}},
      // Zero guards.
      {[](Inputs& in) { in.section.tw = 0; },
       {87.37, 243.91, 1994021.72, 24.3, 246.9},
       {false, false, false}},
      {[](Inputs& in) { in.section.tf = 0; },
       {87.15, 968.33, 48.41, 91.86, 65.3},
       {false, true, false}},
      {[](Inputs& in) { in.section.H = 0; },
       {87.37, 0.08, -909.38, 25326.01, 0.2},
       {true, false, false}},
  };
  for (const auto& [edit, expected, verdicts] : cases) {
    const Check c = checkOf(edit).value();
    EXPECT_EQ((std::array{c.M, c.sigma, c.tau, c.f, c.ratio}), expected);
    EXPECT_EQ((std::array{passes(c.bending), passes(c.shear), passes(c.deflection)}), verdicts)
        << c.sigma;
    EXPECT_EQ(c.passes(), verdicts[0] && verdicts[1] && verdicts[2]) << c.sigma;
  }
}

TEST(BeamCheck, MessageMarksEachFailure) {
  EXPECT_EQ(messageOf(checkOf([](Inputs& in) { in.l = 9, in.section.q345 = true; }).value()),
            (Message{"弯曲正应力    σ=  452.31N/mm2 >  抗弯设计值 σk : 315N/mm2 false! \r"
                     "支座最大剪应力 v=  55.27N/mm2 <  抗剪设计值 vk :  185N/mm2 ok! \r"
                     "跨中挠度相对值 1/［］= 1/ 88.7 >  挠度控制值 1/［］:1/ 250 false! ",
                     Icon::Critical, "校核结果"}));
}

TEST(BeamCheck, ValueAtItsLimitPassesAndShowsEqualOnlyInAPassingBeam) {
  const Check sound = checkOf([](Inputs& in) { in.limit = 299.5; }).value();
  EXPECT_THAT(messageLines(sound)[2],
              testing::EndsWith("299.5 =  挠度控制值 1/［］:1/ 299.5 ok! "));
  const Check weak = checkOf([](Inputs& in) { in.limit = 299.5, in.gammaQ = 3; }).value();
  EXPECT_THAT(messageLines(weak)[2], testing::EndsWith("299.5 <  挠度控制值 1/［］:1/ 299.5 ok! "));
}

TEST(BeamCheck, WhatCannotBeJudgedIsRefused) {
  const Edit spoilers[] = {
      [](Inputs& in) { in.limit.reset(); },
      [](Inputs& in) { in.l = -6; },
      [](Inputs& in) { in.b = -3; },
      [](Inputs& in) { in.gammaQ = -1.4; },
      [](Inputs& in) { in.section.tw = -6; },
      [](Inputs& in) { in.section.tf = -8; },
      [](Inputs& in) { in.g = 1E39; },
      // The flanges overlap, and the formulas would pass both.
      [](Inputs& in) { in.section.H = 30, in.section.tf = 120; },
      [](Inputs& in) { in.section.H = 0, in.section.tf = 120; },
  };
  for (const Edit& spoil : spoilers) EXPECT_FALSE(checkOf(spoil)) << &spoil - spoilers;
}

TEST(BeamSlenderness, FlangeIsJudgedByItsCutRatio) {
  const struct {
    double B;
    bool q345;
    const char* ratio;
    bool passes;
  } cases[] = {{246, false, "15", true},    {250, false, "15.2", false},
               {204.4, true, "12.3", true}, {205.2, true, "12.4", true},
               {206, true, "12.5", false},  {0, false, "0", true}};
  for (const auto& [B, q345, ratio, passes] : cases) {
    const Section section{300, B, 6, 8, q345};
    EXPECT_EQ(Num_Text(flangeRatio(section)), ratio);
    EXPECT_EQ(flangePasses(section), passes) << B;
  }
}

TEST(BeamSlenderness, StiffenerAdviceChangesJustAboveEachLimit) {
  const struct {
    double H;  // the web ratio is a tenth of H - 16
    bool q345;
    std::string_view advice;
  } cases[] = {{816, false, "可不配加劲肋！"},   {817, false, "应配横加劲肋！"},
               {1716, false, "应配横加劲肋！"},  {1717, false, "配横纵加劲肋！"},
               {676, true, "可不配加劲肋！"},    {677.5, true, "应配横加劲肋！"},
               {1419.5, true, "应配横加劲肋！"}, {1420.5, true, "配横纵加劲肋！"}};
  for (const auto& [H, q345, advice] : cases) {
    EXPECT_EQ(stiffenerAdvice({H, 150, 10, 8, q345}), advice) << H;
  }
}

}  // namespace
}  // namespace kit::beam
