#include "foundation/calc/check.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Another base and column under the same loads, m and mm.
Inputs resized(Inputs in, double L, double B, double ac, double bc) {
  in.length = L;
  in.width = B;
  in.columnLength = ac;
  in.columnWidth = bc;
  return in;
}

// P, Pmax, Pmin, ex, h0, AsI and AsII.
std::string resultsOf(const Inputs& in) {
  const Check check = checkFooting(in);
  const Pressures& p = check.pressures.value();
  const Pad& pad = check.pad.value();
  return Num_SignText(p.mean) + Num_SignText(p.max) + Num_SignText(p.min) + Num_SignText(p.ex) +
         Num_SignText(pad.neededDepth) + Num_SignText(pad.AsI) + Num_SignText(pad.AsII);
}

// The expected values are worked apart from this code, with the same roundings to single precision.
// The depth is the least h0 at which Pmax on the base beyond the punching pyramid, on each side of
// the column, is carried by 0.6·ft·am·h0; the bars take the moment at the column face,
// (L' − ac)²·[(2·B' + bc)·(Pmax + P_I) + (Pmax − P_I)·B']/48 along L and
// (B' − bc)²·(2·L' + ac)·(Pmax + Pmin)/48 along B, over 0.9·h0·fy.
TEST(Footing, PressuresDepthAndBarsFollowTheLoads) {
  // The sides across B govern: 158.63 there against 146.22 across L.
  EXPECT_EQ(resultsOf(footing()), " 49 95.5 2.49 .31 158.62 920.66 720.11");
  // The pressure at the face comes from the triangle, 3a = 1.59 m long: P_I 72.85.
  EXPECT_EQ(resultsOf(footing(80)), " 49 123.12 0 .46 190.27 961.83 754.28");

  // So narrow that the foot of the punching pyramid spans the base.
  Inputs strip = footing();
  strip.length = 4;
  strip.width = 0.8;
  strip.axial = 600;
  EXPECT_EQ(resultsOf(strip), " 211.49 240.56 182.43 .09 510.96 2300.38 71.44");

  // So wide that the strip less its corners would leave nothing to punch.
  Inputs wide = footing(0, 0);
  wide.length = 1;
  wide.width = 4;
  EXPECT_EQ(resultsOf(wide), " 49 49 49 0 141.82 58.27 2519.33");
}

TEST(Footing, ReversedMomentLoadsTheOtherEdgeAlike) {
  EXPECT_EQ(resultsOf(footing(-50, -10)), " 49 95.5 2.49-.31 158.62 920.66 720.11");
  EXPECT_EQ(resultsOf(footing(-80, -10)), " 49 123.12 0-.46 190.27 961.83 754.28");
}

// Under a uniform 200 kPa (199.99 where the area is not exact in single precision), with ft 1.1.
// For a side with the reach R from the face to the edge of the base, the face c wide and the base
// W wide along it, and G = (W − c)/2:
//   G ≥ R, the 45-degree lines end on the edge: h0² + c·h0 = k·(R² + R·c)/(0.6·ft + k);
//   G < R, while h0 ≤ G, less the corner triangles: h0² + c·h0 = k·(R·W − G²)/(0.6·ft + k);
//   beyond, the foot spans the base: h0 = k·R·W / (0.3·ft·(c + W) + k·W); k = Pmax/1000.
TEST(Footing, PunchingDepthHoldsOnEverySideOfTheColumn) {
  const struct {
    double L, B, ac, bc, N;
    double depth;  // mm, of the governing side
  } cases[] = {
      {2, 2, 700, 500, 800, 260.8},       // across B, less the corners; across L 236.15
      {2, 2, 500, 700, 800, 260.8},       // the same turned: across L
      {3, 2, 700, 500, 1200, 433.05},     // long: across L, less the corners; across B 262.7
      {3, 2, 500, 700, 1200, 428.22},     // across L, less the corners; across B 236.15
      {2, 3, 700, 500, 1200, 428.22},     // wide: across B, less the corners
      {2, 3, 500, 700, 1200, 433.05},     // across B, less the corners; across L 262.7
      {4, 0.8, 700, 500, 640, 448.2},     // long and narrow: across L, the foot spans the base
      {0.8, 4, 500, 700, 640, 448.2},     // wide and short: across B, the foot spans the base
      {1.2, 1.2, 400, 400, 288, 138.25},  // square: the lines end on the edges on all four sides
      {3, 2.2, 1400, 400, 1320,
       313.08},  // across L, where the lines end on the edge; across B 284.41
      {3, 0.5, 500, 500, 300, 290.69},  // a column as wide as the base: across L alone
  };
  for (const auto& [L, B, ac, bc, N, depth] : cases) {
    SCOPED_TRACE(testing::Message() << L << " x " << B << ", " << ac << " x " << bc);
    Inputs in = resized(footing(0, 0), L, B, ac, bc);
    in.axial = N;
    in.gammaM = 0;  // no weight of footing and soil
    in.capacity = DirectCapacity{500};
    EXPECT_EQ(checkFooting(in).pad.value().neededDepth, depth);
  }
}

