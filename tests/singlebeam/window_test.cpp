#include "singlebeam/ui/window.h"

#include <QListWidget>

#include "singlebeam/ui/case_sketches.h"
#include "singlebeam/ui/section_sketches.h"
#include "support/window_test.h"

namespace kit::singlebeam {
namespace {

using sections::PickFamily;

class SingleBeamWindow : public WindowTest {
 protected:
  SingleBeamWindow() { open<SingleBeam_main>(); }

  Texts results() const {
    return texts(
        {"Label17", "Label18", "Label19", "Label15", "Label20", "Label21", "Label28", "Label29"});
  }

  bool shown(std::string_view name) const { return control(name).isVisible(); }
  bool enabled(std::string_view name) const { return control(name).isEnabled(); }

  void clickIcon(std::string_view list, int row) {
    auto& icons = control<QListWidget>(list);
    Q_EMIT icons.itemClicked(icons.item(row));
  }

  Texts report() {
    pickFile(path("report.doc"));
    click("Command4");
    return reportLines("report.doc");
  }
};

TEST_F(SingleBeamWindow, OpensWithItsDefaultsAndKeepsTotalsCurrent) {
  EXPECT_EQ(texts({"Text16", "Text8", "Text17", "Text11", "Text18", "Text14"}),
            (Texts{"72", "93.6", "12", "15.6", "216", "280.8"}));
  EXPECT_EQ(texts({"Combo7", "Label25", "Text1", "Text3"}),
            (Texts{"", "H型钢：350*200*6*8", "1-1", ""}));
  EXPECT_TRUE(shown("Frame3"));
  EXPECT_FALSE(shown("Frame4") || shown("Frame5") || enabled("Text3"));
  EXPECT_TRUE(control<QLineEdit>("Text19").isReadOnly());

  type("Text6", "10");
  EXPECT_EQ(texts({"Text16", "Text8"}), (Texts{"46", "62.4"}));
  type("Text6", "36");
  choose("Combo1", "1.35");
  EXPECT_EQ(text("Text8"), "99");
  type("Text8", "93.456");
  type("Text9", "7");
  EXPECT_EQ(text("Text8"), "99");  // rewritten by the totals
}

TEST_F(SingleBeamWindow, CheckFillsResultsAndReportFollowsIt) {
  click("Command4");
  EXPECT_EQ(messages(), (Messages{notice(" 单跨梁尚未进行验算！")}));

  focus("Text2");
  press(Qt::Key_Return);
  EXPECT_EQ(results(),
            (Texts{"46.8", "46.8", "140.4", "208.52", "24.83", "24.83", "14.02", "1/ 428.1"}));
  EXPECT_EQ(texts({"Label30", "Label31", "Label32", "Label33"}),
            (Texts{" ok! ", " ok! ", " ok! ", " ok! "}));
  EXPECT_EQ(textColour("Label15"), colour::kBlue);
  EXPECT_EQ(messages().back().title, "校核结果");
  expectTidy("singlebeam_checked");

  const Texts lines = report();
  ASSERT_EQ(lines.size(), 34U);
  EXPECT_EQ(lines.at(5), "     1、单跨梁形式：    简支梁");
  EXPECT_EQ(lines.at(32), "     验算通过！");
  EXPECT_EQ(text("Label36"), path("report.doc"));

  type("Text2", "7");
  click("Command4");
  EXPECT_EQ(messages().back(), notice(" 单跨梁尚未进行验算！"));
}

TEST_F(SingleBeamWindow, FixedEndsGovernTheStressAndARefusalEmptiesTheResults) {
  type("Text1", "3-6");
  type("Text11", "52");
  click("Command1");
  const Message shown = messages().back();
  EXPECT_EQ(shown.icon, Icon::Critical);
  // q L² / 12 = 156 at the ends against q L² / 24 = 78 at midspan: 1000 · 156 / (1.05 · 641.24).
  EXPECT_THAT(shown.text, testing::StartsWith("弯曲正应力    σmax=  231.69 N/mm2 >  "));
  EXPECT_THAT(shown.text, testing::EndsWith("\r控制弯矩 M=-156 KN.M（σmax按此弯矩验算）"));
  EXPECT_EQ(texts({"Label19", "Label15", "Label30", "Label31", "Label33"}),
            (Texts{"78", "231.69", " false!", " ok! ", " ok! "}));
  EXPECT_EQ(textColour("Label15"), colour::kRed);
  EXPECT_EQ(textColour("Label30"), colour::kRed);
  EXPECT_EQ(textColour("Label20"), colour::kBlue);
  expectTidy("singlebeam_failed");
  const Texts lines = report();
  ASSERT_EQ(lines.size(), 35U);
  EXPECT_EQ(lines.at(23), "     1、弯曲正应力σmax = |M| / (γx * Wx)＝231.69  N/mm2   ");
  EXPECT_EQ(lines.at(31), "控制弯矩 M=-156 KN.M（σmax按此弯矩验算）");
  EXPECT_EQ(lines.at(33), "     验算未通过！");

  type("Text2", "");
  click("Command1");
  EXPECT_EQ(messages().back(), badInput());
  EXPECT_EQ(results(), Texts(8));
  EXPECT_EQ(texts({"Label30", "Label31", "Label32", "Label33"}), Texts(4));
  expectTidy("singlebeam_refused");
  click("Command4");
  EXPECT_EQ(messages().back(), notice(" 单跨梁尚未进行验算！"));
}

TEST_F(SingleBeamWindow, ASimpleCaseStaysSimpleUnderTheCantileverForm) {
  choose("Combo11", "悬臂梁");
  click("Command1");
  EXPECT_EQ(text("Label29"), "1/ 428.1");  // not 2L / fmax
  EXPECT_EQ(report().at(5), "     1、单跨梁形式：    简支梁");
}

TEST_F(SingleBeamWindow, CaseSetsFrameSketchAndDimensions) {
  expectTidy("singlebeam_point");
  type("Text1", "2-7");
  EXPECT_TRUE(shown("Frame4"));
  EXPECT_FALSE(shown("Frame3"));
  EXPECT_TRUE(enabled("Text3") && enabled("Text4"));
  EXPECT_FALSE(enabled("Text5"));
  EXPECT_EQ(pictureIn("Image1"), caseSketch("2-7").name);
  expectTidy("singlebeam_spread");

  choose("Combo11", "悬臂梁");
  EXPECT_TRUE(shown("ListView4"));
  EXPECT_FALSE(shown("ListView1"));
  EXPECT_EQ(text("Text1"), "2-7");
  clickIcon("ListView4", 11);
  EXPECT_EQ(text("Text1"), "4-12");
  EXPECT_TRUE(shown("Frame5"));
  expectTidy("singlebeam_moment");

  type("Text1", "4-13");
  EXPECT_TRUE(shown("Frame5"));
  click("Command1");
  EXPECT_EQ(messages().back(), badInput());
  EXPECT_EQ(results(), Texts(8));
}

TEST_F(SingleBeamWindow, LeavingADimensionWarnsOfABrokenRule) {
  type("Text1", "1-2");
  type("Text3", "2");
  focus("Text4");
  EXPECT_THAT(messages(), testing::IsEmpty());  // b is still empty
  type("Text4", "3");
  focus("Text2");
  EXPECT_EQ(messages(), (Messages{badInput()}));
  type("Text4", "4");
  focus("Text3");
  EXPECT_THAT(messages(), testing::IsEmpty());
}

// Fields of the record: 4 the case, 5 to 8 L, a, b and c, 24 to 26 the design point load and its
// factors, 29 to 31 Ix, Wx and Sx, 34 tw, 36 γx.
TEST_F(SingleBeamWindow, RefusesContradictoryInputsHoweverTheyCome) {
  const Entry custom{"Combo7", "自定义", 0, true};
  const std::vector<Contradiction> table{
      // The load 0.2 from each support of a span of 0.6: a + b ≠ L. Taken as it stands, it would
      // pass with RA = RB = 166.67 kN, where one support takes 333.33 kN.
      {{"Text1", "1-2", 4},
       {"Text8", "500", 24},
       {"Text2", "0.6", 5},
       {"Text3", "0.2", 6},
       {"Text4", "0.2", 7}},
      // c = 3 centred 1 from A reaches past A.
      {{"Text1", "1-9", 4}, {"Text3", "1", 6}, {"Text4", "5", 7}, {"Text5", "3", 8}},
      {{"Text1", "1-3", 4}, {"Text3", "3.5", 6}},  // a > L / 2
      {{"Text1", "1-4", 4}, {"Text3", "1", 6}, {"Text4", "3", 7}, {"Text5", "1.5", 8}},  // ≠ L
      {{"Text1", "1-5", 4}, {"Text5", "1.6", 8}},                      // L / c = 3.75 is no count
      {{"Text1", "1-11", 4}, {"Text3", "1.5", 6}, {"Text5", "2", 8}},  // a + c > L / 2
      // A span of 0 would be checked as one of 0.1 mm, under which any load passes.
      {{"Text1", "1-1", 4}, {"Text2", "0", 5}},
      // Empty, Sx would make the shear stress 0.
      {custom, {"Text21", "", 31}},
      {custom, {"Text20", "0", 30}},
      {custom, {"Text19", "0", 29}},
      {custom, {"Text15", "0", 34}},
      {{"Combo8", "", 36}},
      // Without its factor the dead load would drop out of the design load.
      {{"Combo1", "", 25}},
      {{"Combo2", "0", 26}},
      {{"Combo1", "abc", 25}},
      // A box that holds no number is no 0, and a size is above 0.
      {{"Text2", "abc", 5}},
      {{"Text1", "1-2", 4}, {"Text4", "6", 7}, {"Text3", "0", 6}},   // a + b = L kept
      {{"Text1", "1-2", 4}, {"Text4", "7", 7}, {"Text3", "-1", 6}},  // the load off the span
      {{"Text1", "1-5", 4}, {"Text5", "abc", 8}},                    // 60000 spacings of 0.1 mm
      {custom, {"Text23", "", 33}},  // the strength of the thinnest plates
      {custom, {"Text23", "0", 33}},
      {custom, {"Text19", "-1", 29}},
      {custom, {"Text20", "abc", 30}},
      {custom, {"Text15", "１００", 34}},
      // Gravity loads bear down: a negative one cancels the other.
      {{"Text6", "-36", 21}},
      {{"Text7", "", 22}},
      {{"Text16", "-72", 23}},
      {{"Text8", "abc", 24}},
      {{"Text1", "1-7", 4}, {"Text9", "-3", 15}},
  };
  const CheckingTool designer{
      .open = []() -> QWidget& { return showWindow<SingleBeam_main>(); },
      .check = "Command1",
      .report = "Command4",
      .save = "Command5",
      .reopen = "Command6",
      .results = {"Label17", "Label18", "Label19", "Label15", "Label20", "Label21", "Label28",
                  "Label29", "Label30", "Label31", "Label32", "Label33"}};
  expectRefusedEveryWay(designer, table);
  // The plastic development factor runs from 1.0 to 1.2; 1e12 made σ 0.
  expectRefusedEveryWay(designer, {{{"Combo8", "1e12", 36}}, {{"Combo8", "1.3", 36}}},
                        gammaXOutOfRange());
}

// The click that leaves a dimension box is answered by its warning, and no verdict stays.
TEST_F(SingleBeamWindow, LeavingForTheCheckWarnsOnceAndLeavesNoVerdict) {
  click("Command1");
  std::ignore = messages();
  type("Text1", "1-2");
  type("Text8", "500");
  type("Text2", "0.6");
  type("Text3", "0.2");
  focus("Text4");
  type("Text4", "0.2");
  click("Command1");
  EXPECT_EQ(messages(), Messages{badInput()});
  EXPECT_EQ(results(), Texts(8));
  EXPECT_EQ(texts({"Label30", "Label31", "Label32", "Label33"}), Texts(4));
  expectTidy("singlebeam_rule_refused");

  // With a + b = L the same load passes the bending and fails the shear: RA = 500 · 0.4 / 0.6 =
  // 333.33 kN, τA = 100 · 333.33 · 357.26 / (11221.81 · 6) = 176.87 > 125.
  type("Text4", "0.4");
  click("Command1");
  EXPECT_EQ(texts({"Label17", "Label20", "Label31"}), (Texts{"333.33", "176.87", " false!"}));
}

TEST_F(SingleBeamWindow, PickRequestsAFamilyAndTakesTheSectionBack) {
  std::vector<PickFamily> requested;
  int released = 0;
  SingleBeam_main::setSectionPick(
      {[&](PickFamily family) { requested.push_back(family); }, [&] { ++released; }});
  choose("Combo10", "Q345");
  choose("Combo7", "矩形管");
  EXPECT_EQ(requested, (std::vector{PickFamily::RectangularTube}));
  EXPECT_EQ(text("Combo10"), "Q235");
  EXPECT_TRUE(control<ComboBox>("Combo10").isLocked());

  auto& designer = dynamic_cast<SingleBeam_main&>(window());
  designer.receiveSection({sections::SectionSketch::RectangularTube, "不等边矩形管",
                           "矩形管：□120*80*10", "10", "10", "1000", "200", "120", "30"});
  EXPECT_EQ(texts({"Label25", "Text15", "Text23", "Text19", "Text20", "Text21", "Text22"}),
            (Texts{"矩形管：□120*80*10", "10", "10", "1000", "200", "120", "30"}));
  EXPECT_EQ(pictureIn("Picture1"), sectionSketch(sections::SectionSketch::RectangularTube).name);
  click("Command1");
  // Two walls of 10 mm make a web of 20 mm.
  EXPECT_THAT(messages().back().text, testing::HasSubstr("fv : 120 N/mm2"));

  choose("Combo7", "自定义");
  EXPECT_EQ(texts({"Label25", "Label34"}), (Texts{"自定义截面", "自定义截面"}));
  EXPECT_FALSE(control<QLineEdit>("Text15").isReadOnly());
  EXPECT_EQ(requested.size(), 1U);
  click("Command1");
  // The tag no longer names a tube: one web of 10 mm.
  EXPECT_THAT(messages().back().text, testing::HasSubstr("fv : 125 N/mm2"));
  type("Text23", "100.000001");  // 100 in single precision
  EXPECT_THAT(messages(), testing::IsEmpty());
  type("Text23", "101");
  EXPECT_EQ(messages().back().text, "厚度大于100，已超出计算范围！");
  type("Text23", "10");
  expectTidy("singlebeam_custom");

  click("Command2");
  EXPECT_EQ(released, 1);
  SingleBeam_main::setSectionPick({});
}

// A welded H left before its section was worked out returns only its thicknesses.
TEST_F(SingleBeamWindow, ASectionPickedWithoutItsValuesIsRefused) {
  click("Command1");
  std::ignore = messages();
  auto& designer = dynamic_cast<SingleBeam_main&>(window());
  designer.receiveSection({sections::SectionSketch::SymmetricH, "对称H型钢", "H型钢：350*200*6*8",
                           "6", "8", "", "", "", ""});
  click("Command1");
  EXPECT_EQ(messages(), Messages{badInput()});
  EXPECT_EQ(results(), Texts(8));
  EXPECT_EQ(texts({"Label30", "Label31", "Label32", "Label33"}), Texts(4));
  expectTidy("singlebeam_pick_refused");

  designer.receiveSection({sections::SectionSketch::SymmetricH, "对称H型钢", "H型钢：350*200*6*8",
                           "6", "8", "11221.81", "641.24", "357.26", "40.85"});
  click("Command1");
  EXPECT_EQ(messages().back().icon, Icon::Exclamation);
  EXPECT_EQ(text("Label15"), "208.52");  // the default check
}

TEST_F(SingleBeamWindow, ADeepUnsymmetricGirderFitsItsSectionBoxes) {
  auto& designer = dynamic_cast<SingleBeam_main&>(window());
  designer.receiveSection({sections::SectionSketch::UnsymmetricH, "不对称H型钢",
                           "H型钢：1350*300*(250)*10*12*(14)", "10", "12", "123456.78", "2345.67",
                           "1234.56", "123.45"});
  expectTidy("singlebeam_unsymmetric");
  for (const std::string_view name : {"Text19", "Text20", "Text21", "Text22"}) {
    const auto& box = control<QLineEdit>(name);
    EXPECT_EQ(box.fontInfo().pixelSize(), window().fontInfo().pixelSize()) << name;
    EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), textRoom(box)) << name;
  }
}

