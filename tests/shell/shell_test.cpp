/*
 * Drives the launcher, the about boxes and a sample tool window through clicks, key presses and
 * pointer moves, then checks what opened, closed or was reported. The launcher tests pass in
 * callbacks that only record a name, so no real tool has to open. Elsewhere a test shows a window,
 * picks it with `use`, acts on it by control name and looks it up again with `shownWindow`, where
 * null means it is no longer shown.
 */
#include <QAction>
#include <QPrinterInfo>
#include <QTest>

#include "platform/placement.h"
#include "shell/about.h"
#include "shell/launcher.h"
#include "shell/tool_window.h"
#include "support/window_test.h"

namespace kit {
namespace {

class Launcher : public WindowTest {
 protected:
  Launcher() {
    // `name` is kept as a bare pointer, so it must outlive the callback; the string literals below
    // do.
    const auto tool = [this](const char* name) {
      return [this, name] { opened.emplace_back(name); };
    };
    showLauncher({tool("beam"), tool("section"), tool("joint"), tool("anchor"), tool("footing"),
                  tool("single"), tool("two-way"), tool("one-way")});
    use(*shownWindow("collect_Form1"));
  }

  // The name must exist in the window: `findChild` gives null for an unknown one, and it is
  // dereferenced here.
  QAction& action(const char* name) { return *window().findChild<QAction*>(name); }

  Texts opened;
};

TEST_F(Launcher, ButtonsMenuItemsAndToolbarOpenTheSameTools) {
  const struct {
    const char* tool;
    const char* button;
    const char* item;
    const char* key;
  } cases[] = {{"beam", "Command1", "beam", "Beam"},
               {"section", "Command2", "section", "Section"},
               {"joint", "Command3", "joint", "Joint"},
               {"anchor", "Command4", "anchor", "Anchor"},
               {"single", "Command7", "singlebeam", "SingleBeam"},
               {"two-way", "Command8", "Double_Insert", "Evaluation"}};
  for (const auto& [tool, button, item, key] : cases) {
    click(button);
    action(item).trigger();
    action(key).trigger();
    // Button, menu item and toolbar each add one entry, hence three copies; the exchange empties
    // the list for the next case.
    EXPECT_EQ(std::exchange(opened, {}), Texts(3, tool));
  }
  // The footing's menu item and toolbar button share their name.
  click("Command6");
  // One click plus two actions of this name give the three "footing" entries expected below.
  for (QAction* footing : window().findChildren<QAction*>("Foundation")) footing->trigger();
  action("Single_Insert").trigger();
  EXPECT_EQ(opened, (Texts{"footing", "footing", "footing", "one-way"}));

  EXPECT_FALSE(action("cdrom").isEnabled() || action("srceenchief").isEnabled());
  action("about").trigger();
  EXPECT_NE(shownWindow("collect_frmAbout"), nullptr);
}

TEST_F(Launcher, TabVisitsTheButtonsInOrder) {
  expectTidy("launcher");
  // Command6 comes before Command5, and the closing 1 checks that Tab wraps round from Command8.
  for (const char number : std::string_view("123465781")) {
    EXPECT_EQ(focused(), std::string("Command") + number);
    press(Qt::Key_Tab);
  }
}

using About = WindowTest;

TEST_F(About, EachBoxShowsItsVersionAndClosesOnEscape) {
  const struct {
    void (*show)();
    const char* name;
    // Compared whole, so inner runs of spaces and a trailing space count.
    const char* version;
  } cases[] = {{showSuiteAbout, "collect_frmAbout", "版本  2004-04-02"},
               {showSingleBeamAbout, "SingleBeam_frmAbout", "版本：2003-10-08 "},
               {showJointAbout, "Joint_frmAbout0", "版本  1.2       （02.03.28）"},
               {showAnchorAbout, "Anchor_frmAbout", "版本  1.2"}};
  for (const auto& [show, name, version] : cases) {
    show();
    use(*shownWindow(name));
    EXPECT_EQ(text("lblVersion"), version);
    expectTidy(name);
    press(Qt::Key_Escape);
    EXPECT_EQ(shownWindow(name), nullptr);
  }
}

TEST_F(About, TheVersionLineOpensAHistoryThatOnlyEnterCloses) {
  showJointAbout();
  showAnchorAbout();
  for (const auto& [box, history] : {std::pair("Joint_frmAbout0", "Joint_Edition"),
                                     std::pair("Anchor_frmAbout", "Anchor_Edition")}) {
    use(*shownWindow(box));
    click("lblVersion");
    // The second click must not leave a second history behind: one Return below has to make
    // `shownWindow` give null.
    click("lblVersion");
    use(*shownWindow(history));
    expectTidy(history);
    press(Qt::Key_Escape);
    // Stops here if Escape closed the history, as the Return below needs it open.
    ASSERT_NE(shownWindow(history), nullptr);
    press(Qt::Key_Return);
    EXPECT_EQ(shownWindow(history), nullptr);
    EXPECT_NE(shownWindow(box), nullptr);
  }
}

// A minimal tool window with just the furniture under test: a clock, a print button and a link.
struct Tool : ToolWindow {
  Tool()
      : ToolWindow({"Tool", "工具", 10500, 3000},
                   toolPanels("03-12-22", "工具", {2000, 1440, 1440, 1600, 2000, 2000}), "Clock") {
    setPrintButton(add<Button>(*this, {1500, 1500}, "Print", "界面打印"));
    setLink(add<Label>(*this, {1500, 750}, "Link", "关于本程序..."), showSuiteAbout);
  }
};

using Furniture = WindowTest;

TEST_F(Furniture, TheDateTimeLabelKeepsUpWithoutLeadingZeros) {
  // Month, day and hour go unpadded, while minutes and seconds keep two digits.
  EXPECT_EQ(dateTimeText(QDateTime({2004, 4, 2}, {9, 28, 5})), "2004-4-2 9:28:05");
  open<Tool>();
  const std::string first = text("Clock");
  // Waiting this way keeps the event loop running, so the clock can tick.
  EXPECT_TRUE(QTest::qWaitFor([&] { return text("Clock") != first; }));
  EXPECT_TRUE(control("Clock").isHidden());
}

TEST_F(Furniture, ALinkStaysLitUntilThePointerCrossesTheBareWindow) {
  open<Tool>();
  moveMouse(control("Link"), {2, 2});
  // Moving onto another control does not reset the link; only the window's own surface does.
  moveMouse(control("Print"), {2, 2});
  EXPECT_EQ(textColour("Link"), colour::kBlue);
  moveMouse(window(), {2, 2});
  EXPECT_EQ(textColour("Link"), colour::kBlack);
}

TEST_F(Furniture, PrintingAsksFirstAndReportsAMissingPrinter) {
  open<Tool>();
  const Message question{"你确定要打印此界面吗？", Icon::Question, "提示"};
  click("Print");
  // No answer was set, so the question stands alone and nothing further is reported.
  EXPECT_EQ(messages(), Messages{question});

  // Answering Yes with a default printer present would put out paper, so only the question is
  // checked there.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "it would print on a real printer";
  answer(Answer::Yes);
  click("Print");
  EXPECT_EQ(messages(), (Messages{question, notice("没有可用的打印机！")}));
}

}  // namespace
}  // namespace kit
