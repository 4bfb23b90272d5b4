/*
 * Works the fastener window as a user would, by the names of its controls, and reads back the
 * result line, the messages and the focus. The type in Combo1 decides which standards Combo2
 * offers, and the standard decides the sizes in Combo3 and which of the inputs are on show.
 * Command1 or the Return key then writes the masses to Label2. Tests that go through several cases
 * keep the same window, so they also check that nothing is left over from the case before.
 */
#include "fastener/ui/window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "platform/labels.h"
#include "support/window_test.h"

namespace kit::fastener {
namespace {

constexpr std::string_view kBolt = "钢结构用高强度大六角头螺栓（GB/T1228-91）";
constexpr std::string_view kNut = "钢结构用高强度大六角螺母（GB/T1229-91）";
constexpr std::string_view kUBolt = "双头U型螺栓（JB/ZQ4321-86）";

class FastenerWindow : public WindowTest {
 protected:
  FastenerWindow() { open<Form1>(); }

  // Goes from the top down, because a choice resets the list below it and would undo one made
  // there earlier.
  void pick(std::string_view type, std::string_view standard, std::string_view size) {
    choose("Combo1", type);
    choose("Combo2", standard);
    choose("Combo3", size);
  }

  int entries(std::string_view list) const { return control<QComboBox>(list).count(); }

