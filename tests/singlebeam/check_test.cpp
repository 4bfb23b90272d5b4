#include "singlebeam/calc/check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "singlebeam/calc/record.h"
#include "singlebeam/calc/report.h"
#include "singlebeam/opening_inputs.h"

namespace kit::singlebeam {
namespace {

Check checked(const Inputs& inputs) {
  const Outcome outcome = checkBeam(inputs);
  if (const auto* refusal = std::get_if<Message>(&outcome)) {
    ADD_FAILURE() << "refused: " << refusal->text;
    return {};
  }
  return std::get<Check>(outcome);
}

Message refusalOf(const Inputs& inputs) {
  const Outcome outcome = checkBeam(inputs);
  return std::holds_alternative<Message>(outcome) ? std::get<Message>(outcome) : Message{};
}

Forces forces(std::string_view code, Given given) { return findCase(code)->forces(given); }
float deflection(std::string_view code, Given given) {
  return *findCase(code)->deflection(given).fEI;
}

// Pd = 36 · 1.2 + 36 · 1.4 = 93.6 at midspan of 6 m: RA = RB = 46.8 kN, Mmax = 93.6 · 6 / 4 =
// 140.4; σ = 1000 · 140.4 / (1.05 · 641.24) = 208.52, τ = 100 · 46.8 · 357.26 / (11221.81 · 6)
// = 24.83; f_EI = 72 · 6³ / 48 = 324 kN·m³, fmax = 1e8 · 324 / (206000 · 11221.81) = 14.02 mm and
// 6000 / 14.016 = 428.1.
TEST(SingleBeamCheck, DefaultsPassWithTheirLabelsAndMessage) {
  const Check check = checked(openingInputs());
  const ResultTexts texts = resultTexts(check);
  EXPECT_EQ((std::vector{texts.RA, texts.RB, texts.Mmax, texts.sigma, texts.tauA, texts.tauB,
                         texts.fmax, texts.ratio}),
            (std::vector<std::string>{"46.8", "46.8", "140.4", "208.52", "24.83", "24.83", "14.02",
                                      "1/ 428.1"}));
  EXPECT_EQ(messageOf(check),
            (Message{"弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! \r"
                     "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! \r"
                     "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ",
                     Icon::Exclamation, "校核结果"}));
  EXPECT_TRUE(check.notices.empty());
}

TEST(SingleBeamCheck, FormulasGiveTheWorkedExamples) {
  struct Case {
    std::string_view code;
    Given given;
    double RA, RB, Mmax;
  };
  const double e = Eps4;
  for (const Case& c : std::vector<Case>{
           {"1-1", {6, e, e, e, 10}, 5, 5, 15},
           {"1-2", {6, 4, 2, e, 12}, 4, 8, 16},
           {"1-5", {6, e, e, 1.5, 10}, 15, 15, 30},  // N = 4: even
           {"1-5", {6, e, e, 2, 12}, 12, 12, 24},    // N = 3: (9 - 1) / 24 · 12 · 6
           {"1-14", {6, e, e, e, 12}, -2, 2, 12},
           {"4-4", {3, e, e, e, 2}, 0, 6, -9},
           {"4-6", {6, 2, 4, e, 3}, 0, 6, -30},  // q a (L - a / 2)
           {"3-6", {6, e, e, e, 52}, 156, 156, 78},
       }) {
    SCOPED_TRACE(c.code);
    const Forces f = forces(c.code, c.given);
    EXPECT_NEAR(f.RA, c.RA, 1e-9);
    EXPECT_NEAR(f.RB, c.RB, 1e-9);
    EXPECT_NEAR(*f.Mmax, c.Mmax, 1e-6);
  }
  EXPECT_EQ(forces("1-4", {6, 1, 4, 1, 1}).mmaxText, "Mmax = Pd * a / L * (2 * c + b)");
  EXPECT_EQ(forces("4-6", {6, 2, 4, e, 3}).mmaxText, "Mmax = -qd * a * (L - a / 2)");
  EXPECT_EQ(findCase("1-2")->raText, " RA = Pd * b / L");

  EXPECT_FLOAT_EQ(deflection("1-1", {6, e, e, e, 10}), 45);
  EXPECT_FLOAT_EQ(deflection("4-4", {3, e, e, e, 2}), 20.25);
  EXPECT_FLOAT_EQ(deflection("1-11", {6, 1, 5, 1, 1}), 6.125);  // b is the middle of c
  EXPECT_NEAR(deflection("3-2", {6, 4, 2, e, 9}), 2.0 * 9 / 3 * 64 * 4 / 196, 1e-5);
  EXPECT_EQ(deflection("3-2", {6, 2, 4, e, 9}), deflection("3-2", {6, 4, 2, e, 9}));
  EXPECT_EQ(deflection("1-2", {6, 2, 4, e, 9}), deflection("1-2", {6, 4, 2, e, 9}));
}

TEST(SingleBeamCheck, SpacingsRoundUpOnlyFromNineTenths) {
  for (const auto& [L, c, N] : std::vector<std::tuple<double, double, float>>{
           {6, 1.5, 4}, {3.95, 1, 4}, {4.05, 1, 4}, {4.5, 1, 4}, {4.9, 1, 5}, {0.5, 1, 0}}) {
    EXPECT_EQ(wholeSpacings(L, c), N) << L << " / " << c;
  }
  // The deflection takes L / c as it is, and so the odd formula for 3.95.
  EXPECT_THAT(std::string(findCase("1-5")->deflection({3.95, 0, 0, 1, 1}).text),
              testing::StartsWith("fmax = (5 * N ^ 4"));
}

TEST(SingleBeamCheck, CatalogueHoldsEveryCaseOnce) {
  ASSERT_EQ(catalogue().size(), 55U);
  std::array<int, 4> perFamily{};
  for (const LoadCase& loadCase : catalogue()) {
    ++perFamily.at(loadCase.family() - 1);
    EXPECT_EQ(findCase(loadCase.code), &loadCase);
  }
  EXPECT_EQ(perFamily, (std::array{15, 14, 14, 12}));
  for (const std::string_view code : {"1-16", "1-1 ", "01-1", "4-13", ""}) {
    EXPECT_EQ(findCase(code), nullptr) << code;
  }
}

TEST(SingleBeamCheck, DimensionRulesCompareWithinANanometre) {
  const auto broken = [](std::string_view code, double L, double a, double b, double c) {
    return brokenRules(*findCase(code), L, a, b, c);
  };
  EXPECT_THAT(broken("1-2", 6, 2.4, 3.6, 0), testing::IsEmpty());
  EXPECT_THAT(broken("1-2", 0.3, 0.1, 0.2, 0), testing::IsEmpty());
  EXPECT_THAT(broken("1-2", 6, 2, 3, 0), testing::ElementsAre(R1));
  EXPECT_THAT(broken("1-9", 6, 1, 5, 3), testing::ElementsAre(R2));
  EXPECT_THAT(broken("1-9", 6, 1, 4, 3), testing::ElementsAre(R1, R2));
  EXPECT_THAT(broken("1-9", 6, 2, 4, 3), testing::IsEmpty());
  EXPECT_THAT(broken("1-3", 6, 3, 0, 0), testing::IsEmpty());
  EXPECT_THAT(broken("1-3", 6, 3.01, 0, 0), testing::ElementsAre(R3));
  EXPECT_THAT(broken("1-5", 6, 0, 0, 1.6), testing::ElementsAre(R5));
  EXPECT_THAT(broken("1-5", 6.1, 0, 0, 2), testing::IsEmpty());
  EXPECT_THAT(broken("1-5", 5.9, 0, 0, 2), testing::IsEmpty());
  EXPECT_THAT(broken("1-11", 6, 1.5, 0, 2), testing::ElementsAre(R6));
  EXPECT_THAT(broken("1-4", 6, 1, 3, 2), testing::IsEmpty());
  EXPECT_THAT(broken("1-4", 6, 1, 3, 1.5), testing::ElementsAre(R4));
}

TEST(SingleBeamCheck, TotalsHoldLiveMomentsInSinglePrecision) {
  const Totals moments = totalsOf({"0", "8194.14", "1.2", "1.4", "", ""}, LoadKind::Moment);
  EXPECT_EQ(moments.characteristic, 8194.14);
  EXPECT_EQ(moments.design, 11471.79);
  const Totals points = totalsOf({"46", "36", "1.35", "1.4", "", ""}, LoadKind::Point);
  EXPECT_EQ(points.characteristic, 82);
  EXPECT_EQ(points.design, 112.5);
}

TEST(SingleBeamCheck, ShearStrengthOfATubeFollowsBothWebs) {
  // A tube has two webs, whatever list chose it.
  Inputs tube = openingInputs();
  tube.sectionTag = "不等边矩形管";
  tube.tw = "10";
  EXPECT_EQ(checked(tube).fv, 120);
  tube.sectionTag = "对称H型钢";
  EXPECT_EQ(checked(tube).fv, 125);
}

TEST(SingleBeamCheck, VerdictsJudgeMagnitudes) {
  // A reversed moment at A: Md = 1.2 · -50 + 1.4 · -50 = -130, RA = -Md / L = 21.67 and RB = -RA,
  // τ = 100 · 21.667 · 357.26 / (11221.81 · 6) = 11.50, σ = 1000 · 130 / (1.05 · 641.24) = 193.08,
  // f_EI = 0.0642 · -100 · 36 = -231.12 kN·m³, so fmax = -10 mm and 6000 / 9.998 = 600.1.
  Inputs reversed = openingInputs();
  reversed.code = "1-14";
  reversed.moment = {"-50", "-50", "1.2", "1.4", "-100", "-130"};
  const Check check = checked(reversed);
  EXPECT_EQ(resultTexts(check).tauB, "-11.5");
  EXPECT_EQ(check.tauMax, 11.5);
  EXPECT_EQ(check.sigma, 193.08);
  EXPECT_EQ(resultTexts(check).fmax, "-10");
  EXPECT_EQ(check.ratio, 600.1F);
  EXPECT_TRUE(check.passes());

  Inputs weak = openingInputs();
  weak.point.design = "200";
  const Check failed = checked(weak);
  EXPECT_FALSE(failed.bending.passes);
  EXPECT_EQ(messageLines(failed).at(0),
            "弯曲正应力    σmax=  445.57 N/mm2 >  抗弯设计值  f : 215 N/mm2 false!");
  EXPECT_EQ(messageOf(failed).icon, Icon::Critical);
}

TEST(SingleBeamCheck, CantileverFamilyRelatesTheDeflectionToTwiceTheSpan) {
  Inputs cantilever = openingInputs();
  cantilever.code = "4-1";
  const Check check = checked(cantilever);
  // 72 · 216 / 3 = 5184 kN·m³, so 224.25 mm; 12 / 224.25 · 1000 = 53.5.
  EXPECT_EQ(resultTexts(check).fmax, "224.25");
  EXPECT_EQ(check.ratio, 53.5F);
  EXPECT_EQ(messageLines(check).at(2),
            "跨中挠度相对值 v=2L/  53.5 >  挠度控制值  ［v］:2L/ 250 false!");
}

TEST(SingleBeamCheck, OnlyNoDeflectionAtAllIsOneToInfinity) {
  Inputs stiff = openingInputs();
  stiff.Ix = "1e9";  // fmax 1.6e-4 mm, shown as 0
  const Check check = checked(stiff);
  EXPECT_EQ(resultTexts(check).fmax, "0");
  EXPECT_EQ(resultTexts(check).ratio, "1/ 3.814815E+07");  // 6000 mm / 1.5728e-4 mm
}

TEST(SingleBeamCheck, TwoLoadsDeflectMostAtMidspanWhenFarApart) {
  Inputs apart = openingInputs();
  apart.code = "1-4";
  apart.a = "1";
  apart.b = "4";
  apart.c = "1";
  const Check check = checked(apart);
  EXPECT_EQ(check.fmax, 13.5);
  EXPECT_EQ(check.deflectionText,
            "fmax = Pk * (m * (3 * L * L - 4 * m * m) + n * (3 * L * L - 4 * n * n)) / "
            "48(其中m=min(a,L-a)，n=min(c,L-c))");
}

TEST(SingleBeamCheck, StressFollowsTheGoverningMomentAtAFixedEnd) {
  Inputs fixed = openingInputs();
  fixed.code = "3-6";
  fixed.spread.design = "52";
  const Check check = checked(fixed);
  EXPECT_EQ(check.Mmax, 78);
  EXPECT_EQ(check.governing, -156);  // q L² / 12 at each end
  EXPECT_EQ(check.sigma, 231.69);
  EXPECT_FALSE(check.bending.passes);
  EXPECT_EQ(messageLines(check).at(3), "控制弯矩 M=-156 KN.M（σmax按此弯矩验算）");
  EXPECT_THAT(reportText({"工程一", "LL1"}, "", check),
              testing::HasSubstr("     1、弯曲正应力σmax = |M| / (γx * Wx)＝231.69  N/mm2   "));

  // Where the formula's moment is the largest, nothing is added.
  EXPECT_EQ(messageLines(checked(openingInputs())).size(), 3U);
}

TEST(SingleBeamCheck, UnfinishedItemsFail) {
  Inputs spaced = openingInputs();
  spaced.code = "2-4";
  spaced.c = "2";
  const Check check = checked(spaced);
  EXPECT_EQ(check.notices, (std::vector{unfinishedCase(), unfinishedCase()}));
  EXPECT_FALSE(check.bending.passes);
  EXPECT_FALSE(check.deflection.passes);
  EXPECT_EQ(resultTexts(check).ratio, "1/∞");
  const std::vector<std::string> lines = messageLines(check);
  EXPECT_EQ(lines.at(0), "Mmax求值尚未完成 false!");
  EXPECT_EQ(lines.at(2), "fmax求值尚未完成 false!");
  EXPECT_THAT(reportText({"工程一", "LL1"}, "", check), testing::HasSubstr("     验算未通过！"));
}

TEST(SingleBeamCheck, RefusesWhatItCannotJudge) {
  const auto with = [](auto change) {
    Inputs inputs = openingInputs();
    change(inputs);
    return refusalOf(inputs);
  };
  EXPECT_EQ(with([](Inputs& in) { in.code = "1-16"; }), badInput());
  EXPECT_EQ(with([](Inputs& in) { in.code = "1-2"; }), badInput());  // a and b are empty
  EXPECT_EQ(with([](Inputs& in) { in.L = "-6"; }), badInput());
  EXPECT_EQ(with([](Inputs& in) { in.Wx = "-1"; }), badInput());
  EXPECT_EQ(with([](Inputs& in) { in.point.deadFactor = "-1.2"; }), badInput());
  EXPECT_EQ(with([](Inputs& in) { in.point.design = "1e999"; }), badInput());
  EXPECT_EQ(with([](Inputs& in) { in.deflectionLimit = "L/"; }), badInput());
  EXPECT_EQ(with([](Inputs& in) { in.deflectionLimit = "L/1E39"; }), badInput());
  // RA near 1E154, so Mmax = RA ^ 2 / (2 * qd) is finite until it is rounded.
  EXPECT_EQ(with([](Inputs& in) {
              in.code = "2-7";
              in.a = "1E39";
              in.b = "4";
            }),
            badInput());
  EXPECT_EQ(with([](Inputs& in) { in.tf = "101"; }), thicknessOutOfRange());
  EXPECT_EQ(with([](Inputs& in) {
              in.code = "2-5";
              in.c = "7";  // no whole spacing in a span of 6
            }),
            badInput());
  // 1200 loads at 5 mm, too many to lay out: the moment at the fixed ends is not found.
  EXPECT_EQ(with([](Inputs& in) {
              in.code = "3-4";
              in.c = "0.005";
            }),
            badInput());
  // A bare number is the n of L/n.
  EXPECT_EQ(with([](Inputs& in) { in.deflectionLimit = "250"; }), Message{});
}

// Each formula holds for the dimensions its case's rules allow, and each stress needs every section
// value it is formed from: the check judges nothing else, rather than a stand-in.
TEST(SingleBeamCheck, RefusesBrokenRulesZeroSectionValuesAndFactorsOfZero) {
  // 0.5 m under 500 kN at midspan: RA = 250 kN, τ = 100 · 250 · 357.26 / (11221.81 · 6) = 132.65.
  Inputs shortBeam = openingInputs();
  shortBeam.L = "0.5";
  shortBeam.point.design = "500";
  const Check failing = checked(shortBeam);
  EXPECT_EQ(failing.tauMax, 132.65);
  EXPECT_FALSE(failing.shear.passes);

  using Change = void (*)(Inputs&);
  const Change refused[] = {
      [](Inputs& in) { in.Sx = ""; },  // τ would be 0
      [](Inputs& in) { in.Sx = "0"; },
      [](Inputs& in) { in.Wx = "0"; },
      [](Inputs& in) { in.Ix = ""; },
      [](Inputs& in) { in.tw = "0"; },
      [](Inputs& in) { in.gammaX = ""; },
      [](Inputs& in) { in.point.deadFactor = ""; },
      [](Inputs& in) { in.point.liveFactor = "0"; },
      // A load 0.2 from each support of 0.6, which the case's formulas cannot place.
      [](Inputs& in) {
        in.code = "1-2";
        in.L = "0.6";
        in.a = "0.2";
        in.b = "0.2";
      },
      [](Inputs& in) {
        in.code = "1-5";
        in.c = "1.6";  // L / c = 3.75
      },
  };
  for (const Change& spoil : refused) {
    Inputs in = shortBeam;
    spoil(in);
    EXPECT_EQ(refusalOf(in), badInput()) << &spoil - refused;
  }

  // The factors of the loads that the case does not carry do not count.
  Inputs spreadUnused = openingInputs();
  spreadUnused.spread.deadFactor = "";
  EXPECT_TRUE(checked(spreadUnused).passes());
  // Within a nanometre a + b = L holds: 0.1 + 0.2 is not 0.3 in binary.
  Inputs nearlyEven = openingInputs();
  nearlyEven.code = "1-2";
  nearlyEven.L = "0.3";
  nearlyEven.a = "0.1";
  nearlyEven.b = "0.2";
  EXPECT_EQ(refusalOf(nearlyEven), Message{});
}

// No number is not 0, and a size, a gravity load or γx out of its range describes no beam.
TEST(SingleBeamCheck, RefusesABoxThatHoldsNoNumberOrNoSize) {
  using Texts = std::vector<std::string>;
  const Texts noNumber{"", "abc", "１００", "inf"};
  const auto plus = [](Texts texts, const Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
  };
  struct Row {
    std::string box;
    std::function<void(Inputs&, const std::string&)> give;
    Texts refused;
    Texts checked;  // texts of the same box that still describe a beam
  };
  const auto section = [](std::string Inputs::*field) {
    return [field](Inputs& in, const std::string& text) { in.*field = text; };
  };
  const auto load = [](std::string_view code, LoadTexts Inputs::*frame,
                       std::string LoadTexts::*field) {
    return [=](Inputs& in, const std::string& text) {
      in.code = code;
      in.*frame.*field = text;
    };
  };
  // Case 1-2 with a + b = L kept, so that only the size of a is at fault.
  const auto pointAt = [](Inputs& in, const std::string& a) {
    in.code = "1-2";
    in.a = a;
    in.b = Num_Text(6 - Num_Read(a));
  };
  const std::vector<Row> table{
      {"L", section(&Inputs::L), plus(noNumber, {"0", "-6"}), {"0.001"}},
      {"a", pointAt, plus(noNumber, {"0", "-1"}), {"2"}},
      {"c",
       [](Inputs& in, const std::string& c) {
         in.code = "1-5";
         in.c = c;
       },
       plus(noNumber, {"0", "-2"}),
       {"2"}},
      {"Ix", section(&Inputs::Ix), plus(noNumber, {"0", "-1"}), {}},
      {"Wx", section(&Inputs::Wx), plus(noNumber, {"0", "-1"}), {}},
      {"Sx", section(&Inputs::Sx), plus(noNumber, {"0", "-1"}), {}},
      // Empty, tf would take the strength of the thinnest plates.
      {"tf", section(&Inputs::tf), plus(noNumber, {"0", "-8"}), {"40"}},
      {"tw", section(&Inputs::tw), plus(noNumber, {"0", "-6"}), {}},
      {"γx", section(&Inputs::gammaX), noNumber, {"1.0", "1.2"}},
      {"Pg", load("1-1", &Inputs::point, &LoadTexts::dead), plus(noNumber, {"-36"}), {"0"}},
      {"Pq", load("1-1", &Inputs::point, &LoadTexts::live), plus(noNumber, {"-36"}), {"0"}},
      {"Pk",
       load("1-1", &Inputs::point, &LoadTexts::characteristic),
       plus(noNumber, {"-72"}),
       {"0", "80"}},
      {"Pd",
       load("1-1", &Inputs::point, &LoadTexts::design),
       plus(noNumber, {"-93.6"}),
       {"0", "100"}},
      {"qg", load("1-7", &Inputs::spread, &LoadTexts::dead), plus(noNumber, {"-3"}), {"0"}},
      {"qd", load("1-7", &Inputs::spread, &LoadTexts::design), plus(noNumber, {"-15.6"}), {"0"}},
      // A moment keeps its sign.
      {"Mg", load("1-14", &Inputs::moment, &LoadTexts::dead), noNumber, {"-108", "0"}},
      {"Md", load("1-14", &Inputs::moment, &LoadTexts::design), noNumber, {"-280.8"}},
      // A factor outside the lists is the user's, and 0.9 is on the list.
      {"γG",
       load("1-1", &Inputs::point, &LoadTexts::deadFactor),
       plus(noNumber, {"0", "-1.2"}),
       {"0.9", "1.6"}},
      {"γQ",
       load("1-1", &Inputs::point, &LoadTexts::liveFactor),
       plus(noNumber, {"0", "-1.4"}),
       {"1.5"}},
      // Boxes that the case does not read keep their meaning.
      {"a of 1-1", section(&Inputs::a), {}, plus(noNumber, {"0", "-1"})},
      {"qg of 1-1", load("1-1", &Inputs::spread, &LoadTexts::dead), {}, plus(noNumber, {"-3"})},
  };
  for (const Row& row : table) {
    for (const std::string& text : row.refused) {
      Inputs in = openingInputs();
      row.give(in, text);
      EXPECT_EQ(refusalOf(in), badInput()) << row.box << " holds \"" << text << '"';
    }
    for (const std::string& text : row.checked) {
      Inputs in = openingInputs();
      row.give(in, text);
      EXPECT_EQ(refusalOf(in), Message{}) << row.box << " holds \"" << text << '"';
    }
  }
  // A γx outside the code's 1.0 to 1.2 is refused as such: 1e12 would make σ 0, and 1E-50 is 0 in
  // single precision.
  for (const std::string text : {"0", "-1.05", "0.99", "1.21", "1e12", "1E-50"}) {
    Inputs in = openingInputs();
    in.gammaX = text;
    EXPECT_EQ(refusalOf(in), gammaXOutOfRange()) << "γx holds \"" << text << '"';
  }
}

TEST(SingleBeamRecord, HoldsThirtyEightFieldsAndOpensAgain) {
  const Record record{{"工程一", "LL1"}, "简支梁", openingInputs()};
  const RecordFields fields = recordFields(record);
  ASSERT_EQ(fields.size(), 38U);
  EXPECT_EQ(std::vector(fields.begin() + 8, fields.begin() + 14),
            (std::vector<std::string>{"108", "108", "216", "280.8", "1.2", "1.4"}));
  EXPECT_EQ(fields.at(26), "H型钢");
  EXPECT_EQ(fields.at(37), "SingleBeam");

  const std::optional<RecordSlots> slots = Record_Split(Record_Join(fields), kRecordBound);
  ASSERT_TRUE(slots);
  const std::optional<Record> opened = parseRecord(*slots);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->inputs, record.inputs);
  EXPECT_EQ(opened->supportForm, "简支梁");

