#include "beam/calc/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "beam/calc/report.h"
#include "checks/steel.h"
#include "numbers/number_text.h"

namespace kit::beam {
namespace {

using Edit = void (*)(Inputs&);

Outcome outcomeOf(Edit edit) {
  Inputs inputs{6, 3, 3, 2, 1.2, 1.4, 250, {300, 150, 6, 8, false}};
  edit(inputs);
  return checkBeam(inputs);
}

Check checkOf(Edit edit) { return std::get<Check>(outcomeOf(edit)); }

std::optional<Message> refusalOf(Edit edit) {
  const Outcome outcome = outcomeOf(edit);
  const auto* refusal = std::get_if<Message>(&outcome);
  return refusal ? std::optional(*refusal) : std::nullopt;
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
  };
  for (const auto& [edit, expected, verdicts] : cases) {
    const Check c = checkOf(edit);
    EXPECT_EQ((std::array{c.M, c.sigma, c.tau, c.f, c.ratio}), expected);
    EXPECT_EQ((std::array{passes(c.bending), passes(c.shear), passes(c.deflection)}), verdicts)
        << c.sigma;
    EXPECT_EQ(c.passes(), verdicts[0] && verdicts[1] && verdicts[2]) << c.sigma;
  }
}

// GB 50017-2003 gives f by the thickness of the flange and fv by that of the web. Effects worked
// out by hand from the formulas of the check: I, W, S cut to two decimals, G = 0.00785 A,
// M = (qdl + γG G) l² / 8, σ = M / (γx W), τ = V S / (I tw).
TEST(BeamCheck, DesignStrengthsFollowTheThicknessOfFlangesAndWeb) {
  const struct {
    Inputs inputs;
    double sigma, tau;
    int sigmaK, vk;
    bool bends;
  } cases[] = {
      // I 28180.95, W 1252.48, M 411.61: σ 312.98, which passed against the old 315.
      {{10.5, 3, 4, 3.5, 1.2, 1.4, 150, {450, 200, 8, 12, true}}, 312.98, 49.17, 310, 180, false},
      // A 20 mm flange is worth 205: I 32017.06, W 1600.85, M 354.97, σ 211.17.
      {{9.71, 3, 4, 3.5, 1.2, 1.4, 150, {400, 200, 8, 20, false}}, 211.17, 50.78, 205, 125, false},
      // The same with a web of 16.5 mm: I 35321.86, W 1766.09, G 1.09, M 358.37, σ 193.25;
      // S 1027.3, V 147.63, τ 26.02.
      {{9.71, 3, 4, 3.5, 1.2, 1.4, 150, {400, 200, 16.5, 20, false}},
       193.25,
       26.02,
       205,
       120,
       true},
      // Q345 with a 36 mm flange and a 17 mm web: I 52853.14, W 2642.65, M 365.02, σ 131.54;
      // S 1539.01, V 150.36, τ 25.75.
      {{9.71, 3, 4, 3.5, 1.2, 1.4, 150, {400, 200, 17, 36, true}}, 131.54, 25.75, 265, 170, true},
  };
  for (const auto& [inputs, sigma, tau, sigmaK, vk, bends] : cases) {
    const Check c = std::get<Check>(checkBeam(inputs));
    EXPECT_EQ((std::array{c.sigma, c.tau}), (std::array{sigma, tau}));
    EXPECT_EQ((std::array{c.sigmaK, c.vk}), (std::array{sigmaK, vk})) << sigmaK;
    EXPECT_EQ(passes(c.bending), bends) << c.sigma;
  }
  EXPECT_THAT(messageLines(std::get<Check>(checkBeam(cases[0].inputs)))[0],
              testing::EndsWith("312.98N/mm2 >  抗弯设计值 σk : 310N/mm2 false! "));
  EXPECT_THAT(messageLines(std::get<Check>(checkBeam(cases[2].inputs)))[1],
              testing::EndsWith(" 抗剪设计值 vk :  120N/mm2 ok! "));

  // No strength is known for a plate above 100 mm.
  EXPECT_EQ(checkOf([](Inputs& in) { in.section.tf = 100, in.section.H = 900; }).sigmaK, 190);
  EXPECT_EQ(refusalOf([](Inputs& in) { in.section.tf = 100.5F, in.section.H = 900; }),
            thicknessOutOfRange());
  EXPECT_EQ(refusalOf([](Inputs& in) { in.section.tw = 101; }), thicknessOutOfRange());
}

// γx = 1.05 only while b/t ≤ 13 √(235/fy), judged before the ratio is cut for its label.
TEST(BeamCheck, PlasticFactorIsJudgedOnTheUncutFlangeRatio) {
  // b/t = (269 - 8) / 2 / 10 = 13.05, shown as 13. I 24120.06, W 1206, M 266.16:
  // σ = 266160 / 1206 = 220.69 > 215, where γx 1.05 would have given 210.18.
  const Inputs stout{8.44, 3, 4, 3.5, 1.2, 1.4, 150, {400, 269, 8, 10, false}};
  const Check c = std::get<Check>(checkBeam(stout));
  EXPECT_EQ(Num_Text(flangeRatio(stout.section)), "13");
  EXPECT_EQ(plasticFactor(stout.section), 1.0F);
  EXPECT_EQ(c.sigma, 220.69);
  EXPECT_FALSE(passes(c.bending));
}

// The report's formula line names the γx the stress was worked out with.
TEST(BeamCheck, ReportNamesThePlasticFactorUsed) {
  const auto formulaLine = [](const Inputs& inputs) {
    const std::string report = reportText("L1", "", std::get<Check>(checkBeam(inputs)));
    return report.find("σ=Mmax/(1.05*Wx)") != std::string::npos  ? "1.05"
           : report.find("σ=Mmax/(1.0*Wx)") != std::string::npos ? "1.0"
                                                                 : "none";
  };
  // b/t = (150 - 6) / 2 / 8 = 9 and (269 - 8) / 2 / 10 = 13.05, against 13 for Q235.
  EXPECT_STREQ(formulaLine({6, 3, 3, 2, 1.2, 1.4, 250, {300, 150, 6, 8, false}}), "1.05");
  EXPECT_STREQ(formulaLine({8.44, 3, 4, 3.5, 1.2, 1.4, 150, {400, 269, 8, 10, false}}), "1.0");
}

// A checker puts the inputs that the report prints into the formulas it prints, and must get the
// numbers it prints, cut to two decimals. The formulas of before left γG off the self-weight in
// the moment and shear, and the self-weight out of the deflection.
TEST(BeamCheck, ReportFormulasGiveTheNumbersBesideThem) {
  const auto linesOf = [](const Inputs& inputs) {
    const std::string report = reportText("L1", "", std::get<Check>(checkBeam(inputs)));
    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
      end = report.find('\r', start);
      lines.push_back(report.substr(start, end - start));
    }
    return lines;
  };
  const struct {
    Inputs inputs;
    std::array<std::string, 6> printedInputs;  // γG, Ix, G, qkl, qdl and L as they are printed
    std::array<std::string, 3> formulas;       // moment, shear, deflection
  } cases[] = {
      // qdl + γG·0.01·G = 19.2 + 1.2·0.32 = 19.584 kN/m over 6 m: M = 19.584·36/8 = 88.128 and
      // V = 19.584·6/2 = 58.752 (without γG: 87.84 and 58.56). f = 5/384·(15 + 0.32)·6000⁴ /
      // (206E3·6262.43E4) = 20.0398 mm (without the self-weight: 19.62).
      {{6, 3, 3, 2, 1.2, 1.4, 250, {300, 150, 6, 8, false}},
       {" 1.2", " 6262.43", " 32", " 15", " 19.2", " 6"},
       {"跨中弯矩：  Mmax=1/8*(qdl+γG*0.01*G)*L^2= 88.12   KN.M",
        "支座剪力：    Vmax=1/2*(qdl+γG*0.01*G)*L= 58.75   KN",
        "跨中挠度:f=5/384*((qkl+0.01*G)*L^4)/(206E3*Ix)= 20.03 mm"}},
      // A heavy Q345 section, H400*200*10*40: Ix = 54784 cm4, G = 0.00785·192 = 1.5072, cut to
      // 1.5 kN/m; qdl = 3·(1.35·3 + 1.4·2) = 20.55. qdl + 1.35·1.5 = 22.575: M = 101.5875 and
      // V = 67.725 (without γG: 99.22 and 66.15); f = 5/384·(15 + 1.5)·6000⁴ / (206E3·54784E4)
      // = 2.4672 (without the self-weight: 2.24, 9 % low).
      {{6, 3, 3, 2, 1.35, 1.4, 250, {400, 200, 10, 40, true}},
       {" 1.35", " 54784", " 150", " 15", " 20.55", " 6"},
       {"跨中弯矩：  Mmax=1/8*(qdl+γG*0.01*G)*L^2= 101.58   KN.M",
        "支座剪力：    Vmax=1/2*(qdl+γG*0.01*G)*L= 67.72   KN",
        "跨中挠度:f=5/384*((qkl+0.01*G)*L^4)/(206E3*Ix)= 2.46 mm"}},
  };
  const std::string indent(10, ' ');
  for (const auto& [inputs, printedInputs, formulas] : cases) {
    const std::vector<std::string> lines = linesOf(inputs);
    ASSERT_EQ(lines.size(), 38U);
    const auto after = [&lines](std::size_t line, std::string_view caption) {
      const std::size_t at = lines.at(line).find(caption);
      return at == std::string::npos ? "" : lines[line].substr(at + caption.size());
    };
    EXPECT_EQ((std::array{after(11, "γG："), after(18, "Ix："), after(21, "G："),
                          after(26, "qkl=qk*B="), after(27, "qdl=qd*B="), after(5, "L：")}),
              (std::array{printedInputs[0], printedInputs[1] + "   cm4",
                          printedInputs[2] + "   Kg/M", printedInputs[3] + "   KN/M",
                          printedInputs[4] + "   KN/M", printedInputs[5] + "   M"}));
    EXPECT_EQ((std::array{lines[28], lines[29], lines[34]}),
              (std::array{indent + formulas[0], indent + formulas[1], indent + formulas[2]}));
  }
}