  // Hidden controls are left out, so comparing the result checks both which inputs are asked for
  // and what they hold.
  Texts shownInputs() const {
    Texts shown;
    for (const char* name : {"Label1", "Text1", "Label3", "Text2"}) {
      if (control(name).isVisible()) shown.push_back(text(name));
    }
    return shown;
  }
};

TEST_F(FastenerWindow, AsksForEachMissingChoiceInTurn) {
  expectTidy("fastener_start");
  const auto expectAsked = [this](const std::string& reminder, std::string_view list) {
    click("Command1");
    EXPECT_EQ(messages(),
              (Messages{{reminder, Icon::None, qApp->applicationName().toStdString()}}));
    EXPECT_EQ(focused(), list);
  };
  expectAsked("请选择联结类型！", "Combo1");
  choose("Combo1", "螺母");
  expectAsked("请选择类别！", "Combo2");
  choose("Combo2", kNut);
  expectAsked("请选择规格！", "Combo3");
  // An emptied Combo2 counts as missing again, and is asked for before the size, as the lists are
  // checked from the top.
  type("Combo2", "");
  expectAsked("请选择类别！", "Combo2");
  EXPECT_EQ(text("Label2"), "");
}

TEST_F(FastenerWindow, EachStandardAsksForItsOwnInputsAndReadsThem) {
  struct Case {
    std::string_view type, standard, size;
    Texts inputs;
    // The count goes into Text2 for bolts, even where no length is asked for, and into Text1 for
    // nuts and washers.
    std::string countBox, total;
  };
  const std::string bolts = "请输入螺栓个数：";
  for (const Case& c : {
           Case{"螺栓",
                kBolt,
                "M20",
                {"请输入螺栓长度（毫米）：", " 100", bolts, " 1"},
                "Text2",
                "3.34"},
           {"螺母", kNut, "M20", {"请输入螺母个数：", " 1"}, "Text1", "1.1877"},
           {"螺栓", kUBolt, "D0=14", {bolts, " 1"}, "Text2", ".2175144"},
           {"垫圈",
            "结构用高强度垫圈（GB/T1230-97）",
            "d=20",
            {"请输入垫圈个数：", " 1"},
            "Text1",
            ".3355"},
           {"螺栓",
            "等长双头螺柱-C级（GB953-88）",
            "M16",
            {"请输入螺柱长度（毫米）：", " 100", bolts, " 1"},
            "Text2",
            "1.391"},
       }) {
    pick(c.type, c.standard, c.size);
    // The defaults must come back with each pick: the count of 10 typed for the first bolt is " 1"
    // again when the U-bolt uses the same box.
    EXPECT_EQ(shownInputs(), c.inputs);
    type(c.countBox, "10");
    click("Command1");
    EXPECT_THAT(text("Label2"), testing::EndsWith("总质量为： " + c.total + "千克"));
    expectTidy("fastener_total_" + c.total);
  }
}

TEST_F(FastenerWindow, AChoiceResetsOnlyTheListBelowIt) {
  pick("螺母", "方螺母-C级（GB39-88）", "M24");
  click("Command1");
  const std::string result = text("Label2");
  EXPECT_EQ(entries("Combo2"), 26);

  choose("Combo1", "螺栓");
  // The sizes stay those of the old standard until a new one is chosen, and the old result stays
  // on show as well.
  EXPECT_EQ(texts({"Combo2", "Combo3", "Label2"}), (Texts{"请选择类别", "M24", result}));
  EXPECT_EQ(entries("Combo2"), 32);
  EXPECT_EQ(entries("Combo3"), 13);

  choose("Combo2", kBolt);
  EXPECT_EQ(texts({"Combo3", "Label2"}), (Texts{"请选择规格", result}));
  // The seven entries are the seven sizes of this standard; the prompt is only the text on show
  // and not an entry.
  EXPECT_EQ(entries("Combo3"), 7);
}

TEST_F(FastenerWindow, TypedTextsCountButChooseNothing) {
  pick("螺栓", kBolt, "M20");
  type("Text1", "200");
  // Typing another type leaves the standard and its inputs as they were, so the result below is
  // still that of a bolt.
  type("Combo1", "垫圈");
  press(Qt::Key_Return);
  type("Combo3", "M16");
  focus("Combo3");
  press(Qt::Key_Return);
  // 0.203 kg at 100 mm, times 0.35662 kg of the rows at 200 mm over their 0.19879 kg at 100 mm:
  // 0.36418 kg.
  const std::string result = "单个质量为： .3642千克；总质量为： .3642千克";
  EXPECT_EQ(text("Label2"), result);

  // With a blank after it the name matches no standard, so the click computes nothing: the old
  // result stays in spite of the new length, and no message comes. A size is read more leniently,
  // as " M20 " further down shows.
  type("Combo2", std::string(kBolt) + ' ');
  type("Text1", "300");
  click("Command1");
  EXPECT_EQ(text("Label2"), result);
  EXPECT_EQ(messages(), Messages{});
}

// The result line keeps the window's 12-point font (16 pixels): the masses of a large order fit
// it whole, and a line too long for the window shows whole in its tooltip.
TEST_F(FastenerWindow, ShowsLongMassesWholeAndRefusesEndlessOnes) {
  auto& line = control<Label>("Label2");
  pick("螺栓", kBolt, "M20");
  type("Text1", "1250");
  type("Text2", "99999");
  click("Command1");
  EXPECT_EQ(line.fontInfo().pixelSize(), 16);
  EXPECT_FALSE(line.isCut()) << text("Label2");
  expectTidy("fastener_longest");

  // The length and the count are huge but the masses stay finite, so they must be shown and not
  // refused.
  type("Text1", "1.23456789012345E150");
  type("Text2", "123456789012345");
  click("Command1");
  EXPECT_EQ(line.fontInfo().pixelSize(), 16);
  // Whether this line fits depends on the width of the text, so the tooltip is required only when
  // it is cut.
  if (line.isCut()) {
    EXPECT_EQ(tipOf(line), text("Label2"));
  }

  // This count is beyond 2^53 - 1, the largest one taken. The total, about 3E147 kg times 1E200,
  // would not fit a double either.
  type("Text2", "1E200");
  click("Command1");
  EXPECT_EQ(text("Label2"), "");
  EXPECT_EQ(messages(), Messages{badInput()});
}

// Keys leave a tip on show, so the next result may come while the mouse rests on the line.
TEST_F(FastenerWindow, TheTipOfTheResultHoldsTheResultOrNothing) {
  auto& line = control<Label>("Label2");
  // Brings up the tip of the old result and then computes the new one with Return, giving back the
  // tip still on show, or nothing. The focus has to move before the tip appears, since Qt hides a
  // tooltip when the focus changes.
  const auto enterWithTipOnShow = [&](std::string_view count) {
    type("Text2", count);
    focus("Text2");
    const QPoint at = line.rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, line.mapToGlobal(at));
    QApplication::sendEvent(&line, &rest);
    press(Qt::Key_Return);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
  };
  // M20 at 125 mm: 0.334 kg times 0.391136 kg of the rows over their 0.329483 kg at 100 mm,
  // 0.396499 kg, which four digits make .3965 (the rows to four digits would give .3964).
  pick("螺栓", kBolt, "M20");
  type("Text1", "125");
  type("Text2", "1E15");
  click("Command1");
  ASSERT_TRUE(line.isCut()) << text("Label2");
  EXPECT_EQ(tipOf(line), text("Label2"));

