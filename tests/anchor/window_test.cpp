/*
 * Drives the anchor bolt window as a user would: it types into boxes, picks from lists, presses
 * buttons, and then reads the labels, messages and files that result. Each test starts with a
 * newly opened window holding its opening inputs, M = 50, N = 100 and a plate of 700 by 300 with
 * bolts at 650. A report needs a bolt check made on the present inputs, while a record can be
 * saved without one. The later tests feed the same unusable values through the boxes and through
 * records, and expect a refusal both times.
 */
#include "anchor/ui/window.h"

#include <filesystem>

#include "support/window_test.h"

namespace kit::anchor {
namespace {

class AnchorWindow : public WindowTest {
 protected:
  AnchorWindow() { open<Anchor_Main>(); }

  // In the order σmax, σmin, e, x, a, Nt and the verdict.
  Texts results() const {
    return texts({"Label24", "Label25", "Label26", "Label27", "Label28", "Label23", "Label31"});
  }

  Texts report() {
    // The file is lined up before the click, because the click itself asks for it.
    pickFile(path("report.doc"));
    click("Command5");
    return reportLines("report.doc");
  }
};

// A heavy base plate under a large moment: every result shows whole in the window's font.
TEST_F(AnchorWindow, ALargeBaseShowsEveryResultWhole) {
  for (const auto& [box, value] : {std::pair{"Text2", "4567.5"},
                                   {"Text1", "-12345.6"},
                                   {"Text3", "2400"},
                                   {"Text4", "1500"},
                                   {"Text6", "2250"}}) {
    type(box, value);
  }
  click("Command1");
  expectValuesWhole(6);
  expectTidy("anchor_large");
}

TEST_F(AnchorWindow, ShowsPassFailureAndRefusal) {
  // Enter alone runs the bolt check, with no button pressed.
  press(Qt::Key_Return);
  EXPECT_EQ(results(), (Texts{"2.51", "-1.57", "430.63", "506.45", "206.45", "57.96", " OK! "}));
  EXPECT_EQ(textColour("Label23"), colour::kBlue);

  // Nt rises to 336.75 kN against 2 · 49.4 = 98.8, so the verdict turns to False and the tension
  // to red.
  type("Text2", "200");
  click("Command1");
  EXPECT_EQ(text("Label31"), "False!");
  EXPECT_EQ(textColour("Label23"), colour::kRed);
  expectTidy("anchor");

  // 3 · 49.4 kN, and still short of 336.75 kN.
  choose("Combo3", " 3 颗 ");
  // The sketch follows the choice at once, before another check is made.
  EXPECT_EQ(pictureIn("Picture1"), "柱脚，单侧3颗锚栓");
  click("Command1");
  EXPECT_EQ(messages().back(),
            (Message{"锚栓所受最大拉力 Nt =  336.75KN  >  3Ntk= 3* 49.4= 148.2 KN   False!",
                     Icon::Critical, "验算结果"}));
  expectTidy("anchor_three_bolts");

  type("Combo2", "M27");
  click("Command1");
  // Seven empty texts: a refusal must also clear the figures of the check before it.
  EXPECT_EQ(results(), Texts(7));
  EXPECT_EQ(messages().back(), badInput());
}

TEST_F(AnchorWindow, ReportSetsOutBothChecks) {
  click("Command1");
  // The bolt number is only printed. Changing it after the check does not make the results stale,
  // as a change of the plate length does.
  type("Text7", "M2");
  Texts lines = report();
  EXPECT_THAT(lines.at(2),
              testing::MatchesRegex(" {8}工程名称：工程一 {5}锚栓编号：M2 {5}[-0-9]+ [:0-9]+"));
  // This line holds the date and time of the run, so it is matched by pattern above and taken out
  // before the exact comparison.
  lines.erase(lines.begin() + 2);
  // Only the bolt check was run, yet the report judges the concrete too. A positive number carries
  // a blank where a negative one has its sign, hence "= 2.51" beside "=-1.57".
  EXPECT_EQ(lines, (Texts{
                       "                              柱脚锚栓设计",
                       "－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－",
                       "",
                       "   一、基础设计参数：",
                       "          弯矩          M： 50   KN.M",
                       "          轴力          N： 100   KN",
                       "          底板长        L： 700   mm",
                       "          底板宽        B： 300   mm",
                       "          锚栓至边距离  d： 650   mm",
                       "          混凝土等级     ： C25",
                       "",
                       "   二、选用锚栓：",
                       "          锚栓大小       ： M24",
                       "          单侧锚栓颗数   ： 2 颗",
                       "          锚栓材质       ： Q235",
                       "",
                       "   三、计算结果：",
                       "          最大压应力    σmax=N/(B*L)+6*M/(B*L^2)= 2.51   N/mm2",
                       "          最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=-1.57   N/mm2",
                       "          压应力分布长度e=σmax/(σmax+|σmin|)*L= 430.63   mm",
                       "          压应力合力至锚栓距离            x=d-e/3= 506.45   mm",
                       "          压应力合力至轴心压力距离      a=L/2-e/3= 206.45   mm",
                       "          锚栓所受最大拉力           Nt=(M-N*a)/x= 57.96   KN",
                       "   四、验算结果：",
                       "          锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!",
                       "          底板边缘混凝土最大压应力 σmax = 2.51 <  fcc= 11.9  Ok!",
                       "",
                       "          满足要求！",
                       "－－－－－－－－－－－－brakon之柱脚锚栓设计－－－－－－－－－－－－",
                   }));
  EXPECT_EQ(text("Label34"), path("report.doc"));
  expectTidy("anchor_reported");
}

TEST_F(AnchorWindow, ReportFailsWeakConcreteThatWasNeverChecked) {
  choose("Combo1", "C15");
  choose("Combo2", "M48");
  // Q345 bolts of M48 hold 2 · 265.1 = 530.2 kN against 336.75, so the bolts pass. The concrete
  // takes 8.63 against the 7.2 of C15, so the report as a whole must fail.
  click("Option2");
  type("Text2", "200");
  click("Command1");
  EXPECT_EQ(text("Label31"), " OK! ");
  // Index 28 counts the project line that the test above removes from its list.
  EXPECT_EQ(report().at(28), "          不满足要求！");
}

TEST_F(AnchorWindow, ReportNeedsACurrentBoltCheck) {
  const Message guard = notice("锚栓尚未进行验算！");
  // The concrete check alone does not open the way to a report.
  click("Command2");
  click("Command5");
  EXPECT_EQ(messages().back(), guard);
  click("Command1");
  // An edited plate length makes the finished bolt check stale, so the report is held back again.
  type("Text3", "680");
  click("Command5");
  EXPECT_EQ(messages().back(), guard);

  // The concrete is judged afresh, and a grade that is no grade is refused.
  type("Combo1", "C50");
  // The bolt check does not read the grade and goes through; the refusal comes only when the
  // report is asked for, and no file may be left behind.
  click("Command1");
  pickFile(path("report.doc"));
  click("Command5");
  EXPECT_EQ(messages().back(), badInput());
  EXPECT_FALSE(std::filesystem::exists(path("report.doc")));
}

TEST_F(AnchorWindow, RecordRestoresInputsAndSketch) {
  pickFile(path("default.brk"));
  click("Command6");
  // The fields stand in the order of the window: project, bolt number, M, N, L, B, d, grade, size,
  // count and steel, each closed by the byte 1. Numbers keep their leading blank.
  EXPECT_EQ(fileText("default.brk"),
            "工程一\1M1\1 50\1 100\1 700\1 300\1 650\1C25\1M24\1 2 颗\1Q235\1\1");

  type("Text2", "-0.5");
  // Typed without blanks, and expected back below as the list's own entry " 4 颗 ".
  type("Combo3", "4颗");
  click("Option2");
  expectTidy("anchor_four_bolts");
  pickFile(path("four.brk"));
  click("Command6");
  // The window is closed and opened anew, so that what is read below comes from the record and not
  // from boxes left as they were.
  window().close();
  open<Anchor_Main>();
  pickFile(path("four.brk"));
  click("Command7");
  EXPECT_EQ(texts({"Text2", "Text1", "Combo3"}), (Texts{"-0.5", "100", " 4 颗 "}));
  EXPECT_TRUE(control<QAbstractButton>("Option2").isChecked());
  EXPECT_EQ(pictureIn("Picture1"), "柱脚，单侧4颗锚栓");

  // The list has no such count, so saving is refused as well as checking.
  type("Combo3", "5");
  click("Command6");
  EXPECT_EQ(messages(), Messages{badInput()});
}

CheckingTool anchorTool() {
  // The opener must leave the window ready for input; the other names are the buttons and labels
  // that the shared refusal tests work with.
  return {.open = []() -> QWidget& { return showWindow<Anchor_Main>(); },
          .check = "Command1",
          .report = "Command5",
          .save = "Command6",
          .reopen = "Command7",
          .results = {"Label24", "Label25", "Label26", "Label27", "Label28", "Label23", "Label31"}};
}

// Fields of the record: 3 to 7 M, N, L, B and d, 9 the bolt size. The loads keep their signs.
TEST_F(AnchorWindow, RefusesBoxesThatHoldNoSizeHoweverTheyCome) {
  std::vector<Contradiction> table{
      {{"Combo2", "M27", 9}},  // no size of the list
      // Kept as it stands, and not written as the "--" of a number that is none.
      {{"Text3", "1E999", 5}},
  };
  // A load may be zero or negative, so only texts that are no number are refused. Full-width
  // digits count as no number.
  for (const auto& [box, field] : {std::pair{"Text2", 3}, {"Text1", 4}}) {
    for (const char* text : {"", "abc", "１００"}) table.push_back({{box, text, field}});
  }
  // Lengths must be above zero, so 0 and -300 join the texts that are no number.
  for (const auto& [box, field] : {std::pair{"Text3", 5}, {"Text4", 6}, {"Text6", 7}}) {
    for (const char* text : {"", "abc", "１００", "0", "-300"}) {
      table.push_back({{box, text, field}});
    }
  }
  expectRefusedEveryWay(anchorTool(), table);
}

// The bolts in tension lie inside the plate, 700 long, and past its middle.
TEST_F(AnchorWindow, RefusesBoltsOffThePlateHoweverTheyCome) {
  // A row lists all the boxes it changes, each with its field in the record. In the last row 650
  // is the opening depth, and only the plate cut to 600 puts the bolts outside it.
  const std::vector<Contradiction> table{
      {{"Text6", "100", 7}},
      {{"Text6", "350", 7}},
      {{"Text6", "700", 7}},
      // 1.3 m beyond the plate, where they once passed as those at 650 failed.
      {{"Text2", "80", 3}, {"Text6", "2000", 7}},
      {{"Text3", "600", 5}, {"Text6", "650", 7}},
  };
  expectRefusedEveryWay(anchorTool(), table, boltsOffThePlate());
}

// The concrete check reads the same plate: it refuses alike, and takes away the results of the bolt
// check on show beside it. Enter runs the bolt check, which refuses these inputs too.
TEST_F(AnchorWindow, ConcreteCheckRefusesThePlateHoweverItComes) {
  CheckingTool tool = anchorTool();
  // The bolt check is run on opening, so that there are results on show which the refusal has to
  // take away.
  tool.open = []() -> QWidget& {
    QWidget& window = showWindow<Anchor_Main>();
    window.findChild<QAbstractButton*>("Command1")->click();
    return window;
  };
  tool.check = "Command2";
  expectRefusedEveryWay(tool, {{{"Text3", "", 5}},
                               {{"Text4", "0", 6}},
                               {{"Text6", "-650", 7}},
                               {{"Text1", "abc", 4}},
                               {{"Text2", "１００", 3}}});
  expectRefusedEveryWay(tool, {{{"Text2", "80", 3}, {"Text6", "2000", 7}}, {{"Text6", "350", 7}}},
                        boltsOffThePlate());
}

TEST_F(AnchorWindow, ConcreteCheckRefusesBoltsOffThePlateAndTakesAwayTheBoltVerdict) {
  click("Command1");
  EXPECT_EQ(text("Label31"), " OK! ");
  type("Text6", "2000");
  click("Command2");
  // The depth is still 2000, but without a length there is no plate to compare it with, so the
  // refusal is now that of a bad input.
  type("Text3", "");
  click("Command2");
  EXPECT_EQ(messages(),
            (Messages{{"锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!",
                       Icon::Exclamation, "验算结果"},
                      boltsOffThePlate(),
                      badInput()}));
  // Neither figures nor the earlier OK may stay beside a refusal.
  EXPECT_EQ(results(), Texts(7));
  expectTidy("anchor_refused");
}

TEST_F(AnchorWindow, RecordOfABoxThatHoldsNoNumberIsRefused) {
  type("Text3", "");
  pickFile(path("empty.brk"));
  // The file is already picked, so only the refusal keeps it from being written.
  click("Command6");
  EXPECT_EQ(messages(), Messages{badInput()});
  EXPECT_FALSE(std::filesystem::exists(path("empty.brk")));
}

// The largest double that a box takes is saved to 15 digits, a magnitude beyond the range.
TEST_F(AnchorWindow, RecordOfTheLargestForceOpensAgain) {
  // Rounded to 15 digits this becomes 1.79769313486232E+308, just above the largest double. A
  // plain reading would overflow to infinity, and the window would refuse a record it had written
  // itself.
  type("Text1", "1.7976931348623157E+308");
  pickFile(path("largest.brk"));
  click("Command6");
  EXPECT_THAT(fileText("largest.brk"), testing::HasSubstr("\1 1.79769313486232E+308\1"));
  window().close();
  open<Anchor_Main>();
  pickFile(path("largest.brk"));
  click("Command7");
  EXPECT_EQ(text("Text1"), "1.79769313486232E+308");
  // No message at all: the rounded number is neither refused nor warned about.
  EXPECT_EQ(messages(), Messages{});
}

TEST_F(AnchorWindow, SurvivesHostileTexts) { tryHostileTexts({"Command1", "Command2"}); }

TEST_F(AnchorWindow, SurvivesDamagedRecords) {
  // The buttons are given in the order save, reopen and check.
  tryDamagedRecords("Command6", "Command7", "Command1");
}

}  // namespace
}  // namespace kit::anchor