TEST(BeamCheck, MessageMarksEachFailure) {
  EXPECT_EQ(messageOf(checkOf([](Inputs& in) { in.l = 9, in.section.q345 = true; })),
            (Message{"弯曲正应力    σ=  452.31N/mm2 >  抗弯设计值 σk : 310N/mm2 false! \r"
                     "支座最大剪应力 v=  55.27N/mm2 <  抗剪设计值 vk :  180N/mm2 ok! \r"
                     "跨中挠度相对值 1/［］= 1/ 88.7 >  挠度控制值 1/［］:1/ 250 false! ",
                     Icon::Critical, "校核结果"}));
}

TEST(BeamCheck, ValueAtItsLimitPassesAndShowsEqualOnlyInAPassingBeam) {
  const Check sound = checkOf([](Inputs& in) { in.limit = 299.5; });
  EXPECT_THAT(messageLines(sound)[2],
              testing::EndsWith("299.5 =  挠度控制值 1/［］:1/ 299.5 ok! "));
  const Check weak = checkOf([](Inputs& in) { in.limit = 299.5, in.gammaQ = 3; });
  EXPECT_THAT(messageLines(weak)[2], testing::EndsWith("299.5 <  挠度控制值 1/［］:1/ 299.5 ok! "));
}

TEST(BeamCheck, WhatCannotBeJudgedIsRefused) {
  constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  const Edit spoilers[] = {
      [](Inputs& in) { in.limit.reset(); },
      // A box that holds no number, each input in turn.
      [](Inputs& in) { in.l = kNoNumber; },
      // The empty loaded width would have left the self-weight alone: σ 3.92 for 201.01.
      [](Inputs& in) { in.b = static_cast<float>(kNoNumber); },
      [](Inputs& in) { in.g = kNoNumber; },
      [](Inputs& in) { in.q = kNoNumber; },
      [](Inputs& in) { in.gammaG = kNoNumber; },
      [](Inputs& in) { in.gammaQ = kNoNumber; },
      [](Inputs& in) { in.section.H = kNoNumber; },
      [](Inputs& in) { in.section.B = kNoNumber; },
      [](Inputs& in) { in.section.tw = kNoNumber; },
      [](Inputs& in) { in.section.tf = static_cast<float>(kNoNumber); },
      // Sizes of 0 or below.
      [](Inputs& in) { in.l = 0; },
      [](Inputs& in) { in.l = -6; },
      [](Inputs& in) { in.b = 0; },
      [](Inputs& in) { in.b = -3; },
      [](Inputs& in) { in.section.H = 0; },
      [](Inputs& in) { in.section.tw = 0; },
      [](Inputs& in) { in.section.tw = -6; },
      [](Inputs& in) { in.section.tf = -8; },
      // A flange 0 wide or 0 thick passed on a short span.
      [](Inputs& in) { in.l = 1, in.section.B = 0; },
      [](Inputs& in) { in.l = 1, in.section.tf = 0; },
      // Gravity loads below 0 cancel the other load: a dead load of -3 passed.
      [](Inputs& in) { in.g = -3; },
      [](Inputs& in) { in.q = -4; },
      // Without its factor a part of the load drops out of the design; below 0 it lifts.
      [](Inputs& in) { in.gammaG = 0; },
      [](Inputs& in) { in.gammaQ = 0; },
      [](Inputs& in) { in.gammaQ = -1.4; },
      // V = 1/2·3·1.2E39·6 = 1.08E40 kN lies beyond single precision: the shear is no number.
      [](Inputs& in) { in.g = 1E39; },
  };
  for (const Edit& spoil : spoilers) EXPECT_EQ(refusalOf(spoil), badInput()) << &spoil - spoilers;

  // Loads of 0 are loads: the self-weight alone, G 0.32 kN/m over 6 m, M = 1.2·0.32·36/8 = 1.72.
  EXPECT_EQ(checkOf([](Inputs& in) { in.g = 0, in.q = 0; }).M, 1.72);
}