  RecordFields otherGrade = fields;
  otherGrade.at(34) = "Q500";
  EXPECT_EQ(parseRecord(*Record_Split(Record_Join(otherGrade), kRecordBound)), std::nullopt);
}

std::vector<std::string> reportLines(const Check& check) {
  const std::string text = reportText({"工程一", "LL1"}, "2004-4-2 9:28:05", check);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(SingleBeamReport, SetsOutTheDefaultCheck) {
  const std::vector<std::string> lines = reportLines(checked(openingInputs()));
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "                         单跨梁设计验算",
                std::string(69, '-'),
                "工程名称： 工程一           梁编号：  LL1        2004-4-2 9:28:05",
                "",
                "一、梁的静力计算概况",
                "     1、单跨梁形式：    简支梁",
                "     2、荷载受力形式：  1-1",
                "     3、计算模型基本参数：长  L =6 M",
                "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN",
                "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN",
                "二、选择受荷截面",
                "     1、截面类型：  H型钢：350*200*6*8",
                "     2、截面特性：  Ix=11221.81cm4  Wx=641.24cm3  Sx=357.26cm3  G=40.85kg/m",
                "                    翼缘厚度 tf= 8mm  腹板厚度 tw= 6mm",
                "三、相关参数",
                "     1、材质              ：Q235",
                "     2、x轴塑性发展系数γx：1.05",
                "     3、梁的挠度控制  ［v］：L/250",
                "四、内力计算结果",
                "     1、支座反力      RA = RB =46.8 KN",
                "     2、支座反力      RB = Pd / 2 =46.8 KN",
                "     3、最大弯矩    Mmax = Pd * L / 4 =140.4 KN.M",
                "五、强度及刚度验算结果",
                "     1、弯曲正应力σmax = |Mmax| / (γx * Wx)＝208.52  N/mm2   ",
                "     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝24.83  N/mm2   ",
                "     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝24.83  N/mm2   ",
                "     4、最大挠度  fmax = Pk * L ^ 3 / 48 * 1 / ( E * I )=14.02  mm   ",
                "     5、相对挠度  v = fmax / L =1/ 428.1",
                "弯曲正应力    σmax=  208.52 N/mm2 <  抗弯设计值  f : 215 N/mm2 ok! ",
                "支座最大剪应力τmax=  24.83 N/mm2 <  抗剪设计值 fv : 125 N/mm2 ok! ",
                "跨中挠度相对值  v=L/  428.1 <  挠度控制值  ［v］:L/ 250 ok! ",
                "",
                "     验算通过！",
                std::string(25, '-') + "brakon之单跨梁设计" + std::string(25, '-'),
            }));
}