  const std::string longTip = enterWithTipOnShow("2E15");
  // The total is the rounded single mass times the count: .3965 * 2E15 is exactly 793000000000000,
  // which 0.396499 would miss.
  EXPECT_THAT(text("Label2"), testing::EndsWith("总质量为： 793000000000000千克"));
  EXPECT_EQ(longTip, text("Label2"));
  const std::string tip = enterWithTipOnShow("1");
  EXPECT_EQ(text("Label2"), "单个质量为： .3965千克；总质量为： .3965千克");
  // The short result fits, so the tip may be gone or hold the new text, but must not go on showing
  // the long one.
  EXPECT_TRUE(tip.empty() || tip == text("Label2")) << tip;
  EXPECT_EQ(tipOf(line), "");
}

TEST_F(FastenerWindow, RefusesAnUnknownSizeAnInputThatIsNoNumberAndACountThatIsNoCount) {
  pick("螺栓", kBolt, "M20");
  // Computes a valid result first, so that an empty Label2 afterwards proves that the refusal
  // cleared it. The old text is put back at the end because the next call needs valid inputs
  // again. A failed ASSERT leaves only this lambda, not the test.
  const auto expectRefused = [this](std::string_view box, std::string_view typed) {
    const std::string before = text(box);
    click("Command1");
    ASSERT_THAT(text("Label2"), testing::StartsWith("单个质量为："));
    type(box, typed);
    click("Command1");
    EXPECT_EQ(text("Label2"), "") << typed;
    EXPECT_EQ(messages(), Messages{badInput()}) << typed;
    type(box, before);
  };
  expectRefused("Combo3", "M22");  // the list has "（M22）"
  expectRefused("Combo3", "m20");
  // Full-width digits, as a Chinese input method may type them, are no number.
  const Texts noCounts{"１",
                       "abc",
                       "inf",
                       "-inf",
                       ".",
                       "",
                       "-1",
                       "0.5",
                       "1.5",
                       "1e-9",
                       "2.9999",
                       "1e308",
                       "9007199254740992"};
  for (const std::string_view typed : {"１００", "abc", "inf", "-100"}) {
    expectRefused("Text1", typed);
  }
  // An empty count is refused, unlike an empty length, which is read as 0. The last entry, 2^53,
  // is the first whole number too large to be a count.
  for (const std::string& typed : noCounts) expectRefused("Text2", typed);
  // Typed outside expectRefused, which would restore the box, so that expectTidy sees the window
  // in its refused state.
  type("Text2", "2.9999");
  click("Command1");
  EXPECT_EQ(messages(), Messages{badInput()});
  expectTidy("fastener_refused");
  for (const auto& [type, standard, size] :
       {std::tuple{"螺母", kNut, "M20"},
        {"垫圈", std::string_view("结构用高强度垫圈（GB/T1230-97）"), "d=20"},
        {"螺栓", kUBolt, "D0=14"}}) {
    pick(type, standard, size);
    // The loop's type is a plain pointer to characters, so one side must be a string_view for the
    // texts to be compared and not the addresses.
    const char* countBox = type == std::string_view("螺栓") ? "Text2" : "Text1";
    for (const std::string& typed : noCounts) expectRefused(countBox, typed);
  }

  // An empty length, as one of 0, weighs nothing.
  pick("螺栓", kBolt, "M20");
  type("Text1", "");
  click("Command1");
  EXPECT_EQ(text("Label2"), "单个质量为： 0千克；总质量为： 0千克");
  EXPECT_EQ(messages(), Messages{});

  pick("螺母", kNut, "M20");

  type("Combo3", " M20 ");
  click("Command1");
  EXPECT_EQ(text("Label2"), "单个质量为： .11877千克；总质量为： .11877千克");
}

TEST_F(FastenerWindow, TabVisitsTheControlsInOrderAndEscapeCloses) {
  // Combo1 stands at both ends to show that the round closes. The loop presses Tab once more after
  // its last check, so Escape is tried from a control further on.
  for (const char* name :
       {"Combo1", "Text1", "Command1", "Command2", "Combo2", "Combo3", "Text2", "Combo1"}) {
    EXPECT_EQ(focused(), name);
    press(Qt::Key_Tab);
  }
  press(Qt::Key_Escape);
  EXPECT_EQ(shownWindow("Form1"), nullptr);
}

TEST_F(FastenerWindow, SurvivesHostileTexts) {
  // The three picks cover the three layouts of inputs: length and count, a count in Text2 alone,
  // and a count in Text1 alone.
  pick("螺栓", kBolt, "M20");
  tryHostileTexts({"Command1"});
  pick("螺栓", kUBolt, "D0=219");
  tryHostileTexts({"Command1"});
  pick("螺母", kNut, "M30");
  tryHostileTexts({"Command1"});
}

}  // namespace
}  // namespace kit::fastener