// The formulas would find a section strong whose flanges meet or whose web is as wide as they.
TEST(BeamCheck, RefusesASectionThatIsNoH) {
  const auto flangesMeet = [](const char* twoTf, const char* H) {
    return notice(std::string("截面不成H形！\r两翼缘厚 2*tf= ") + twoTf +
                  "mm 不小于截面高 H= " + H + "mm");
  };
  const auto webFillsFlange = [](const char* tw, const char* B) {
    return notice(std::string("截面不成H形！\r腹板厚 tw= ") + tw + "mm 不小于截面宽 B= " + B +
                  "mm");
  };
  const struct {
    Edit edit;
    Message refusal;
  } cases[] = {
      {[](Inputs& in) { in.section.H = 30, in.section.tf = 20; }, flangesMeet("40", "30")},
      {[](Inputs& in) { in.section.H = 16; }, flangesMeet("16", "16")},
      {[](Inputs& in) { in.section.tw = 150; }, webFillsFlange("150", "150")},
      {[](Inputs& in) { in.section.tw = 12, in.section.B = 10; }, webFillsFlange("12", "10")},
  };
  for (const auto& [edit, refusal] : cases) EXPECT_EQ(refusalOf(edit), refusal) << refusal.text;

  // Just an H: a web 0.1 mm deep, and a web 0.1 mm thinner than the flanges are wide.
  EXPECT_FALSE(refusalOf([](Inputs& in) { in.section.H = 16.1; }));
  EXPECT_FALSE(refusalOf([](Inputs& in) { in.section.tw = 12, in.section.B = 12.1; }));
}

