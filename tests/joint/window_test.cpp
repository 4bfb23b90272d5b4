#include "joint/ui/window.h"

#include "support/window_test.h"

namespace kit::joint {
namespace {

class JointWindow : public WindowTest {
 protected:
  JointWindow() { open<Joint_Main>(); }

  Texts results() const {
    return texts({"Label29", "Label45", "Label27", "Label46", "Label60", "Label55"});
  }

  // The boxes of ef1 to ef13; one that takes no typing stands in brackets.
  std::string spans() const {
    std::string all;
    for (int i = 3; i <= 15; ++i) {
      const std::string name = "Text" + std::to_string(i);
      all += control(name).isEnabled() ? " " + text(name) + " " : "[" + text(name) + "]";
    }
    return all;
  }

  std::string savedRecord(std::string_view name) {
    pickFile(path(name));
    click("Command5");
    return qt(fileText(name)).replace('\1', '|').toStdString();
  }

  void openRecord(std::string_view fields) {
    pickFile(writeText("opened.brk", qt(fields).replace('|', '\1').toStdString()));
    click("Command6");
  }
};

constexpr std::string_view kAsymmetricSplice =
    "厂房|J2| 1| 1| 六 排|40|45|50|55|60|65|70|75|80|||||240|90|60|45||||8|100|"
    " M24| 1|0.45| 1|-120|30|joint||";

// The plate of the opening joint needs 16.589 mm on two edges, which in the band above 16 mm
// becomes 16.589 · sqrt(215/205) = 16.989.
TEST_F(JointWindow, ShowsResultsAndEmptiesThemOnRefusal) {
  press(Qt::Key_Return);
  EXPECT_EQ(results(), (Texts{"79.28", "155", "1.87", "17.6", "112.5", "16.9"}));
  EXPECT_EQ(messages().at(0).icon, Icon::Exclamation);
  expectTidy("joint");

  type("Combo2", "M16");
  click("Option8");
  click("Command2");
  EXPECT_EQ(results(), (Texts{"79.28", "100", "1.87", "0.28", "", "16.9"}));
  EXPECT_EQ(messages().at(0).icon, Icon::Critical);
  EXPECT_FALSE(control("Text27").isEnabled());

  click("Option7");
  EXPECT_TRUE(control("Text27").isEnabled());
  EXPECT_EQ(texts({"Text27", "Text28", "Text29"}), Texts(3));

  type("Combo1", "十一排");
  click("Command2");
  EXPECT_EQ(results(), Texts(6));
  EXPECT_EQ(messages(), Messages{badInput()});
  expectTidy("joint_refused");
}

TEST_F(JointWindow, RowsOpenCopyAndEmptyTheSpans) {
  type("Text9", "200");
  EXPECT_EQ(spans(), "[][] 50 [50] 60 [60] 200 [][][][][][]");
  type("Combo1", "五排");
  EXPECT_EQ(spans(), "[][] 50 [50] 60 [60] 200 [200][][][][][]");
  EXPECT_EQ(text("Label34"), "五 排 ：");
  choose("Combo1", " 十 排");
  type("Text13", "80");
  type("Text15", "90");
  EXPECT_EQ(spans(), "[][] 50 [50] 60 [60] 200 [200]  [] 80 [80] 90 ");
  choose("Combo1", " 二 排");
  EXPECT_EQ(spans(), "[][] 50 [50] 60 [][][][][][][][]");

  for (const auto& [name, n] : kRowCounts) {
    choose("Combo1", name);
    EXPECT_EQ(pictureIn("Image2"), "端板，" + std::to_string(n) + "排螺栓");
    expectTidy("joint_rows_" + std::to_string(n));
  }
}

TEST_F(JointWindow, WarnsOfASizeOfZero) {
  const auto leave = [this](std::string_view box) {
    focus(box);
    focus("Text1");
    return messages();
  };
  const struct {
    std::string_view box, text;
    Messages shown;
  } cases[] = {{"Text16", "0", {notice("截面宽不应 ≤ 0 ")}},
               {"Text17", "-1", {notice("ew 不应 ≤ 0 ")}},
               {"Text19", "-5", {}},
               {"Text19", "", {notice("不应≤0")}},
               {"Text29", "0", {notice("不应≤0")}}};
  for (const auto& [box, typed, shown] : cases) {
    type(box, typed);
    EXPECT_EQ(leave(box), shown) << box;
  }
  // A box left empty warns each time it is left, as it still holds no size.
  EXPECT_EQ(leave("Text19"), Messages{notice("不应≤0")});

  // The plate of no width warns again when the check starts, and the check ends there.
  for (const auto& [box, typed] : {std::pair{"Text17", "61"}, {"Text19", "50"}, {"Text29", "6"}}) {
    type(box, typed);
  }
  click("Command2");
  EXPECT_EQ(messages(), Messages{notice("截面宽不应为 0 ")});
  EXPECT_EQ(results(), Texts(6));
  pickFile(path("report.doc"));
  click("Command4");
  EXPECT_EQ(messages(), Messages{notice(" 节点尚未进行验算！")});
}

// A warning met on the way to "验算" answers the click: no check runs, and the earlier results,
// which no longer belong to the boxes, go with it.
TEST_F(JointWindow, AWarningThatAnswersTheCheckEmptiesTheResults) {
  for (const auto& [box, typed, warning] : {std::tuple{"Text16", "0", "截面宽不应 ≤ 0 "},
                                            {"Text17", "-1", "ew 不应 ≤ 0 "},
                                            {"Text19", "0", "不应≤0"}}) {
    click("Command2");
    ASSERT_EQ(text("Label29"), "79.28");
    ASSERT_EQ(messages().size(), 1U);
    const std::string opening = text(box);
    focus(box);
    type(box, typed);
    click("Command2");
    EXPECT_EQ(messages(), Messages{notice(warning)}) << box;
    EXPECT_EQ(results(), Texts(6)) << box;
    pickFile(path("report.doc"));
    click("Command4");
    EXPECT_EQ(messages(), Messages{notice(" 节点尚未进行验算！")}) << box;
    type(box, opening);
  }
}

// The results of the opening joint as its report sets them out, from their heading to the end.
const Texts kOpeningResults{
    "   五、验算结果：",
    "          t--端板所需厚度   Nt-一个高强螺栓的拉力设计值",
    "          τ--节点域剪应力    Nv-单个螺栓承受的剪力",
    "          efh-最外排螺栓至螺栓群形心距离",
    "          ∑ef2-每排螺栓至螺栓群形心距离的平方和",
    "          Nt = 1000 * |M| * efh / (2 * ∑ef2)",
    "          Nvb = 0.9 * μ * (P - 1.25 * Nt)",
    "          Nv = 0.5 * |V| / n  （n-螺栓排数）",
    "          τ = 1.2E6* |M| / (db * dc * tc)",
    // (6000 · 50 · 61 · 79.28 / ((61 · 220 + 2 · 50 · 111) · 205))^0.5 = 16.989
    "          t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5  （两边支承，f = 205 N/mm2）",
    "          Nt: 79.28  KN     Nv: 1.87  KN",
    "          t≥ 16.9  mm",
    "     受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！",
    "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 17.6KN OK！",
    "节点域腹板剪应力  τ： 112.5N/mm2 <  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！",
    "端板所需厚度 t≥ 16.9  mm ",
    "     验算通过！",
    "-----------------------brakon之拼接节点设计-----------------------",
};

TEST_F(JointWindow, ReportSetsOutACurrentCheck) {
  const Messages guard{notice(" 节点尚未进行验算！")};
  click("Command4");
  EXPECT_EQ(messages(), guard);

  click("Command2");
  type("Text2", "节点2");
  pickFile(path("report.doc"));
  click("Command4");
  Texts lines = reportLines("report.doc");
  EXPECT_THAT(lines.at(2),
              testing::MatchesRegex(" {5}工程名称：工程一 {8}节点号：节点2 {8}[-0-9]+ [:0-9]+"));
  lines.erase(lines.begin() + 2);
  Texts expected{
      "                              拼接节点设计",
      std::string(75, '-'),
      "   一、节点连接类型：     梁柱连接",
      "   二、高强螺栓布置参数：",
      "          1.螺栓排数：    四 排",
      "          2.螺栓位置（mm）：",
      "            ef3:  50     ef4:  50",
      "            ef5:  60     ef6:  60",
      "            ef7:  230",
      "            b:   220     bs:   100",
      "            ew:   61     ef:   50",
      "            db:   400     dc:   400",
      "            tc:   6           不存在无加劲肋类端板",
      "            b、bs-分别为端板和加劲肋板的宽度",
      "            ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离",
      "            a-螺栓的间距",
      "            dc、tc -- 节点域柱腹板宽度和厚度",
      "            db -- 斜梁端部高度或节点域高度",
      "          3.选用螺栓型号： M20",
      "          4.螺栓强度等级：10.9级",
      "   三、连接构件参数：",
      "          摩擦面抗滑移系数： 0.35      连接构件材质：Q235",
      "   四、节点内力：",
      "          弯矩  M： 90  KN.M          剪力  V： 15  KN",
  };
  expected.insert(expected.end(), kOpeningResults.begin(), kOpeningResults.end());
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(text("Label37"), path("report.doc"));
  expectTidy("joint_reported");

  type("Text23", "8");
  click("Command4");
  EXPECT_EQ(messages().back(), guard.front());
}

// A reversed moment and shear load the bolts and the panel by their sizes, and the formulas say so:
// 1000 · 90 · 225 / (2 · 127700) = 79.287, cut to 79.28; 0.5 · 15 / 4 = 1.875, cut to 1.87;
// 1.2E6 · 90 / (400 · 400 · 6) = 112.5; the plate as for the opening joint.
TEST_F(JointWindow, ReportOfReversedForcesPrintsTheirSizesBesideFormulasThatTakeThem) {
  type("Text21", "-90");
  type("Text22", "-15");
  click("Command2");
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_EQ(results(), (Texts{"79.28", "155", "1.87", "17.6", "112.5", "16.9"}));
  pickFile(path("reversed.doc"));
  click("Command4");
  const Texts lines = reportLines("reversed.doc");
  ASSERT_GE(lines.size(), kOpeningResults.size() + 1);
  Texts expected{"          弯矩  M：-90  KN.M          剪力  V：-15  KN"};
  expected.insert(expected.end(), kOpeningResults.begin(), kOpeningResults.end());
  EXPECT_EQ(Texts(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()),
            expected);
}

TEST_F(JointWindow, RecordKeepsEveryFieldAndTheAsymmetricArrangement) {
  const std::string initial = savedRecord("initial.brk");
  EXPECT_EQ(initial,
            "工程一|节点1| 0| 0| 四 排|||50|50|60|60|230|||||||220|100|61|50|400|400|6|6|0|"
            " M20| 0| 0.35| 0|90|15|joint||");

  openRecord(kAsymmetricSplice);
  EXPECT_EQ(savedRecord("again.brk"), kAsymmetricSplice);
  EXPECT_EQ(spans(), "[40] 45  50  55  60  65  70  75  80 [][][][]");
  click("Command2");
  // Rows 0, 110 and 180 from the top and 455, 335 and 260 from it turn about their centroid
  // at 1340 / 6 = 223.33: 1000 · 120 · 231.67 / (2 · 132083.3) = 105.23.
  EXPECT_EQ(texts({"Label29", "Label45"}), (Texts{"105.23", "175"}));
  expectTidy("joint_asymmetric");

  click("Option1");
  EXPECT_EQ(spans(), "[40][40] 50 [50] 60 [60] 70 [70] 80 [][][][]");
  openRecord(initial);
  EXPECT_EQ(savedRecord("last.brk"), initial);
}

// Fields of the record: 5 the row count, 8 ef3, 10 ef5, 12 ef7, 19 b, 20 bs, 21 ew, 22 ef, 23 db,
// 24 dc, 25 tc, 26 tw, 27 a, 28 the bolt size, 30 μ, 32 M, 33 V.
constexpr std::pair<const char*, int> kNumberBoxes[] = {
    {"Text5", 8},   {"Text7", 10},  {"Text9", 12},  {"Text16", 19}, {"Text18", 20},
    {"Text17", 21}, {"Text19", 22}, {"Text27", 23}, {"Text28", 24}, {"Text29", 25},
    {"Text23", 26}, {"Text20", 27}, {"Combo3", 30}, {"Text21", 32}, {"Text22", 33}};

const CheckingTool kJointTool{
    .open = []() -> QWidget& { return showWindow<Joint_Main>(); },
    .check = "Command2",
    .report = "Command4",
    .save = "Command5",
    .reopen = "Command6",
    .results = {"Label29", "Label45", "Label27", "Label46", "Label60", "Label55"}};

TEST_F(JointWindow, RefusesABoxThatHoldsNoNumberOrNoSizeHoweverItComes) {
  std::vector<Contradiction> table{
      {{"Combo1", "十一排", 5}},  // no count of rows
      {{"Combo2", " M18", 28}},   // no bolt of the list
      {{"Text21", "1E39", 32}},   // beyond single precision
      // Spans, a web and a stiffener that are no sizes, and a negative pitch. bs and a may be 0.
      {{"Text5", "0", 8}},
      {{"Text9", "-230", 12}},
      {{"Text23", "0", 26}},
      {{"Text23", "-6", 26}},
      {{"Text18", "-100", 20}},
      {{"Text20", "-100", 27}},
  };
  for (const auto& [box, field] : kNumberBoxes) {
    for (const char* text : {"", "abc", "１００"}) table.push_back({{box, text, field}});
  }
  expectRefusedEveryWay(kJointTool, table);
}

// The sizes that warn on leaving their boxes are refused again when the check starts, as Enter
// starts it from inside the box; the refusal names the box, where the warnings of ef, db, dc and tc
// on leaving do not. The other messages say what contradicts what.
TEST_F(JointWindow, RefusesContradictoryInputsHoweverTheyCome) {
  const auto size = [](const char* name) { return notice(std::string(name) + " 不应 ≤ 0 "); };
  const std::pair<Message, std::vector<Contradiction>> named[] = {
      {notice("截面宽不应为 0 "), {{{"Text16", "0", 19}}}},
      {notice("截面宽不应 ≤ 0 "), {{{"Text16", "-220", 19}}}},
      {size("ew"), {{{"Text17", "0", 21}}, {{"Text17", "-61", 21}}}},
      {size("ef"), {{{"Text19", "0", 22}}, {{"Text19", "-50", 22}}}},
      {size("db"), {{{"Text27", "0", 23}}, {{"Text27", "-400", 23}}}},
      {size("dc"), {{{"Text28", "0", 24}}}},
      {size("tc"), {{{"Text29", "0", 25}}, {{"Text29", "-6", 25}}}},
      // Just above the largest factor, whose taking is tested beside.
      {notice("摩擦面抗滑移系数应大于 0 且不大于 0.55！"),
       {{{"Combo3", "0", 30}},
        {{"Combo3", "-0.35", 30}},
        {{"Combo3", "0.5501", 30}},
        {{"Combo3", "0.56", 30}},
        {{"Combo3", "1.5", 30}}}},
      // Two columns of bolts 2 · 61 + 6 = 128 apart on a plate 100 wide.
      {notice("两列螺栓的间距 2*ew+tw 应小于端板宽度 b！"), {{{"Text16", "100", 19}}}},
      // Rows 60 + 60 + 1950 mm from flange to flange, at the end of a beam 400 deep.
      {notice("两翼缘之间的螺栓位置尺寸之和不应大于梁端高度 db！"), {{{"Text9", "1950", 12}}}},
  };
  for (const auto& [refusal, table] : named) expectRefusedEveryWay(kJointTool, table, refusal);
}

// The largest slip factor is taken however it is written and however it comes. With it the bolt
// resists 0.9 · 0.55 · (155 − 1.25 · 79.28) = 27.6705 kN, cut to 27.67; the rest is as for 0.35.
TEST_F(JointWindow, TakesTheLargestSlipFactorHoweverItComes) {
  const Message verdict{
      "受力最大螺栓承受拉力值  Nt： 79.28KN < 设计预拉力  0.8*P： 124KN OK！\r"
      "单个螺栓承受的剪力 Nv：   1.87KN < 抗剪承载力设计值 Nvb： 27.67KN OK！\r"
      "节点域腹板剪应力  τ： 112.5N/mm2 <  腹板钢材抗剪强度设计值 fv： 125N/mm2 OK！\r"
      "端板所需厚度 t≥ 16.9  mm \r",
      Icon::Exclamation, "验算结果"};
  expectJudgedEveryWay(kJointTool,
                       {{{"Combo3", "0.55", 30}},
                        {{"Combo3", " 0.55", 30}},
                        {{"Combo3", "0.550", 30}},
                        {{"Combo3", "0.5500", 30}}},
                       {verdict}, {"79.28", "155", "1.87", "27.67", "112.5", "16.9"});
}

// Five rows laid out unevenly, from a record: they turn about their centroid, 290 from the top row,
// so the bottom row lies 330 from it and carries 1000 · 220 · 330 / (2 · 280200) = 129.55 kN.
TEST_F(JointWindow, AnUnevenLayoutFromARecordIsJudgedAboutItsCentroid) {
  openRecord(
      "厂房|J3| 1| 1| 五 排|||50|50|60|60|100|300||||||220|100|61|50||||6|0|"
      " M20| 0| 0.35| 0|220|10|joint||");
  EXPECT_TRUE(control<QAbstractButton>("Option2").isChecked());
  click("Command2");
  const Messages shown = messages();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown.front().icon, Icon::Critical);
  EXPECT_THAT(shown.front().text,
              testing::StartsWith("受力最大螺栓承受拉力值  Nt： 129.55KN > 设计预拉力  0.8*P： "
                                  "124KN False！"));
  EXPECT_EQ(text("Label29"), "129.55");
  expectTidy("joint_uneven");
}

TEST_F(JointWindow, LinksOpenTheClausesAndTheAboutBox) {
  click("Label65");
  EXPECT_NE(shownWindow("Joint_frmAbout0"), nullptr);
  click("Label32");
  ASSERT_NE(shownWindow("Joint_Standard0"), nullptr);
  use(*shownWindow("Joint_Standard0"));
  expectTidy("joint_clauses");
  press(Qt::Key_Return);
  EXPECT_EQ(shownWindow("Joint_Standard0"), nullptr);
}

TEST_F(JointWindow, SurvivesHostileTexts) {
  choose("Combo1", " 十 排");
  tryHostileTexts({"Command2"});
}

TEST_F(JointWindow, SurvivesHostileTextsInAnAsymmetricSplice) {
  openRecord(kAsymmetricSplice);
  tryHostileTexts({"Command2"});
}

TEST_F(JointWindow, SurvivesDamagedRecords) {
  tryDamagedRecords("Command5", "Command6", "Command2");
}

}  // namespace
}  // namespace kit::joint
