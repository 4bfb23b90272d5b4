/*
 * Runs the bolt check and the concrete check on one sample base plate, varied input by input.
 * Either check gives a result or a message that refuses the inputs, and small helpers unpack
 * whichever a test expects. The first tests compare results with figures worked by hand and with
 * the shown verdicts; the last spoils one input at a time and expects the right refusal from each
 * check.
 */
#include "anchor/calc/check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kit::anchor {
namespace {

// The order is M in kN·m, N in kN, then L, B and d in mm, the concrete grade, the bolt size, the
// bolts on one side and the Q345 flag.
Inputs baseUnder(double moment, double axial = 100) {
  return {moment, axial, 700, 300, 650, "C25", "M24", " 2 颗", false};
}

// A refused input makes std::get throw, so a test that expects a result fails at once instead of
// reading a wrong one.
BoltCheck bolts(const Inputs& base) { return std::get<BoltCheck>(checkBolts(base)); }
ConcreteCheck concrete(const Inputs& base) { return std::get<ConcreteCheck>(checkConcrete(base)); }

// Gives nothing when the check was made, so one comparison covers both a refusal and its absence.
template <typename Check>
std::optional<Message> refusalOf(const std::variant<Check, Message>& outcome) {
  const auto* refusal = std::get_if<Message>(&outcome);
  return refusal != nullptr ? std::optional(*refusal) : std::nullopt;
}

// Worked by hand for a plate of 700 by 300 with the bolts at 650.
TEST(AnchorBolts, PressuresLeverArmsAndTensionFollowTheLoads) {
  // First row: 100000 / (300·700) = 0.476 and 6·50·10^6 / (300·700²) = 2.041, so σmax = 2.517, cut
  // to 2.51, and σmin = -1.565, floored to -1.57. Then e = 2.51 / 4.08 · 700 = 430.63, x = 650 -
  // e/3 = 506.45, a = 350 - e/3 = 206.45 and Nt = (50000 - 100·206.45) / 506.45 = 57.96. The sign
  // of the moment does not matter, a negative Nt passes, and without loads e is 0 instead of 0 /
  // 0.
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
    const BoltCheck c = bolts(baseUnder(moment, axial));
    EXPECT_EQ((std::array{c.sigmaMax, c.sigmaMin, c.e, c.x, c.a, c.Nt}), expected) << moment;
    EXPECT_EQ(c.passes(), passes) << moment;
  }
}

TEST(AnchorBolts, CapacityFollowsTheTextsOfTheLists) {
  Inputs base = baseUnder(200);
  // Written without the blanks of " 2 颗", and still read as three bolts.
  base.boltCount = "3颗";
  EXPECT_EQ(messageOf(bolts(base)),
            (Message{"锚栓所受最大拉力 Nt =  336.75KN  >  3Ntk= 3* 49.4= 148.2 KN   False!",
                     Icon::Critical, "验算结果"}));
  base.boltSize = " M48";
  base.q345 = true;
  EXPECT_EQ(bolts(base).Ntk, 265.1);
}

TEST(AnchorBolts, TensionEqualToTheCapacityPasses) {
  // 3 · 34.3 need not be exactly 102.9 in binary floating point, yet equality must pass and 0.01
  // kN more must fail.
  EXPECT_TRUE((BoltCheck{.Nt = 102.9, .n = 3, .Ntk = 34.3}.passes()));
  EXPECT_FALSE((BoltCheck{.Nt = 102.91, .n = 3, .Ntk = 34.3}.passes()));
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
    EXPECT_EQ(concrete(base).fcc, fcc) << grade;
  }
  base.concrete = "C20";
  EXPECT_TRUE(concrete(base).passes());  // 8.63 against 9.6
  base.concrete = "C15";
  EXPECT_EQ(messageOf(concrete(base)),
            (Message{"底板边缘混凝土最大压应力 σmax = 8.63 >  fcc= 7.2  False!", Icon::Critical,
                     "验算结果"}));

  // 300000 / (300·600) + 6·10^8 / (300·600²) = 1.667 + 5.556 = 7.222, floored to 7.22: a plate
  // that passed against the 7.5 of older tables.
  const Inputs plate{100, 300, 600, 300, 550, "C15", "M30", " 2 颗", false};
  const ConcreteCheck check = concrete(plate);
  EXPECT_EQ(check.sigmaMax, 7.22);
  EXPECT_FALSE(check.passes());
}

