// Expected values were worked out apart from this code, by hand and by a separate script.
#include "joint/calc/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "checks/steel.h"
#include "joint/calc/message.h"
#include "joint/calc/report.h"
#include "numbers/number_text.h"

namespace kit::joint {
namespace {

using testing::HasSubstr;
using testing::Not;
using Change = void (*)(Inputs&);

Inputs kneeJoint(Change change = [](Inputs&) {}) {
  Inputs in{.Joint_BeamColumn = true,
            .rowCount = " 四 排",
            .spans = {0, 0, 50, 50, 60, 60, 230},
            .b = 220,
            .bs = 100,
            .ew = 61,
            .ef = 50,
            .db = 400,
            .dc = 400,
            .tc = 6,
            .tw = 6,
            .a = 0,
            .boltSize = " M20",
            .Joint_Grade109 = true,
            .slipFactor = " 0.35",
            .Joint_Q235 = true,
            .moment = 90,
            .shear = 15};
  change(in);
  return in;
}

JointCheck checked(const Inputs& in) { return std::get<JointCheck>(checkJoint(in)); }

std::optional<Message> refusalOf(const Inputs& in) {
  const Outcome outcome = checkJoint(in);
  const auto* refusal = std::get_if<Message>(&outcome);
  return refusal ? std::optional(*refusal) : std::nullopt;
}

// Ten rows of these spans reach 60 + 65 + … + 100.1 = 720.1 mm from flange to flange.
void unevenSpans(Inputs& in) {
  in.spans = {40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100.1};
  in.db = 750;
}

// The uneven spans put the centroid of the rows off the middle: with three rows (spans 50, 55, 60
// and 65) the rows stand at 0 and 110 from the top and 230 from it, so the centroid is at 113.33,
// the rows 113.33, 116.67 and 3.33 from it, and Nt = 1000 · 90 · 116.67 / (2 · 26466.7) = 198.36.
TEST(JointCheck, EachRowCountTakesItsOwnSpansAndNoOthers) {
  const float tensions[] = {272.72F, 198.36F, 144.54F, 106.28F, 78.92F,
                            59.62F,  45.78F,  35.78F,  28.4F};
  const double shears[] = {3.75, 2.5, 1.87, 1.5, 1.25, 1.07, 0.93, 0.83, 0.75};
  Inputs in = kneeJoint(unevenSpans);
  for (const auto& [name, n] : kRowCounts) {
    in.rowCount = name;
    const JointCheck check = checked(in);
    EXPECT_EQ(check.Nt, tensions[n - 2]) << n;
    EXPECT_EQ(check.Nv, shears[n - 2]) << n;
  }
}

// Five rows, spans 50, 50, 60, 60, 100 and 300 (ef3 to ef8): from the top the rows stand at 0 (row
// 1), 110 (row 3) and 210 (row 5), and 620 (row 2) and 510 (row 4). Their centroid is at
// 1450 / 5 = 290, so the rows lie 290, 330, 180, 220 and 80 from it, ∑ef2 = 280200, and the bottom
// row carries Nt = 1000 · 220 · 330 / (2 · 280200) = 129.55 > 0.8 · 155 = 124. Measured from the
// middle (310) the group would give 120.83 and pass.
TEST(JointCheck, AnUnevenGroupTurnsAboutTheCentroidOfItsRows) {
  Inputs in = kneeJoint([](Inputs& uneven) {
    uneven.Joint_BeamColumn = false;
    uneven.rowCount = " 五 排";
    uneven.spans = {0, 0, 50, 50, 60, 60, 100, 300};
    uneven.moment = 220;
    uneven.shear = 10;
  });
  const JointCheck check = checked(in);
  EXPECT_EQ(check.Nt, 129.55F);
  EXPECT_FALSE(check.passes());
  EXPECT_THAT(messageOf(check).text, HasSubstr(" 129.55KN > 设计预拉力  0.8*P： 124KN False！"));

  // The middle row, 80 from the centroid, is the second inside a flange. Under M = 600,
  // Nt = 600000 · 330 / 560400 = 353.31 and that row takes 353.31 · 80 / 330 = 85.65 > 0.4 P = 62,
  // so the web stress 1000 · 85.65 / (61 · tw) passes 215 for tw below 6.53 (216.0 at 6.5, 212.8 at
  // 6.6). From the middle the row would take 106.31 and need stiffening at 6.6 as well.
  in.moment = 600;
  for (const auto& [tw, advised] : {std::pair{6.5F, true}, std::pair{6.6F, false}}) {
    in.tw = tw;
    EXPECT_EQ(checked(in).webNeedsStiffening, advised) << tw;
  }

  // Laid out alike in both halves, the group turns about its middle as ever.
  in.spans = {0, 0, 50, 50, 60, 60, 100, 100};
  in.moment = 220;
  // The rows lie 210, 210, 100, 100 and 0 from the middle: 1000 · 220 · 210 / (2 · 108200).
  EXPECT_EQ(checked(in).Nt, 213.49F);
}

// A candidate v takes the factor sqrt(f / f of its band), f being that of plates up to 16 mm: Q235
// 215, 205 to 40, 200 to 60, 190 to 100; Q345 310, 295 to 35, 265 to 50, 250 to 100. Where the
// factored value falls in a thicker band, that band's factor applies instead.
TEST(JointCheck, PlateIsAsThickAsItsWorstRegionAndItsSteelRequire) {
  const struct {
    bool q235;
    float moment;
    double a, t;
  } cases[] = {
      {true, 10, 0, 12},  // two edges need 5.53
      // Two edges 16.589 · sqrt(215/205) = 16.989.
      {true, 90, 0, 16.9},
      // Unstiffened 24.656 · sqrt(215/205) = 25.250.
      {true, 90, 100, 25.2},
      // Two edges 24.731 · sqrt(215/205) = 25.327.
      {true, 200, 0, 25.3},
      // Two edges 39.103 · sqrt(215/205) = 40.046 comes out beyond 40, so takes
      // 39.103 · sqrt(215/200) = 40.543 instead.
      {true, 500, 0, 40.5},
      // Two edges 46.267 · sqrt(215/200) = 47.971.
      {true, 700, 0, 47.9},
      // Two edges 20.596 · sqrt(310/295) = 21.113.
      {false, 200, 0, 21.1},
      // Two edges 34.463 · sqrt(310/295) = 35.329 comes out beyond 35:
      // 34.463 · sqrt(310/265) = 37.275.
      {false, 560, 0, 37.2},
      // Two edges 35.673 · sqrt(310/265) = 38.583.
      {false, 600, 0, 38.5},
  };
  Inputs in = kneeJoint();
  for (const auto& [q235, moment, a, t] : cases) {
    in.Joint_Q235 = q235;
    in.moment = moment;
    in.a = a;
    EXPECT_EQ(checked(in).t, t) << moment;
  }

  // Two edges need 14.92, no stiffener 15.26, three edges 16.102 · sqrt(215/205) = 16.490.
  in = kneeJoint();
  in.bs = 0;
  in.ef = 30;
  in.ew = 100;
  in.a = 750;
  EXPECT_EQ(checked(in).t, 16.4);

  // Two edges 94.173 · sqrt(215/190) = 100.18: thicker than any plate whose strength is known.
  in = kneeJoint();
  in.moment = 2900;
  EXPECT_EQ(refusalOf(in), thicknessOutOfRange());
  in.moment = 2800;  // 92.535 · sqrt(215/190) = 98.435
  EXPECT_EQ(checked(in).t, 98.4);
}

TEST(JointCheck, StrengthsFollowTheTextsGradesAndThicknesses) {
  const JointCheck check = checked(kneeJoint([](Inputs& in) {
    in.boltSize = "M24";
    in.Joint_Grade109 = false;
    in.slipFactor = ".45";
  }));
  EXPECT_EQ(check.P, 175);
  EXPECT_EQ(check.Nvb, 30.73F);

  // fv by the thickness of the panel, as GB 50017-2003 gives it.
  const struct {
    bool q235;
    float tc, fv;
  } webs[] = {{true, 16, 125},  {true, 17, 120},  {true, 40, 120},  {true, 41, 115},
              {true, 60, 115},  {true, 61, 110},  {true, 100, 110}, {false, 16, 180},
              {false, 17, 170}, {false, 35, 170}, {false, 36, 155}, {false, 50, 155},
              {false, 51, 145}, {false, 100, 145}};
  Inputs in = kneeJoint();
  for (const auto& [q235, tc, fv] : webs) {
    in.Joint_Q235 = q235;
    in.tc = tc;
    EXPECT_EQ(checked(in).panel.value().fv, fv) << tc;
  }
  // The web at the second row takes 0.4 P = 62 kN: σ = 62000 / (61 · 3.26) = 311.8, above the
  // 310 of Q345.
  in = kneeJoint();
  in.Joint_Q235 = false;
  in.tw = 3.26F;
  EXPECT_TRUE(checked(in).webNeedsStiffening);
  in.tw = 3.28F;  // 309.9
  EXPECT_FALSE(checked(in).webNeedsStiffening);

  in.tc = 101;
  EXPECT_EQ(refusalOf(in), thicknessOutOfRange());
  in.Joint_BeamColumn = false;  // a splice has no panel zone
  EXPECT_FALSE(refusalOf(in));
}

TEST(JointCheck, BoltsAndPanelDecideTheVerdictByTheSizeOfTheForces) {
  const struct {
    float moment;
    double shear;
    float tc, tw;
    bool passes;
    const char* says;
  } cases[] = {
      {140.76F, 0, 10, 6, true, " 124KN = 设计预拉力  0.8*P： 124KN OK！"},
      {-140.78F, 0, 10, 6, false, " 124.02KN > 设计预拉力  0.8*P： 124KN False！"},
      {90, -141, 6, 6, false, " 17.62KN > 抗剪承载力设计值 Nvb： 17.6KN False！"},
      {100, 15, 6, 6, true, " 125N/mm2 =  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！"},
      {-90, 15, 4, 6, false, " 168.7N/mm2 >  腹板钢材抗剪强度设计值 fv： 125N/mm2 False！"},
      {90, 15, 6, 4, true, "mm \r\r翼缘内第二排螺栓处应设置加劲板或局部加厚腹板！"},
      {90, 15, 4, 4, false, "mm \r\r节点域应加厚腹板或设置斜加劲肋！\r翼缘内"},
      {200, 15, 20, 6, false, "mm \r\r翼缘内"}};  // the row's own tension governs, not 0.4 P
  Inputs in = kneeJoint();
  for (const auto& [moment, shear, tc, tw, passes, says] : cases) {
    in.moment = moment;
    in.shear = shear;
    in.tc = tc;
    in.tw = tw;
    const JointCheck check = checked(in);
    EXPECT_THAT(messageOf(check).text, HasSubstr(says));
    EXPECT_EQ(messageOf(check).icon, verdictIcon(passes)) << says;
    EXPECT_THAT(reportText({}, "", in, check), HasSubstr(passes ? "验算通过！" : "验算未通过！"));
  }
}

// Bolts of grade 8.8, M24, on faces of μ = 0.45 resist 0.9 · 0.45 · (175 − 1.25 · 79.28) = 30.7395,
// cut to 30.73 and held in single precision, a little below the 30.73 of a shear worked in double:
// 0.5 · 245.84 / 4 = 30.73 meets it, and 245.92 gives 30.74, beyond it.
TEST(JointCheck, AShearEqualToTheSlipResistancePasses) {
  const struct {
    double shear;
    bool passes;
    const char* says;
  } cases[] = {{245.84, true, " 30.73KN = 抗剪承载力设计值 Nvb： 30.73KN OK！"},
               {245.92, false, " 30.74KN > 抗剪承载力设计值 Nvb： 30.73KN False！"}};
  Inputs in = kneeJoint();
  in.boltSize = " M24";
  in.Joint_Grade109 = false;
  in.slipFactor = "0.45";
  for (const auto& [shear, passes, says] : cases) {
    in.shear = shear;
    const JointCheck check = checked(in);
    EXPECT_EQ(check.passes(), passes) << says;
    EXPECT_THAT(messageOf(check).text, HasSubstr(says));
  }
}

Message sizeWarning(const char* box) { return notice(std::string(box) + " 不应 ≤ 0 "); }

// A box that holds no number, a size that is none, and sizes that contradict one another: each is
// refused with a message that says so, before anything is worked out.
TEST(JointCheck, WhatCannotBeJudgedIsRefused) {
  constexpr double kNoNumber = NAN;
  const Message boltLines = notice("两列螺栓的间距 2*ew+tw 应小于端板宽度 b！");
  const Message rowsBeyondBeam = notice("两翼缘之间的螺栓位置尺寸之和不应大于梁端高度 db！");
  const Message slip = notice("摩擦面抗滑移系数应大于 0 且不大于 0.55！");
  const struct {
    Change spoil;
    Message refusal;
  } cases[] = {
      {[](Inputs& in) { in.b = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.bs = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.ew = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.ef = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.db = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.dc = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.tc = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.tw = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.a = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.spans[6] = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.slipFactor = ""; }, badInput()},
      {[](Inputs& in) { in.slipFactor = "abc"; }, badInput()},
      {[](Inputs& in) { in.moment = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.shear = kNoNumber; }, badInput()},
      {[](Inputs& in) { in.moment = INFINITY; }, badInput()},
      {[](Inputs& in) { in.boltSize = "M36"; }, badInput()},
      {[](Inputs& in) { in.rowCount = "4"; }, badInput()},
      // The sizes that the window also checks on leaving their boxes.
      {[](Inputs& in) { in.b = 0; }, notice("截面宽不应为 0 ")},
      {[](Inputs& in) { in.b = -220; }, notice("截面宽不应 ≤ 0 ")},
      {[](Inputs& in) { in.ew = 0; }, sizeWarning("ew")},
      {[](Inputs& in) { in.ew = -61; }, sizeWarning("ew")},
      {[](Inputs& in) { in.ef = 0; }, sizeWarning("ef")},
      {[](Inputs& in) { in.db = 0; }, sizeWarning("db")},
      {[](Inputs& in) { in.dc = -400; }, sizeWarning("dc")},
      {[](Inputs& in) { in.tc = 0; }, sizeWarning("tc")},
      // The other sizes.
      {[](Inputs& in) { in.tw = 0; }, badInput()},
      {[](Inputs& in) { in.tw = -6; }, badInput()},
      {[](Inputs& in) { in.spans[6] = 0; }, badInput()},
      {[](Inputs& in) { in.spans[2] = -50; }, badInput()},
      {[](Inputs& in) { in.bs = -100; }, badInput()},
      {[](Inputs& in) { in.a = -100; }, badInput()},
      {[](Inputs& in) { in.slipFactor = "0"; }, slip},
      {[](Inputs& in) { in.slipFactor = "-0.35"; }, slip},
      {[](Inputs& in) { in.slipFactor = "1.5"; }, slip},
      {[](Inputs& in) { in.slipFactor = "0.551"; }, slip},
      // The columns of bolts lie 2 · 61 + 6 = 128 apart, centre to centre.
      {[](Inputs& in) { in.b = 100; }, boltLines},
      {[](Inputs& in) { in.b = 128; }, boltLines},
      {[](Inputs& in) { in.tw = 98; }, boltLines},
      // From flange to flange 60 + 60 + 1950 mm on a beam end 400 deep; by default 350.
      {[](Inputs& in) { in.spans[6] = 1950; }, rowsBeyondBeam},
      {[](Inputs& in) { in.db = 349.9; }, rowsBeyondBeam},
      {[](Inputs& in) { in.spans[0] = -5; }, notice("螺栓排超出端板：ef1、ef2 不应小于 0！")},
      // Beyond what the arithmetic can hold.
      {[](Inputs& in) {
         in.Joint_BeamColumn = false;
         in.spans[6] = 1E30;
       },
       badInput()},
      {[](Inputs& in) { in.ef = 1E308; }, badInput()},
      {[](Inputs& in) { in.dc = 1E-320; }, badInput()},
  };
  for (const auto& [spoil, refusal] : cases) {
    EXPECT_EQ(refusalOf(kneeJoint(spoil)), refusal) << &spoil - &cases[0].spoil;
  }
}

// What is left at 0 on purpose keeps its meaning, and a splice reads no panel zone.
TEST(JointCheck, ZerosThatMeanSomethingAreJudged) {
  const Change judged[] = {
      [](Inputs& in) { in.a = 0; },  // no part of the plate is unstiffened
      [](Inputs& in) { in.bs = 0; },
      [](Inputs& in) { in.spans[0] = in.spans[1] = 0; },  // edge distances, which nothing takes
      [](Inputs& in) { in.moment = 0; },
      [](Inputs& in) { in.b = 128.1; },
      [](Inputs& in) { in.db = 350; },
      [](Inputs& in) {
        in.Joint_BeamColumn = false;
        in.db = in.dc = in.tc = 0;
        in.spans[6] = 1950;  // a splice of members whose depth the joint is not told
      },
  };
  for (const Change& change : judged) {
    EXPECT_FALSE(refusalOf(kneeJoint(change))) << &change - judged;
  }
  // Under no moment the bolts take no tension, and the plate is the thinnest.
  EXPECT_EQ(checked(kneeJoint([](Inputs& in) { in.moment = 0; })).t, 12);
}

// Each plate formula of the report, filled in with the values that the report prints beside it,
// gives the thickness printed: Nt from 1000 · M · 225 / (2 · 127700) cut to two decimals.
TEST(JointReport, PrintsTheFormulaOfTheRegionThatGovernsWithItsStrength) {
  const struct {
    Change change;
    double t;
    const char* formula;
  } cases[] = {
      // (6000 · 50 · 61 · 79.28 / ((61 · 220 + 2 · 50 · 111) · 205))^0.5 = 16.989.
      {[](Inputs&) {}, 16.9,
       "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5  （两边支承，f = 205 N/mm2）"},
      // (3000 · 61 · 79.28 / ((61 + 0.5 · 100) · 205))^0.5 = 25.250.
      {[](Inputs& in) { in.a = 100; }, 25.2,
       "t = (3000 * ew * Nt /((ew + 0.5*a)*f))^0.5  （无加劲肋，f = 205 N/mm2）"},
      // (6000 · 50 · 61 · 79.28 / ((61 · (220 + 2 · 0) + 4 · 50²) · 205))^0.5 = 17.383, where two
      // edges need 16.989.
      {[](Inputs& in) { in.bs = 0; }, 17.3,
       "t = (6000 * ef * ew * Nt /((ew*(b + 2*bs) + 4*ef^2)*f))^0.5  （三边支承，f = 205 N/mm2）"},
      // Nt = 17.61: two edges need (6000 · 50 · 61 · 17.61 / (24520 · 215))^0.5 = 7.82.
      {[](Inputs& in) { in.moment = 20; }, 12,
       "t = 12  （各支承条件所需厚度均小于 12 mm，取端板最小厚度）"},
      // Nt = 440.48: (6000 · 50 · 61 · 440.48 / (24520 · 200))^0.5 = 40.543, a plate over 40 mm.
      {[](Inputs& in) { in.moment = 500; }, 40.5,
       "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5  （两边支承，f = 200 N/mm2）"},
      // Q345, Nt = 176.19: (6000 · 50 · 61 · 176.19 / (24520 · 295))^0.5 = 21.113.
      {[](Inputs& in) {
         in.Joint_Q235 = false;
         in.moment = 200;
       },
       21.1,
       "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5  （两边支承，f = 295 N/mm2）"},
  };
  for (const auto& [change, t, formula] : cases) {
    const Inputs in = kneeJoint(change);
    const JointCheck check = checked(in);
    EXPECT_EQ(check.t, t) << formula;
    const std::string report = reportText({}, "", in, check);
    EXPECT_THAT(report, HasSubstr("\r" + std::string(10, ' ') + formula + "\r")) << t;
    EXPECT_THAT(report, HasSubstr("t≥" + Num_SignText(t) + "  mm\r")) << t;
  }
}

TEST(JointReport, SpliceOfTenRowsListsEverySpanAndNoPanelZone) {
  Inputs in = kneeJoint(unevenSpans);
  in.Joint_BeamColumn = false;
  in.rowCount = " 十 排";
  in.tc = -6;
  in.a = 100;
  in.moment = -90.1F;
  const std::string report = reportText({}, "", in, checked(in));
  EXPECT_THAT(report, HasSubstr("            ef9:  80     ef10: 85\r"
                                "            ef11: 90     ef12: 95\r"
                                "            ef13: 100.1     \r"
                                "            b:   220     bs:   100\r"
                                "            ew:   61     ef:   50\r"
                                "a:    100\r"));
  EXPECT_THAT(report, HasSubstr("弯矩  M：-90.1  KN.M"));
  EXPECT_THAT(report, HasSubstr("KN OK！\r端板所需厚度 t≥"));
  // The panel formula goes with the panel, which a splice has not.
  EXPECT_THAT(report, HasSubstr("（n-螺栓排数）\r          t = "));
  EXPECT_THAT(report, Not(HasSubstr("τ = ")));
  in.Joint_BeamColumn = true;
  in.tc = 6;
  EXPECT_THAT(
      reportText({}, "", in, checked(in)),
      HasSubstr("（n-螺栓排数）\r          τ = 1.2E6* |M| / (db * dc * tc)\r          t = "));
}

}  // namespace
}  // namespace kit::joint