// Each total carries the unit of its load: a force, a force along the span, or a moment, as the
// moment line of the same report writes it. The sums are the opening loads: 36 + 36 = 72 and
// 36 · 1.2 + 36 · 1.4 = 93.6; 6 + 6 = 12 and 6 · 1.2 + 6 · 1.4 = 15.6; 108 + 108 = 216 and
// 108 · 1.2 + 108 · 1.4 = 280.8.
TEST(SingleBeamReport, TotalsCarryTheUnitOfTheirLoad) {
  const struct {
    const char* code;
    const char* typedSpread;  // over the design total of the distributed load, or null
    std::string characteristic, design;
  } cases[] = {
      {"1-1", nullptr, "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN",
       "                设计值Pd=Pg*γG+Pq*γQ  =36*1.2+36*1.4=93.6  KN"},
      {"1-7", nullptr, "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/M",
       "                设计值qd=qg*γG+qq*γQ  =6*1.2+6*1.4=15.6  KN/M"},
      {"1-7", "20", "     4、均布力：标准值qk=qg+qq          =6+6=12  KN/M",
       "                设计值qd（直接输入）    =20  KN/M"},
      {"1-14", nullptr, "     4、集中弯矩：标准值Mk=Mg+Mq        =108+108=216  KN.M",
       "                  设计值Md=Mg*γG+Mq*γQ=108*1.2+108*1.4=280.8  KN.M"},
  };
  for (const auto& [code, typedSpread, characteristic, design] : cases) {
    SCOPED_TRACE(code);
    Inputs in = openingInputs();
    in.code = code;
    if (typedSpread != nullptr) in.spread.design = typedSpread;
    const std::vector<std::string> lines = reportLines(checked(in));
    ASSERT_GE(lines.size(), 34U);
    EXPECT_EQ(lines.at(8), characteristic);
    EXPECT_EQ(lines.at(9), design);
  }
}

