// Expected values were worked out apart from this code, by hand and by a separate script.
#include "joint/calc/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "joint/calc/message.h"
#include "joint/calc/report.h"

namespace kit::joint {
namespace {

using testing::HasSubstr;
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

void unevenSpans(Inputs& in) { in.spans = {40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100.1}; }

TEST(JointCheck, EachRowCountTakesItsOwnSpansAndNoOthers) {
  const float tensions[] = {272.72F, 195.46F, 142.1F, 104.25F, 77.44F,
                            58.49F,  44.94F,  35.14F, 27.91F};
  const double shears[] = {3.75, 2.5, 1.87, 1.5, 1.25, 1.07, 0.93, 0.83, 0.75};
  Inputs in = kneeJoint(unevenSpans);
  for (const auto& [name, n] : kRowCounts) {
    in.rowCount = name;
    const JointCheck check = checkJoint(in).value();
    EXPECT_EQ(check.Nt, tensions[n - 2]) << n;
    EXPECT_EQ(check.Nv, shears[n - 2]) << n;
  }
}

TEST(JointCheck, PlateIsAsThickAsItsWorstRegionAndItsSteelRequire) {
  const struct {
    bool q235;
    float moment;
    double a, t;
  } cases[] = {{true, 10, 0, 12},    {true, 90, 0, 16.5},  {true, 90, 100, 25.5},
               {true, 200, 0, 25.6}, {true, 700, 0, 49.2}, {false, 200, 0, 20.9},
               {false, 600, 0, 36.8}};
  Inputs in = kneeJoint();
  for (const auto& [q235, moment, a, t] : cases) {
    in.Joint_Q235 = q235;
    in.moment = moment;
    in.a = a;
    EXPECT_EQ(checkJoint(in).value().t, t) << moment;
  }

  // Two edges need 14.92, no stiffener 15.26, three edges 16.10.
  in = kneeJoint();
  in.bs = 0;
  in.ef = 30;
  in.ew = 100;
  in.a = 750;
  EXPECT_EQ(checkJoint(in).value().t, 16.1);
}

TEST(JointCheck, StrengthsFollowTheTextsGradesAndThicknesses) {
  const JointCheck check = checkJoint(kneeJoint([](Inputs& in) {
                             in.boltSize = "M24";
                             in.Joint_Grade109 = false;
                             in.slipFactor = ".45";
                           })).value();
  EXPECT_EQ(check.P, 175);
  EXPECT_EQ(check.Nvb, 30.73F);

  const struct {
    bool q235;
    float tc, fv;
  } webs[] = {{true, 20, 125},  {true, 40, 115},  {true, 41, 110},
              {false, 16, 185}, {false, 25, 175}, {false, 26, 170}};
  Inputs in = kneeJoint();
  for (const auto& [q235, tc, fv] : webs) {
    in.Joint_Q235 = q235;
    in.tc = tc;
    EXPECT_EQ(checkJoint(in).value().panel.value().fv, fv) << tc;
  }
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
    const JointCheck check = checkJoint(in).value();
    EXPECT_THAT(messageOf(check).text, HasSubstr(says));
    EXPECT_EQ(messageOf(check).icon, verdictIcon(passes)) << says;
    EXPECT_THAT(reportText({}, "", in, check), HasSubstr(passes ? "验算通过！" : "验算未通过！"));
  }
}

TEST(JointCheck, WhatCannotBeJudgedIsRefusedButAZeroIsNot) {
  const Change refused[] = {[](Inputs& in) { in.boltSize = "M36"; },
                            [](Inputs& in) { in.rowCount = "4"; },
                            [](Inputs& in) { in.slipFactor = "-0.35"; },
                            [](Inputs& in) { in.spans[6] = -230; },
                            [](Inputs& in) { in.spans[6] = 1E30; },
                            [](Inputs& in) { in.tc = -6; },
                            [](Inputs& in) { in.a = -100; },
                            [](Inputs& in) { in.ef = 1E308; },
                            [](Inputs& in) { in.db = 1E-320; },
                            [](Inputs& in) { in.moment = INFINITY; }};
  for (const Change& spoil : refused)
    EXPECT_FALSE(checkJoint(kneeJoint(spoil))) << &spoil - refused;

  EXPECT_EQ(checkJoint(kneeJoint([](Inputs& in) { in.ew = 0; })).value().t, 12);
  EXPECT_FALSE(checkJoint(kneeJoint([](Inputs& in) { in.dc = 0; })).value().passes());
  EXPECT_FALSE(checkJoint(kneeJoint([](Inputs& in) { in.spans = {}; })).value().passes());
}

TEST(JointReport, SpliceOfTenRowsListsEverySpanAndNoPanelZone) {
  Inputs in = kneeJoint(unevenSpans);
  in.Joint_BeamColumn = false;
  in.rowCount = " 十 排";
  in.tc = -6;
  in.a = 100;
  in.moment = -90.1F;
  const std::string report = reportText({}, "", in, checkJoint(in).value());
  EXPECT_THAT(report, HasSubstr("            ef9:  80     ef10: 85\r"
                                "            ef11: 90     ef12: 95\r"
                                "            ef13: 100.1     \r"
                                "            b:   220     bs:   100\r"
                                "            ew:   61     ef:   50\r"
                                "a:    100\r"));
  EXPECT_THAT(report, HasSubstr("弯矩  M：-90.1  KN.M"));
  EXPECT_THAT(report, HasSubstr("KN OK！\r端板所需厚度 t≥"));
}

}  // namespace
}  // namespace kit::joint
