#include "foundation/calc/check.h"

#include <gtest/gtest.h>

#include <limits>

#include "numbers/number_text.h"

namespace kit::foundation {
namespace {

using Change = void (*)(Inputs&);

// A base of 2 by 2 m, 1.2 m deep, under a column of 700 by 500.
Inputs footing(double moment = 50, double shear = 10) {
  const CorrectedCapacity ground{70, 20, 0, 1};
  return {700, 500, 1.2F, 2, 2, 0, 100, moment, shear, ground, 20, "C20", " I 级"};
}

// P, Pmax, Pmin, ex, h0, AsI and AsII.
std::string resultsOf(const Inputs& in) {
  const Check check = checkFooting(in);
  const Pressures& p = check.pressures.value();
  const Pad& pad = check.pad.value();
  return Num_SignText(p.mean) + Num_SignText(p.max) + Num_SignText(p.min) + Num_SignText(p.ex) +
         std::visit([](auto depth) { return Num_SignText(depth); }, pad.neededDepth) +
         Num_SignText(pad.AsI) + Num_SignText(pad.AsII);
}

// The expected values are worked apart from this code, with the same roundings to single precision.
TEST(Footing, PressuresDepthAndBarsFollowTheLoads) {
  EXPECT_EQ(resultsOf(footing()), " 49 95.5 2.49 .31 144.61 931.98 789.87");
  EXPECT_EQ(resultsOf(footing(80)), " 49 123.12 0 .46 172.43 997.6 832.32");

  // So narrow that the punching pyramid runs out of the base.
  Inputs strip = footing();
  strip.length = 4;
  strip.width = 0.8;
  strip.axial = 600;
  EXPECT_EQ(resultsOf(strip), " 211.49 240.56 182.43 .09 461.36 2497.78 79.13");
}

TEST(Footing, ReversedMomentLoadsTheOtherEdgeAlike) {
  EXPECT_EQ(resultsOf(footing(-50, -10)), " 49 95.5 2.49-.31 144.61 931.98 789.87");
  EXPECT_EQ(resultsOf(footing(-80, -10)), " 49 123.12 0-.46 172.43 997.6 832.32");
}

TEST(Footing, ResultantMayLieAQuarterOfTheLengthOffCentreAndNoFurther) {
  Inputs in = footing(50, 0);
  in.embedment = 0;
  EXPECT_EQ(checkFooting(in).pressures.value().max, 66.66);  // 2·100 / (3·2·0.5)
  for (const double moment : {50.01, -50.01}) {
    in.moment = moment;
    EXPECT_FALSE(checkFooting(in).pressures) << moment;
  }
}

TEST(Footing, CapacityIsCorrectedForWidthsOfThreeToSixMetresAndDepthsBeyondHalfAMetre) {
  const struct {
    double width;
    float embedment;
    double f;
  } cases[] = {{2, 1.5, 102}, {3.5, 1.5, 106.5}, {7, 1.5, 129}, {2, 0.25, 70}};
  for (const auto& [width, embedment, f] : cases) {
    Inputs in = footing(0, 0);
    in.capacity = CorrectedCapacity{.fk = 70, .gamma = 18, .etaB = 0.5, .etaD = 1.6F};
    in.width = width;
    in.embedment = embedment;
    EXPECT_EQ(checkFooting(in).pressures.value().f, f);
  }
}

TEST(Footing, VerdictNamesTheExceededLimitsAndEqualityPasses) {
  // P is 51 and Pmax 51 + 0.75·Mx. In binary, 1.2 · 51 is just short of 61.2.
  const struct {
    double f, moment;
    const char* text;
    Icon icon;
  } cases[] = {{51, 13.605, "底面积验算均通过！", Icon::Exclamation},
               {51, 13.62, "Pmax > 1.2 * f  底面积验算未通过！", Icon::Critical},
               {50.99, 0, "P > f  验算未通过！", Icon::Critical},
               {50.99, 13.605, "Pmax > 1.2 * f，P > f  底面积验算均未通过！", Icon::Critical}};
  for (const auto& [f, moment, text, icon] : cases) {
    Inputs in = footing(moment, 0);
    in.axial = 108;
    in.capacity = DirectCapacity{f};
    EXPECT_EQ(checkFooting(in).messages, (std::vector<Message>{{text, icon, "验算结果"}}));
  }
}

TEST(Footing, TypedDepthSizesTheBarsAndIsWarnedOfWhenTooSmall) {
  Inputs in = footing();
  in.typedDepth = 300;
  EXPECT_EQ(resultsOf(in), " 49 95.5 2.49 .31 144.61 449.24 380.74");
  EXPECT_EQ(checkFooting(in).messages.size(), 1);

  in.typedDepth = 100;
  EXPECT_EQ(resultsOf(in), " 49 95.5 2.49 .31 144.61 1347.73 1142.24");
  EXPECT_EQ(checkFooting(in).messages,
            (std::vector<Message>{{"输入的基础有效高度不满足要求！", Icon::None, "注意！"},
                                  {"底面积验算均通过！", Icon::Exclamation, "验算结果"}}));
}

TEST(Footing, WhatCannotBeJudgedIsRefused) {
  const Change cases[] = {
      [](Inputs& in) { in.axial = -96; },  // Gk is 96
      [](Inputs& in) { in.axial = -500; },
      [](Inputs& in) { in.width = in.moment = in.shear = 0; },
      [](Inputs& in) { in.columnLength = -700; },
      [](Inputs& in) { in.typedDepth = -300; },
      [](Inputs& in) { in.gammaM = -1; },
      [](Inputs& in) { in.capacity = DirectCapacity{-120}; },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{70, 20, 0, -1};
      },
      [](Inputs& in) { in.concrete = "C35"; },
      [](Inputs& in) { in.bars = "III级"; },
      [](Inputs& in) { in.moment = std::numeric_limits<double>::infinity(); },
      [](Inputs& in) { in.length = 1E39; },  // the area overflows
      [](Inputs& in) { in.axial = 1E37; },   // only the moment at the column face does
  };
  for (const Change& spoil : cases) {
    SCOPED_TRACE(&spoil - cases);
    Inputs in = footing();
    spoil(in);
    const Check check = checkFooting(in);
    EXPECT_TRUE(check.refused && !check.pressures && !check.pad);
    EXPECT_EQ(check.messages, std::vector{badInput()});
  }
}

}  // namespace
}  // namespace kit::foundation