// Both checks read the plate and the loads; the lists each its own.
TEST(AnchorChecks, WhatCannotBeJudgedIsRefused) {
  constexpr double kNoNumber = NAN;  // what a box that holds no number gives
  const Message offThePlate = boltsOffThePlate();
  // Each row spoils the sample plate in one way. A list that only one check reads leaves the other
  // check working. 1E308 is itself a finite number, but 1E308 · 700 overflows, so it is refused
  // like a box without a number.
  const struct {
    void (*spoil)(Inputs&);
    std::optional<Message> bolts, concrete;  // the refusal, or none for a check that is made
  } cases[] = {
      {[](Inputs& in) { in.boltSize = "M27"; }, badInput(), std::nullopt},
      {[](Inputs& in) { in.boltCount = "1"; }, badInput(), std::nullopt},
      {[](Inputs& in) { in.concrete = "C50"; }, std::nullopt, badInput()},
      {[](Inputs& in) { in.moment = kNoNumber; }, badInput(), badInput()},
      {[](Inputs& in) { in.axial = kNoNumber; }, badInput(), badInput()},
      // An emptied plate length once gave edge pressures of 1E16 and a pass.
      {[](Inputs& in) { in.length = kNoNumber; }, badInput(), badInput()},
      {[](Inputs& in) { in.width = kNoNumber; }, badInput(), badInput()},
      {[](Inputs& in) { in.boltDepth = kNoNumber; }, badInput(), badInput()},
      {[](Inputs& in) { in.length = 0; }, badInput(), badInput()},
      {[](Inputs& in) { in.width = 0; }, badInput(), badInput()},
      {[](Inputs& in) { in.boltDepth = 0; }, badInput(), badInput()},
      {[](Inputs& in) { in.length = -700; }, badInput(), badInput()},
      {[](Inputs& in) { in.width = -300; }, badInput(), badInput()},
      {[](Inputs& in) { in.boltDepth = -650; }, badInput(), badInput()},
      {[](Inputs& in) { in.axial = 1E308; }, badInput(), badInput()},
      {[](Inputs& in) { in.width = 1E308; }, badInput(), badInput()},
      // On the compressed half, at the middle, at the edge, and 1.3 m beyond it.
      {[](Inputs& in) { in.boltDepth = 100; }, offThePlate, offThePlate},
      {[](Inputs& in) { in.boltDepth = 350; }, offThePlate, offThePlate},
      {[](Inputs& in) { in.boltDepth = 700; }, offThePlate, offThePlate},
      {[](Inputs& in) {
         // A longer lever arm lowers the tension: under 80 kN·m the formulas give about 113 kN at
         // 650, above 2 · 49.4 = 98.8, but only about 31 kN at 2000. The position must therefore
         // be refused before the tension is judged.
         in.moment = 80;
         in.boltDepth = 2000;
       },
       offThePlate, offThePlate},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [spoil, boltRefusal, concreteRefusal] = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    // A fresh plate for each row, one that passes both checks, so that a refusal can only come
    // from the spoilt input.
    Inputs base = baseUnder(50);
    spoil(base);
    EXPECT_EQ(refusalOf(checkBolts(base)), boltRefusal);
    EXPECT_EQ(refusalOf(checkConcrete(base)), concreteRefusal);
  }
}

}  // namespace
}  // namespace kit::anchor