// One rule decides both the check's refusal and whether the slenderness is shown: every dimension
// a finite size, a web between the flanges (2·tf < H) and an outstand beside the web (tw < B).
TEST(BeamSection, IsAnHOnlyWithSizesAWebAndOutstands) {
  constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  constexpr double kHuge = std::numeric_limits<double>::infinity();
  const struct {
    Section section;
    Shape shape;
  } cases[] = {
      {{300, 150, 6, 8, false}, Shape::H},
      {{300, 0, 6, 8, false}, Shape::NoSize},  // b/t was shown as 0, and 满足！
      {{kNoNumber, 150, 6, 8, false}, Shape::NoSize},
      {{300, kNoNumber, 6, 8, false}, Shape::NoSize},
      {{300, 150, kNoNumber, 8, false}, Shape::NoSize},
      {{300, 150, 6, static_cast<float>(kNoNumber), false}, Shape::NoSize},
      {{-300, 150, 6, 8, false}, Shape::NoSize},
      {{300, 150, -0.0, 8, false}, Shape::NoSize},
      {{300, 150, 6, 0, false}, Shape::NoSize},
      {{kHuge, 150, 6, 8, false}, Shape::NoSize},
      {{300, 150, 6, 150, false}, Shape::FlangesMeet},  // 2·150 = 300
      {{300, 150, 6, 149.5, false}, Shape::H},
      {{300, 150, 150, 8, true}, Shape::NoOutstand},
      {{300, 150, 149.9, 8, true}, Shape::H},
      {{30, 10, 12, 20, false}, Shape::FlangesMeet},  // no web comes before no outstand
  };
  for (const auto& [section, shape] : cases) {
    EXPECT_EQ(shapeOf(section), shape)
        << section.H << " " << section.B << " " << section.tw << " " << section.tf;
  }
}