// A stress is the moment's magnitude over the modulus, also where the moment hogs.
TEST(SingleBeamReport, StressOfAHoggingMomentIsOfItsMagnitude) {
  Inputs cantilever = openingInputs();
  cantilever.code = "4-1";
  const std::vector<std::string> lines = reportLines(checked(cantilever));
  ASSERT_GE(lines.size(), 34U);
  // The load of 93.6 at the free end of 6 m: −93.6 · 6 = −561.6 at the fixed end.
  EXPECT_EQ(lines.at(21), "     3、最大弯矩    Mmax = -Pd * L =-561.6 KN.M");
  // 1000 · 561.6 / (1.05 · 641.24) = 834.10, γx held as the single 1.04999995.
  EXPECT_EQ(lines.at(23), "     1、弯曲正应力σmax = |Mmax| / (γx * Wx)＝834.1  N/mm2   ");
}

// A checker who puts the printed inputs into the printed formula gets the printed number. Each
// expected number is worked from the line's formula and the inputs the report prints; EI is
// 206000 N/mm2 · 11221.81 cm4, so that fmax = 1e8 · f_EI / 2.3117e9 mm.
TEST(SingleBeamReport, EachFormulaGivesTheNumberBesideIt) {
  struct Case {
    std::string what;
    std::function<void(Inputs&)> change;
    std::vector<std::pair<std::size_t, std::string>> lines;  // index from 0, and the line
  };
  const std::vector<Case> table{
      {"a typed design total is no sum: 36 * 1.2 + 36 * 1.4 is 93.6",
       [](Inputs& in) { in.point.design = "150"; },
       {{9, "                设计值Pd（直接输入）    =150  KN"},
        {21, "     3、最大弯矩    Mmax = Pd * L / 4 =225 KN.M"}}},  // 150 · 6 / 4
      // Read in two decimals, as every total is.
      {"a total as the check took it",
       [](Inputs& in) { in.point.characteristic = "72.004"; },
       {{8, "     4、集中力：标准值Pk=Pg+Pq          =36+36=72  KN"}}},
      {"a typed characteristic total: 100 · 6³ / 48 = 450 kN·m³",
       [](Inputs& in) { in.point.characteristic = "100"; },
       {{8, "     4、集中力：标准值Pk（直接输入）    =100  KN"},
        {26, "     4、最大挠度  fmax = Pk * L ^ 3 / 48 * 1 / ( E * I )=19.47  mm   "}}},
      {"a typed design moment",
       [](Inputs& in) {
         in.code = "1-14";
         in.moment.design = "300";
       },
       {{9, "                  设计值Md（直接输入）  =300  KN.M"},
        {21, "     3、最大弯矩    Mmax = Md =300 KN.M"}}},
      // 72 · 2³ / 3 = 192 kN·m³, so 8.3056 mm, and 2 · 2000 / 8.3056 = 481.6.
      {"a cantilever's ratio is of twice its length",
       [](Inputs& in) {
         in.code = "4-1";
         in.L = "2";
       },
       {{27, "     5、相对挠度  v = fmax / (2 * L) =1/ 481.6"}}},
      // 72 · 1 / 54 · √(35³ / 3) = 159.40 kN·m³, so 6.90 mm; the letters as typed gave 6.07.
      {"the longer segment of 1-2 is b",
       [](Inputs& in) {
         in.code = "1-2";
         in.a = "1";
         in.b = "5";
       },
       {{26,
         "     4、最大挠度  fmax =Pk * a / (9 * L) * Sqr((b * b + 2 * b * a) ^ 3 / 3)  * 1 / "
         "( E * I )=6.9  mm   "}}},
      // 2 · 72 / 3 · 4³ · 2² / 14² = 62.69 kN·m³, so 2.71 mm; the letters as typed gave 2.66.
      {"the longer segment of 3-2 is b",
       [](Inputs& in) {
         in.code = "3-2";
         in.a = "2";
         in.b = "4";
       },
       {{26,
         "     4、最大挠度  fmax = 2 * Pk / 3 * (b ^ 3 * a * a) / (3 * b + a) ^ 2 * 1 / ( E * I "
         ")=2.71  mm   "}}},
      // 5 / 32 · 93.6 · 6 = 87.75 under the load, where 3 · 93.6 · 6 / 16 = 105.3 at B governs.
      {"the moment of 2-1 is the largest within the span",
       [](Inputs& in) { in.code = "2-1"; },
       {{21, "     3、跨内弯矩    Mmax = 5 / 32 * Pd * L =87.75 KN.M"}}},
      // 100 · 46.8 · 357.26 / (11221.81 · 2 · 6) = 12.42.
      {"a tube's two walls carry the shear",
       [](Inputs& in) { in.sectionTag = "不等边矩形管"; },
       {{24, "     2、A处剪应力 τA = RA * Sx / (Ix * 2 * tw)＝12.42  N/mm2   "},
        {25, "     3、B处剪应力 τB = RB * Sx / (Ix * 2 * tw)＝12.42  N/mm2   "}}},
      // 12 · 1 · 1.5 / 2 · (9 - 1.5² / 3 - 1 / 12) = 73.5 kN·m³, so 3.18 mm.
      {"the b of 1-11 is no input",
       [](Inputs& in) {
         in.code = "1-11";
         in.a = "1";
         in.c = "1";
       },
       {{26,
         "     4、最大挠度  fmax = qk * c * b / 2 * (L * L / 4 - (a + 0.5 * c) ^ 2 / 3 - c * c "
         "/ 12)(其中b = a + 0.5 * c) * 1 / ( E * I )=3.18  mm   "}}},
      // L / c = 3.05: the forces take N = 3, RA = 93.6 and Mmax = 8 / 24 · 93.6 · 6.1 = 190.32;
      // the deflection N = 3.05, (5 · 3.05⁴ - 4 · 3.05² - 1) / (384 · 3.05³) · 72 · 6.1³ = 591.7
      // kN·m³, so 25.60 mm.
      {"the N of spaced loads",
       [](Inputs& in) {
         in.code = "1-5";
         in.L = "6.1";
         in.c = "2";
       },
       {{19, "     1、支座反力      RA = (N - 1) / 2 * Pd(其中N=3) =93.6 KN"},
        {21, "     3、最大弯矩    Mmax = (N * N - 1) / (8 * N) * Pd * L(其中N=3) =190.32 KN.M"},
        {26,
         "     4、最大挠度  fmax = (5 * N ^ 4 - 4 * N * N - 1) / (384 * N ^ 3) * Pk * L ^ "
         "3(其中N=L/c=3.05) * 1 / ( E * I )=25.6  mm   "}}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    Inputs in = openingInputs();
    c.change(in);
    const std::vector<std::string> lines = reportLines(checked(in));
    ASSERT_GE(lines.size(), 34U);
    for (const auto& [index, line] : c.lines) EXPECT_EQ(lines.at(index), line);
  }
  // The reactions are the only formulas of 2-4 in N, and say which N they took. N = 3 spacings
  // hold loads of 93.6 at 2 and 4 m: RA = (27 - 12 + 1) / 24 · 93.6 = 62.4, as the sum of
  // P b² (3 L - b) / (2 L³) over b = 4 and 2 gives.
  Inputs propped = openingInputs();
  propped.code = "2-4";
  propped.c = "2";
  EXPECT_EQ(
      reportLines(checked(propped)).at(19),
      "     1、支座反力      RA = (3 * N * N - 4 * N + 1) / (8 * N) * Pd(其中N=L\\c) =62.4 KN");
  // Where L / c is whole, both take N = L / c = 3 and the note stays.
  Inputs whole = openingInputs();
  whole.code = "1-5";
  whole.c = "2";
  EXPECT_EQ(reportLines(checked(whole)).at(19),
            "     1、支座反力      RA = (N - 1) / 2 * Pd(其中N=L\\c) =93.6 KN");
}

}  // namespace
}  // namespace kit::singlebeam
