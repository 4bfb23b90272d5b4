#include "anchor/calc/check.h"

#include <gtest/gtest.h>

namespace kit::anchor {
namespace {

Inputs baseUnder(double moment, double axial = 100) {
  return {moment, axial, 700, 300, 650, "C25", "M24", " 2 颗", false};
}

// Worked by hand for a plate of 700 by 300 with the bolts at 650.
TEST(AnchorBolts, PressuresLeverArmsAndTensionFollowTheLoads) {
  const struct {
    double moment, axial;
    std::array<double, 6> expected;  // σmax, σmin, e, x, a, Nt
    bool passes;
  } cases[] = {{50, 100, {2.51, -1.57, 430.63, 506.45, 206.45, 57.96}, true},
               {200, 100, {8.63, -7.69, 370.15, 526.61, 226.61, 336.75}, false},
               {-200, 100, {8.63, -7.69, 370.15, 526.61, 226.61, 336.75}, false},
               {0, 100, {0.47, 0.47, 350, 533.33, 233.33, -43.74}, true},
               {0, 0, {0, 0, 0, 650, 350, 0}, true}};
  for (const auto& [moment, axial, expected, passes] : cases) {
    const BoltCheck c = checkBolts(baseUnder(moment, axial)).value();
    EXPECT_EQ((std::array{c.sigmaMax, c.sigmaMin, c.e, c.x, c.a, c.Nt}), expected) << moment;
    EXPECT_EQ(c.passes(), passes) << moment;
  }
}

TEST(AnchorBolts, CapacityFollowsTheTextsOfTheLists) {
  Inputs base = baseUnder(200);
  base.boltCount = "3颗";
  EXPECT_EQ(messageOf(checkBolts(base).value()),
            (Message{"锚栓所受最大拉力 Nt =  336.75KN  >  3Ntk= 3* 49.4= 148.2 KN   False!",
                     Icon::Critical, "验算结果"}));
  base.boltSize = " M48";
  base.q345 = true;
  EXPECT_EQ(checkBolts(base)->Ntk, 265.1);
}

TEST(AnchorBolts, TensionEqualToTheCapacityPasses) {
  EXPECT_TRUE((BoltCheck{.Nt = 102.9, .n = 3, .Ntk = 34.3}.passes()));
  EXPECT_FALSE((BoltCheck{.Nt = 102.91, .n = 3, .Ntk = 34.3}.passes()));
}

TEST(AnchorBolts, BoltsInsideTheCompressedZoneNeverPass) {
  for (const double boltDepth : {0, 100}) {
    Inputs base = baseUnder(50);
    base.boltDepth = boltDepth;
    EXPECT_FALSE(checkBolts(base).value().passes());
  }
}

// fc of GB 50010-2002, table 4.1.4.
TEST(AnchorConcrete, BearingIsJudgedByTheGradeShownAndTheSizeOfTheMoment) {
  const struct {
    const char* grade;
    double fcc;
  } grades[] = {{"C15", 7.2},  {"C20", 9.6},  {"C25", 11.9},
                {"C30", 14.3}, {"C35", 16.7}, {"C40", 19.1}};
  Inputs base = baseUnder(-200);
  for (const auto& [grade, fcc] : grades) {
    base.concrete = grade;
    EXPECT_EQ(checkConcrete(base).value().fcc, fcc) << grade;
  }
  base.concrete = "C20";
  EXPECT_TRUE(checkConcrete(base).value().passes());  // 8.63 against 9.6
  base.concrete = "C15";
  EXPECT_EQ(messageOf(checkConcrete(base).value()),
            (Message{"底板边缘混凝土最大压应力 σmax = 8.63 >  fcc= 7.2  False!", Icon::Critical,
                     "验算结果"}));

  // 300000 / (300·600) + 6·10^8 / (300·600²) = 1.667 + 5.556 = 7.222, floored to 7.22: a plate
  // that passed against the 7.5 of older tables.
  const Inputs plate{100, 300, 600, 300, 550, "C15", "M30", " 2 颗", false};
  const ConcreteCheck check = checkConcrete(plate).value();
  EXPECT_EQ(check.sigmaMax, 7.22);
  EXPECT_FALSE(check.passes());
}

TEST(AnchorChecks, WhatCannotBeJudgedIsRefused) {
  const struct {
    void (*spoil)(Inputs&);
    bool bolts, concrete;
  } cases[] = {{[](Inputs& in) { in.boltSize = "M27"; }, false, true},
               {[](Inputs& in) { in.boltCount = "1"; }, false, true},
               {[](Inputs& in) { in.concrete = "C50"; }, true, false},
               {[](Inputs& in) { in.width = -300; }, false, false},
               {[](Inputs& in) { in.axial = 1E308; }, false, false},
               {[](Inputs& in) { in.length = 1E308; }, false, false},
               {[](Inputs& in) { in.length = 0; }, true, true}};
  for (const auto& [spoil, bolts, concrete] : cases) {
    Inputs base = baseUnder(50);
    spoil(base);
    EXPECT_EQ(checkBolts(base).has_value(), bolts);
    EXPECT_EQ(checkConcrete(base).has_value(), concrete);
  }
}

}  // namespace
}  // namespace kit::anchor