// GB 50010-2002.
TEST(Footing, GradesGiveTheirStrengths) {
  const struct {
    const char* concrete;
    const char* bars;
    const char* results;
  } cases[] = {
      {"C15", " I 级", " 49 95.5 2.49 .31 181.89 802.88 627.98"},
      {"C20", " II级", " 49 95.5 2.49 .31 158.62 644.46 504.07"},
      {"C25", " I 级", " 49 95.5 2.49 .31 142.44 1025.24 801.91"},
      {"C30", " II级", " 49 95.5 2.49 .31 130.02 786.22 614.96"},
  };
  for (const auto& [concrete, bars, results] : cases) {
    Inputs in = footing();
    in.concrete = concrete;
    in.bars = bars;
    EXPECT_EQ(resultsOf(in), results) << concrete << bars;
  }
}

TEST(Footing, BarsAlongTheLengthTakeTheWholeMomentAtTheColumnFace) {
  // A shallow base under a large moment: P_I 179.39, and the wedge adds nearly 10 % to M_I.
  Inputs in = resized(footing(450, 0), 3.6, 1.8, 500, 400);
  in.embedment = 0.5;
  in.axial = 1000;
  in.capacity = CorrectedCapacity{250, 20, 0, 1};
  in.gammaM = 18;
  EXPECT_EQ(resultsOf(in), " 163.32 279.06 47.58 .42 650.58 3278 835.24");

  // A long column under partial contact: the face lies 0.3 m into a triangle 1.59 m long, so
  // P_I is 99.92, more than two thirds of Pmax.
  in = footing(80);
  in.columnLength = 1400;
  EXPECT_EQ(resultsOf(in), " 49 123.12 0 .46 143.6 290.17 1148.27");

  // At ex = L/6 Pmin is 0, and P_I lies on the straight line from 60 to 0: 40.5.
  in = footing(40, 0);
  in.gammaM = 0;
  in.axial = 120;
  in.capacity = DirectCapacity{500};
  EXPECT_EQ(resultsOf(in), " 30 60 0 .33 110.75 826.3 631.51");
}

TEST(Footing, ResultantMayLieAQuarterOfTheLengthOffCentreAndNoFurther) {
  Inputs in = footing(50, 0);
  in.gammaM = 0;
  EXPECT_EQ(checkFooting(in).pressures.value().max, 66.66);  // 2·100 / (3·2·0.5)
  for (const double moment : {50.01, -50.01}) {
    in.moment = moment;
    EXPECT_FALSE(checkFooting(in).pressures) << moment;
  }
}

// A pull on the column takes the base off the ground. Gk = 2 · 2 · 20 · 1.2 = 96 kN: with d held
// as the single 1.2000000477 the product is 96.0000038, half a single step above 96, and the tie
// goes to the even 96 itself, so that N = −96 leaves exactly nothing on the ground.
TEST(Footing, APullBeyondTheWeightOfFootingAndSoilLiftsTheBaseOff) {
  const struct {
    double axial, moment, shear;
    Message message;
  } cases[] = {
      // N + Gk = 1: ex = (50 + 10 · 1.2) / 1 = 62 m, far beyond L/4 = 0.5 m.
      {-95, 50, 10, partialLiftOff()}, {-96, 50, 10, wholeLiftOff()},
      {-96, 0, 0, wholeLiftOff()},  // with no moment to share out either
      {-100, 50, 10, wholeLiftOff()},  {-500, 50, 10, wholeLiftOff()},
  };
  for (const auto& [axial, moment, shear, message] : cases) {
    SCOPED_TRACE(testing::Message() << "N = " << axial << ", Mx = " << moment);
    Inputs in = footing(moment, shear);
    in.axial = axial;
    const Check check = checkFooting(in);
    EXPECT_FALSE(check.refused || check.pressures || check.pad);
    EXPECT_EQ(check.messages, std::vector{message});
  }
  EXPECT_EQ(wholeLiftOff(),
            (Message{"基底全部脱开地基（N + Gk ≤ 0），重新验算", Icon::Critical, "注意"}));
  EXPECT_EQ(partialLiftOff(),
            (Message{"基底部分脱开地基，且偏心矩ex > L / 4，重新验算", Icon::Critical, "注意"}));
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
  EXPECT_EQ(resultsOf(in), " 49 95.5 2.49 .31 158.62 486.78 380.74");
  EXPECT_EQ(checkFooting(in).messages.size(), 1);

  const std::vector<Message> tooShallow{{"输入的基础有效高度不满足要求！", Icon::None, "注意！"},
                                        {"底面积验算均通过！", Icon::Exclamation, "验算结果"}};
  in.typedDepth = 100;
  EXPECT_EQ(resultsOf(in), " 49 95.5 2.49 .31 158.62 1460.36 1142.24");
  EXPECT_EQ(checkFooting(in).messages, tooShallow);

  // A wide base: the sides across B need 244.22, those across L 109.69.
  in.width = 3.5;
  EXPECT_EQ(resultsOf(in), " 38.28 64.85 11.71 .23 244.22 1683.42 3569.76");
  EXPECT_EQ(checkFooting(in).messages, tooShallow);

  // 400 is more than the 356.94 across L, less than the 476.81 across B.
  in = resized(footing(60, 0), 2.4, 3, 500, 500);
  in.embedment = 1.5;
  in.axial = 1200;
  in.capacity = CorrectedCapacity{200, 20, 0, 1};
  in.concrete = "C25";
  in.typedDepth = 400;
  EXPECT_EQ(resultsOf(in), " 196.66 217.5 175.83 .04 476.81 2755.42 3590.45");
  EXPECT_EQ(checkFooting(in).messages.front(), tooShallow.front());
}

