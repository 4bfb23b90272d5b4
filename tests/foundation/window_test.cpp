#include "foundation/ui/window.h"

#include "support/window_test.h"

namespace kit::foundation {
namespace {

class FootingWindow : public WindowTest {
 protected:
  FootingWindow() { open<Foundation_Main>(); }

  Texts results() const {
    return texts({"Label25", "Label27", "Label29", "Label13", "Label31", "Label33", "Label39",
                  "Label43", "Label45"});
  }

  Texts checkWith(std::initializer_list<std::pair<const char*, const char*>> entries) {
    for (const auto& [name, text] : entries) type(name, text);
    click("Command1");
    return results();
  }

  // Leaves out what is greyed for good.
  Texts greyed() const {
    const Texts always{"Option4", "Label35", "Text18", "Label19",
                       "Text14",  "Label20", "Text12", "Command3"};
    Texts names;
    for (const QWidget* widget : window().findChildren<QWidget*>()) {
      const bool greyedItself = !widget->isEnabled() && widget->parentWidget()->isEnabled();
      if (greyedItself) names.push_back(widget->objectName().toStdString());
    }
    for (const std::string& name : always) EXPECT_EQ(std::erase(names, name), 1) << name;
    return names;
  }
};

TEST_F(FootingWindow, EnterChecksTheDefaults) {
  EXPECT_EQ(results(), Texts(9));
  press(Qt::Key_Return);
  EXPECT_EQ(results(),
            (Texts{" 49", " 95.5", " 2.49", " 84", " .31", " 0", " 158.62", " 920.66", " 720.11"}));
  EXPECT_EQ(messages(), (Messages{{"底面积验算均通过！", Icon::Exclamation, "验算结果"}}));
  expectTidy("footing");
}

// A large footing under a heavy column: every result shows whole in the window's font.
TEST_F(FootingWindow, ALargeFootingShowsEveryResultWhole) {
  for (const auto& [box, value] : {std::pair{"Text8", "12.8"},
                                   {"Text9", "11.6"},
                                   {"Text10", "123456"},
                                   {"Text13", "23456"},
                                   {"Text11", "3456"}}) {
    type(box, value);
  }
  click("Command1");
  EXPECT_FALSE(messages().empty());  // the verdict
  expectValuesWhole(8);
  expectTidy("footing_heavy");
}

// The expected values are worked apart from this code.
TEST_F(FootingWindow, EveryInputCountsAsShownWhetherChosenOrTyped) {
  choose("Combo3", "C30");
  EXPECT_EQ(checkWith({{"Text3", "600"},
                       {"Text4", "400"},
                       {"Text5", "1.5"},
                       {"Text8", "3.6"},
                       {"Text9", "3.5"},
                       {"Text15", "450"},
                       {"Text10", "900"},
                       {"Text13", "120"},
                       {"Text11", "30"},
                       {"Text7", "90"},
                       {"Text16", "18"},
                       {"Text17", "19"},
                       {"Combo1", "0.4"},
                       {"Combo2", "1.1"},
                       {"Combo4", "II级"}}),
            (Texts{" 99.92", " 121.75", " 78.1", " 114.5", " .13", " 0", " 427.82", " 2671.24",
                   " 2568.64"}));
  expectTidy("footing_large");
}

TEST_F(FootingWindow, OnlyTheChosenWayToTheCapacityIsEnabledAndCounts) {
  EXPECT_FALSE(control("Text6").isEnabled());
  type("Text7", "-70");
  choose("Combo1", "0.15");
  choose("Combo4", " II级");
  click("Option1");
  EXPECT_THAT(greyed(), testing::UnorderedElementsAre("Label8", "Label9", "Text7", "Label23",
                                                      "Text16", "Label10", "Combo1", "Label24",
                                                      "Text17", "Label11", "Combo2"));
  click("Command1");
  EXPECT_EQ(text("Label13"), " 120");
  expectTidy("footing_direct");

  click("Option2");
  EXPECT_THAT(greyed(), testing::UnorderedElementsAre("Label4", "Text6"));
  EXPECT_EQ(checkWith({}), Texts(9));
  EXPECT_EQ(messages().back(), badInput());
}

TEST_F(FootingWindow, TheSizingOptionLeavesTheCapacityOptionsAlone) {
  for (int clicks = 1; clicks <= 2; ++clicks) {
    click("Option3");
    EXPECT_TRUE(control<QRadioButton>("Option3").isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option2").isChecked());
  }
  focus("Text11");
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Option2");
}

// Nothing of the footing before stays beside the new one's results; the print is the window's
// image.
TEST_F(FootingWindow, ACheckThatStopsSaysWhyEmptiesWhatItDidNotReachAndGivesNoVerdict) {
  const Texts first = checkWith({});
  // A base no larger than its column: 100 / 0.35 + 24.
  EXPECT_EQ(checkWith({{"Text13", "0"}, {"Text11", "0"}, {"Text8", "0.7"}, {"Text9", "0.5"}}),
            (Texts{" 309.71", " 309.71", " 309.71", " 84", " 0", " 0", "", "", ""}));
  EXPECT_EQ(checkWith({{"Text13", "50"}, {"Text11", "10"}, {"Text8", "2"}, {"Text9", "2"}}), first);
  EXPECT_EQ(checkWith({{"Text13", "-200"}}), Texts(9));
  EXPECT_EQ(checkWith({{"Text13", "50"}}), first);
  EXPECT_EQ(checkWith({{"Text8", "-3"}}), Texts(9));
  const Message passes{"底面积验算均通过！", Icon::Exclamation, "验算结果"};
  EXPECT_EQ(messages(),
            (Messages{passes,
                      {"肯定是哪出问题了！！", Icon::Critical, "注意！"},
                      passes,
                      {"基底部分脱开地基，且偏心矩ex > L / 4，重新验算", Icon::Critical, "注意"},
                      passes,
                      {"此部分尚未完成！", Icon::None, "注意！"}}));
}

// With the bearing capacity typed directly, or corrected from fk as the window opens.
CheckingTool footingTool(bool direct) {
  CheckingTool tool{.open = []() -> QWidget& { return showWindow<Foundation_Main>(); },
                    .check = "Command1",
                    .results = {"Label25", "Label27", "Label29", "Label13", "Label31", "Label33",
                                "Label39", "Label43", "Label45"}};
  if (direct) {
    tool.open = []() -> QWidget& {
      QWidget& window = showWindow<Foundation_Main>();
      window.findChild<QAbstractButton*>("Option1")->click();
      return window;
    };
  }
  return tool;
}

// Each row puts each of its texts into its box in turn. The loads keep their signs, and the typed
// depth takes the computed one when it is empty or 0.
TEST_F(FootingWindow, RefusesBoxesThatHoldNoNumberOrNoSize) {
  const Texts noNumber{"", "abc", "１００"};
  const Texts noSize{"", "abc", "１００", "0", "-1"};
  const std::vector<std::pair<std::string, Texts>> computedCapacity{
      {"Text3", noSize},
      {"Text4", noSize},
      {"Text5", noSize},
      {"Text8", {"", "abc", "１００", "0"}},  // a negative length has a message of its own
      {"Text9", noSize},
      {"Text10", noNumber},
      {"Text13", noNumber},
      {"Text11", noNumber},
      {"Text15", {"abc", "１００", "-1"}},
      {"Text7", noSize},
      {"Text16", {"", "abc", "１００", "-1"}},
      {"Text17", {"", "abc", "１００", "-1"}},
      {"Combo1", {"", "abc", "-1"}},
      {"Combo2", {"", "abc", "-1"}},
      {"Combo3", {"C10", "C35"}},  // C10 has no strength in GB 50010-2002
  };
  const auto tableOf = [](const std::vector<std::pair<std::string, Texts>>& rows) {
    std::vector<Contradiction> table;
    for (const auto& [box, texts] : rows) {
      for (const std::string& text : texts) table.push_back({{box, text, 0}});
    }
    return table;
  };
  expectRefusedEveryWay(footingTool(false), tableOf(computedCapacity));
  expectRefusedEveryWay(footingTool(true), tableOf({{"Text6", noSize}}));
}

// ac along L and bc along B, in mm, on a base of 2 by 2 m.
TEST_F(FootingWindow, RefusesAColumnLargerThanItsBase) {
  expectRefusedEveryWay(footingTool(false),
                        {{{"Text3", "2001", 0}},
                         {{"Text4", "2001", 0}},
                         {{"Text8", "0.6", 0}},
                         {{"Text3", "2500", 0}, {"Text4", "2500", 0}}},
                        columnOffTheBase());
  expectTidy("footing_refused");
}

// A pull on the column beyond Gk = 2 · 2 · 20 · 1.2 = 96 kN lifts the whole base; at N = −95 the
// 1 kN left on the ground lies ex = 62 / 1 m off centre, beyond L/4.
TEST_F(FootingWindow, APullLiftsTheBaseOffWithNoVerdict) {
  expectRefusedEveryWay(footingTool(false), {{{"Text10", "-95", 0}}}, partialLiftOff());
  expectRefusedEveryWay(footingTool(false),
                        {{{"Text10", "-96", 0}}, {{"Text10", "-100", 0}}, {{"Text10", " -500", 0}}},
                        wholeLiftOff());
}

TEST_F(FootingWindow, EmptyOrZeroTypedDepthTakesTheComputedOne) {
  const Texts defaults = checkWith({});
  EXPECT_EQ(checkWith({{"Text15", "0"}}), defaults);
  EXPECT_EQ(checkWith({{"Text15", " "}}), defaults);
  EXPECT_EQ(messages(), Messages(3, {"底面积验算均通过！", Icon::Exclamation, "验算结果"}));
}

TEST_F(FootingWindow, SurvivesHostileTexts) {
  tryHostileTexts({"Command1"});
  click("Option1");
  tryHostileTexts({"Command1"});
}

}  // namespace
}  // namespace kit::foundation