// The design total of the moment example, 11471.79, shows whole in every load and total box, in the
// window's own font; so do 11 characters.
TEST_F(SingleBeamWindow, LoadAndTotalBoxesShowTheLongestTotalWhole) {
  type("Text1", "4-12");  // a moment at the tip of a cantilever
  type("Text12", "0");
  type("Text13", "8194.14");
  EXPECT_EQ(texts({"Text18", "Text14"}), (Texts{"8194.14", "11471.79"}));
  expectTidy("singlebeam_long_totals");
  const QFontMetrics metrics(window().font());
  for (const std::string_view name : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                                      "Text12", "Text13", "Text14", "Text16", "Text17", "Text18"}) {
    const auto& box = control<QLineEdit>(name);
    EXPECT_EQ(box.font(), window().font()) << name;
    EXPECT_LE(metrics.horizontalAdvance("11471.79"), textRoom(box)) << name;
    EXPECT_LE(metrics.horizontalAdvance("-1234567.89"), textRoom(box)) << name;
  }
}

// Heavy point loads on a long span: the forces and stresses run long, and show whole.
TEST_F(SingleBeamWindow, HeavyLoadsShowEveryResultWhole) {
  type("Text2", "18");
  type("Text6", "12345.67");
  type("Text7", "9876.54");
  click("Command1");
  EXPECT_FALSE(messages().empty());  // the verdict
  expectValuesWhole(8);
  expectTidy("singlebeam_heavy");
}