TEST(Footing, ABaseNoLargerThanItsColumnHasNoDepth) {
  Inputs in = footing(0, 0);
  in.length = 0.7;
  in.width = 0.5;
  const Check check = checkFooting(in);
  EXPECT_FALSE(check.refused || check.pad);
  EXPECT_EQ(check.pressures.value().max, 309.71);  // 100 / 0.35 + 24
  EXPECT_EQ(check.messages,
            (std::vector<Message>{{"肯定是哪出问题了！！", Icon::Critical, "注意！"}}));
}

TEST(Footing, WhatCannotBeJudgedIsRefused) {
  constexpr double kNoNumber = NAN;  // what a box that holds no number gives
  const Change cases[] = {
      [](Inputs& in) { in.width = in.moment = in.shear = 0; },
      [](Inputs& in) { in.columnLength = -700; },
      [](Inputs& in) { in.typedDepth = -300; },
      [](Inputs& in) { in.gammaM = -1; },
      [](Inputs& in) { in.capacity = DirectCapacity{-120}; },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{70, 20, 0, -1};
      },
      [](Inputs& in) { in.concrete = "C35"; },
      [](Inputs& in) { in.concrete = "C10"; },  // no strength in GB 50010-2002
      [](Inputs& in) { in.bars = "III级"; },
      [](Inputs& in) { in.moment = std::numeric_limits<double>::infinity(); },
      [](Inputs& in) { in.length = 1E39; },  // the area overflows
      [](Inputs& in) { in.axial = 1E37; },   // only the moment at the column face does
      // Sizes of 0, which once gave a punching depth and bars for a column of no size.
      [](Inputs& in) { in.columnLength = 0; },
      [](Inputs& in) { in.columnWidth = 0; },
      [](Inputs& in) { in.embedment = 0; },
      [](Inputs& in) { in.length = 0; },
      [](Inputs& in) { in.width = 0; },
      [](Inputs& in) { in.capacity = DirectCapacity{0}; },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{0, 20, 0, 1};
      },
      // Boxes that hold no number.
      [](Inputs& in) { in.columnLength = kNoNumber; },
      [](Inputs& in) { in.columnWidth = kNoNumber; },
      [](Inputs& in) { in.embedment = kNoNumber; },
      [](Inputs& in) { in.length = kNoNumber; },
      [](Inputs& in) { in.width = kNoNumber; },
      [](Inputs& in) { in.typedDepth = kNoNumber; },
      [](Inputs& in) { in.axial = kNoNumber; },
      [](Inputs& in) { in.moment = kNoNumber; },
      [](Inputs& in) { in.shear = kNoNumber; },
      [](Inputs& in) { in.gammaM = kNoNumber; },
      [](Inputs& in) { in.capacity = DirectCapacity{kNoNumber}; },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{kNoNumber, 20, 0, 1};
      },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{70, kNoNumber, 0, 1};
      },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{70, 20, kNoNumber, 1};
      },
      [](Inputs& in) {
        in.capacity = CorrectedCapacity{70, 20, 0, kNoNumber};
      },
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

// ac along L and bc along B, in mm, on a base of 2 by 2 m.
TEST(Footing, AColumnLargerThanItsBaseIsRefused) {
  for (const auto& [ac, bc] : {std::pair{2001.0, 500.0}, {700, 2001}, {2500, 2500}}) {
    SCOPED_TRACE(testing::Message() << ac << " x " << bc);
    const Check check = checkFooting(resized(footing(), 2, 2, ac, bc));
    EXPECT_TRUE(check.refused && !check.pressures && !check.pad);
    EXPECT_EQ(check.messages, std::vector{columnOffTheBase()});
  }
}

}  // namespace
}  // namespace kit::foundation