// b/t = (B - 6) / 16 may reach 15 √(235/fy): 15 for Q235, 12.380 for Q345. The label shows the
// ratio cut to one decimal; the verdict is taken on the ratio itself.
TEST(BeamSlenderness, FlangeIsJudgedByItsUncutRatio) {
  const struct {
    double B;
    bool q345;
    const char* ratio;
    bool passes;
  } cases[] = {{246, false, "15", true},      {246.8, false, "15", false},   // 15.05
               {250, false, "15.2", false},   {203.92, true, "12.3", true},  // 12.37
               {204.08, true, "12.3", false},                                // 12.38
               {204.4, true, "12.3", false},  // 12.4, which single precision cuts to 12.3
               {205.2, true, "12.4", false}};
  for (const auto& [B, q345, ratio, passes] : cases) {
    const Section section{300, B, 6, 8, q345};
    EXPECT_EQ(Num_Text(flangeRatio(section)), ratio);
    EXPECT_EQ(flangePasses(section), passes) << B;
  }
}

// h0/tw may reach 80 √(235/fy) without stiffeners and 170 √(235/fy) with transverse ones alone:
// 80 and 170 for Q235, 66.026 and 140.305 for Q345.
TEST(BeamSlenderness, StiffenerAdviceChangesJustAboveEachLimit) {
  const struct {
    double H;  // the web ratio is a tenth of H - 16
    bool q345;
    std::string_view advice;
  } cases[] = {{816, false, "可不配加劲肋！"},  {816.5, false, "应配横加劲肋！"},  // 80.05
               {1716, false, "应配横加劲肋！"}, {1716.5, false, "配横纵加劲肋！"},
               {676.2, true, "可不配加劲肋！"}, {676.3, true, "应配横加劲肋！"},    // 66.03
               {1419, true, "应配横加劲肋！"},  {1419.1, true, "配横纵加劲肋！"}};  // 140.31
  for (const auto& [H, q345, advice] : cases) {
    EXPECT_EQ(stiffenerAdvice({H, 150, 10, 8, q345}), advice) << H;
  }
}

}  // namespace
}  // namespace kit::beam