TEST_F(SingleBeamWindow, RecordRestoresInputsAndTheTotalsAsSaved) {
  type("Text1", "2-7");
  type("Text3", "2");
  type("Text4", "4");
  type("Text11", "20");  // typed over
  pickFile(path("beam.brk"));
  click("Command5");
  const std::string saved = fileText("beam.brk");
  EXPECT_THAT(saved, testing::StartsWith("工程一\1LL1\1简支梁\0012-7\0016\0012\0014\1\1"));
  EXPECT_THAT(saved, testing::EndsWith("\1SingleBeam\1\1"));

  window().close();
  open<SingleBeam_main>();
  pickFile(path("beam.brk"));
  click("Command6");
  EXPECT_EQ(texts({"Text1", "Text3", "Text4", "Text11", "Text17"}),
            (Texts{"2-7", "2", "4", "20", "12"}));
  EXPECT_TRUE(shown("Frame4"));
}

TEST_F(SingleBeamWindow, PrintsOnlyWhenAskedAndLinksToItsAboutBox) {
  click("Command3");  // answered by the default, No
  EXPECT_EQ(messages(), (Messages{{"确定要打印此界面吗？", Icon::Question, "提示"}}));
  click("Label65");
  EXPECT_NE(shownWindow("SingleBeam_frmAbout"), nullptr);
}

TEST_F(SingleBeamWindow, SurvivesHostileTexts) { tryHostileTexts({"Command1"}); }

TEST_F(SingleBeamWindow, SurvivesDamagedRecords) {
  tryDamagedRecords("Command5", "Command6", "Command1");
}

}  // namespace
}  // namespace kit::singlebeam
