/*
 * Drives the section window with mouse clicks and keys as a user would, then reads back label
 * texts, visibility and enabled states. The window has two modes: opened alone it is a plain
 * calculator and table viewer, while a request through sectionPick() puts it in called mode, tied
 * to one family and owing its caller a section. Command2 or Escape then hands over a PickedSection
 * and closes the window. The fixture installs callbacks that record those sections and the calls
 * to the size tables, so tests can check both what was sent and in which order.
 */
#include "sections/ui/window.h"

#include <QImage>
#include <QTabBar>
#include <QTest>

#include "support/window_test.h"

namespace kit::sections {
namespace {

// The callbacks capture this fixture, so they must not outlive it.
class SectionWindow : public WindowTest {
 protected:
  SectionWindow() {
    setSectionReceiver([this](const PickedSection& section) { received_.push_back(section); });
    // The hooks just note their names, so no real size table opens and the order of calls can be
    // compared.
    useSizeTables({.showRectangularTubes = [this] { views_.push_back("show tubes"); },
                   .hideRectangularTubes = [this] { views_.push_back("hide tubes"); },
                   .showHighFrequencyH = [this] { views_.push_back("high frequency"); },
                   .showRoundTubes = [this] { views_.push_back("round tubes"); },
                   .showHotRolledH = [this] { views_.push_back("hot rolled"); }});
  }
  ~SectionWindow() override {
    // The destructor body runs before received_ and views_ are destroyed, so clearing the
    // callbacks here means none can reach a dead member.
    setSectionReceiver({});
    useSizeTables({});
  }

  void openAlone() { open<Section_Main>(); }
  // Makes the request as a caller would, then points the fixture's helpers at the window that
  // serves it. A hand-over closes the window, so the next request may bring a new one and this has
  // to be done again.
  void request(PickFamily family) {
    sectionPick().request(family);
    use(*existingWindow<Section_Main>());
  }

  // Clicks the middle of the tab itself instead of setting the index, so a disabled or covered
  // strip would not pass unnoticed. Pending events run before the caller reads anything.
  void tab(std::string_view strip, int index) {
    auto& tabs = control<QTabBar>(strip);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    QApplication::processEvents();
  }
  void pick(std::string_view list, int row) {
    auto& box = control<QListWidget>(list);
    // A row outside the visible part has its rectangle outside the viewport, where a click would
    // miss it, so the list is scrolled first.
    box.scrollToItem(box.item(row));
    // An item view takes its mouse input on the viewport, and visualItemRect() is in viewport
    // coordinates, so the click has to go there and not to the list.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {},
                      box.visualItemRect(box.item(row)).center());
    QApplication::processEvents();
  }
  // isVisible() is also false when a parent is hidden, so this tells whether the control is really
  // on show and not just whether it was hidden itself.
  bool shown(std::string_view name) const { return control(name).isVisible(); }
  // Likewise false when a parent is disabled.
  bool enabled(std::string_view name) const { return control(name).isEnabled(); }

  std::vector<PickedSection> received_;
  std::vector<std::string> views_;
};

TEST_F(SectionWindow, OpensOnTheWeldedHWithEveryFamilysDefaults) {
  openAlone();
  EXPECT_EQ(texts({"Text1", "Text2", "Text3", "Text4", "Text7", "Text8"}),
            (Texts{"300", "200", "6", "8", "200", "8"}));
  // Six empty texts: the welded H has no results until it is computed.
  EXPECT_EQ(texts({"Label3", "Label5", "Label7", "Label20", "Label16", "Label35"}), Texts(6));
  EXPECT_EQ(texts({"Label18", "Label19", "Label17"}), (Texts{"   Wx：", "----", "--"}));
  EXPECT_FALSE(shown("Text7"));
  EXPECT_EQ(text("Label186"), "7.0");
  EXPECT_EQ(texts({"Label37", "Label61", "Label49"}), (Texts{" 200", " 2370", " 27.9"}));
  EXPECT_EQ(texts({"Label101", "Label92"}), (Texts{" 288.13", " 7.48"}));
  EXPECT_EQ(texts({"Label91", "Label100"}), (Texts{" 10.143", " 11.775"}));
  // These are texts set at load, not computed: for 89 by 2.5 the calculator gives " 6.794" and "
  // 5.333", a last digit higher and with a leading space.
  EXPECT_EQ(texts({"Label168", "Label169", "Label111"}), (Texts{"6.793", "5.332", ".28"}));
  EXPECT_EQ(texts({"Label32", "Label116"}), (Texts{"3.18", "0.4"}));
  EXPECT_EQ(texts({"Label137", "Label157", "Label131"}), (Texts{"--", "--", "--"}));
  EXPECT_EQ(control<QListWidget>("List3").count(), 82);
  EXPECT_EQ(control<QListWidget>("List4").count(), 65);
  // -1 means that no row is selected.
  EXPECT_EQ(control<QListWidget>("List1").currentRow(), -1);
}

TEST_F(SectionWindow, ComputesTheWeldedHInBothForms) {
  openAlone();
  // Return computes without a click on Command1.
  press(Qt::Key_Return);
  EXPECT_EQ(texts({"Label3", "Label4", "Label5", "Label6", "Label7", "Label17", "Label8", "Label9",
                   "Label10", "Label20", "Label35", "Label16"}),
            (Texts{"49.04", "38.49", "7968.14", "1067.17", "531.2", "---", "106.71", "12.74",
                   "4.66", "294.09", "1.38", "---"}));
  type("Text2", "210");
  // In the symmetric form the hidden lower flange box follows the upper one as it is typed.
  EXPECT_EQ(text("Text7"), "210");
  type("Text2", "200");
  expectTidy("section_h_symmetric");

  tab("TabStrip2", 1);
  // The switch fills in the lower flange, 150 by 10, but does not compute: Label17 goes from "---"
  // to 531.2, the modulus of the symmetric section still on show.
  EXPECT_EQ(texts({"Text7", "Text8", "Label17"}), (Texts{"150", "10", "531.2"}));
  EXPECT_TRUE(shown("Picture8"));
  EXPECT_FALSE(shown("Picture1"));
  type("Text2", "220");
  // In the unsymmetric form the two widths are independent, so the lower one stays.
  EXPECT_EQ(text("Text7"), "150");
  type("Text2", "200");
  click("Command1");
  EXPECT_EQ(texts({"Label5", "Label7", "Label17", "Label20", "Label16"}),
            (Texts{"7681.26", "525.08", "499.71", "285.02", "285.02"}));
  expectTidy("section_h_unsymmetric");

  click("Command3");
  // Label17 and Text7 keep their contents through Command3, while the upper boxes and Label5 are
  // emptied.
  EXPECT_EQ(texts({"Text1", "Text2", "Label5", "Label17", "Text7"}),
            (Texts{"", "", "", "499.71", "150"}));
  tab("TabStrip2", 0);
  // Back in the symmetric form Text7 follows Text2 again, which has just been emptied.
  EXPECT_EQ(texts({"Text7", "Label23"}), (Texts{"", "H   h*b*tw*t(mm)"}));
  tryHostileTexts({"Command1"});
}

TEST_F(SectionWindow, ShowsEveryFamilyTidily) {
  openAlone();
  // Index 0, the welded H, is left out because its two forms have their snapshots in the test
  // above.
  const std::pair<int, std::string_view> families[]{{1, "section_c"},
                                                    {2, "section_z"},
                                                    {3, "section_ibeam"},
                                                    {4, "section_channel"},
                                                    {5, "section_angles"},
                                                    {6, "section_circular"},
                                                    {7, "section_rectangular_tube"}};
  for (const auto& [index, snapshot] : families) {
    tab("TabStrip1", index);
    expectTidy(snapshot);
  }
  tab("TabStrip1", 5);
  click("Option2");
  pick("List4", 64);
  expectTidy("section_angles_unequal");
  tab("TabStrip1", 6);
  click("Option4");
  expectTidy("section_circular_bar");
}

TEST_F(SectionWindow, RedrawsTheUnequalAngleForEachPickedRow) {
  openAlone();
  tab("TabStrip1", 5);
  click("Option2");
  // Grabs the sketch alone, so the selection moving in the list cannot make two images differ.
  const auto drawing = [this] { return control("Picture5").grab().toImage(); };
  // Until a pick the sketch has the first row's axes; the 100*80 angles turn them by 32°, not 21°.
  const QImage first = drawing();
  pick("List4", 40);
  EXPECT_NE(drawing(), first);
  pick("List4", 0);
  // An exact match shows that the drawing depends on the picked row and keeps nothing from the row
  // before.
  EXPECT_EQ(drawing(), first);
}

TEST_F(SectionWindow, LinksLightUpUnderTheMouseAndOpenTheirTables) {
  openAlone();
  const auto back = [this](std::string_view name) {
    const QWidget& label = control(name);
    // The mask drops the alpha byte, leaving plain RRGGBB to compare.
    return label.palette().color(label.backgroundRole()).rgb() & 0xFFFFFF;
  };
  auto& link = control("Label118");
  moveMouse(link, link.rect().center());
  EXPECT_EQ(back("Label118"), 0xC0C0C0U);
  // Leaving the link for the frame around it has to restore the ordinary background.
  moveMouse(control("Frame4"), {4, 40});
  EXPECT_EQ(back("Label118"), 0xF0F0F0U);

  click("Label118");
  click("Label117");
  tab("TabStrip1", 6);
  click("Command5");
  // "hide tubes" comes from the change of tab, not from a link: going to the circular family
  // closes the rectangular tube table.
  EXPECT_EQ(views_, (std::vector<std::string>{"hot rolled", "high frequency", "hide tubes",
                                              "round tubes"}));
}

TEST_F(SectionWindow, TabsThroughEachFamilysInputsAsTheyRead) {
  openAlone();
  const std::pair<int, Texts> families[]{{0, {"Text1", "Text2", "Text3", "Text4", "Command1"}},
                                         {1, {"Text12", "Text13", "Text14", "Text15", "List2"}},
                                         {2, {"Text16", "Text17", "Text18", "Text19", "List6"}},
                                         {6, {"Text5", "Text6", "Command5"}},
                                         {7, {"Text9", "Text10", "Text11", "Command1"}}};
  for (const auto& [index, order] : families) {
    tab("TabStrip1", index);
    focus(order.front());
    Texts reached{focused()};
    // The loop ends after as many steps as the list is long, so a wrong tab order fails the
    // comparison instead of running on.
    while (reached.size() < order.size()) {
      press(Qt::Key_Tab);
      reached.push_back(focused());
    }
    EXPECT_EQ(reached, order);
  }
}

TEST_F(SectionWindow, SwitchesButtonsAndViewersWithTheFamily) {
  openAlone();
  tab("TabStrip1", 3);
  // The I-beam has a table and no calculator, so there is nothing to compute or clear.
  EXPECT_FALSE(enabled("Command1"));
  EXPECT_FALSE(enabled("Command3"));
  EXPECT_TRUE(shown("Frame5"));
  EXPECT_FALSE(shown("Frame1"));
  tab("TabStrip1", 7);
  EXPECT_TRUE(enabled("Command1"));
  click("Picture9");
  tab("TabStrip1", 1);
  // Picture9 opens the tube table and leaving the family closes it. Entering tab 7 by itself adds
  // no call.
  EXPECT_EQ(views_, (std::vector<std::string>{"hide tubes", "show tubes", "hide tubes"}));

  // A table row stands in for the calculator until an input is entered.
  pick("List2", 0);
  EXPECT_FALSE(enabled("Command1"));
  EXPECT_EQ(texts({"Label89", "Label101", "Label122"}), (Texts{" 3", " 152.11", " 1.71"}));
  // Focus alone is enough to bring the calculator back; nothing has to be typed.
  focus("Text14");
  EXPECT_TRUE(enabled("Command1"));
  click("Command1");
  // The results are those of 160*60*20*2.5, so the picked row left the input boxes as they were.
  EXPECT_EQ(texts({"Label101", "Label113", "Label122"}), (Texts{" 305.22", " 20.5", " 1.88"}));

  tab("TabStrip1", 2);
  click("Command1");
  EXPECT_EQ(texts({"Label88", "Label91", "Label100"}), (Texts{" 21.941", " 10.148", " 10.313"}));

  tab("TabStrip1", 6);
  type("Text5", "8");
  // The circular family computes while typing, with no button pressed: 8 by 2.5 gives 0.432 cm2.
  EXPECT_EQ(text("Label168"), " .432");
  click("Option4");
  // A solid bar has no wall, so the box is set to 0 and locked; going back to the tube restores
  // 2.5.
  EXPECT_EQ(texts({"Text6", "Label163"}), (Texts{"0", "   ---："}));
  EXPECT_FALSE(enabled("Text6"));
  click("Option3");
  EXPECT_EQ(text("Text6"), "2.5");

  tab("TabStrip1", 5);
  pick("List3", 16);
  // Row 16 of the table: 2.97 cm2, and 2.97·0.785 = 2.33 kg/m.
  EXPECT_EQ(texts({"Label130", "Label131"}), (Texts{"2.97", "2.33"}));
  click("Option2");
  // The equal angle's area stays in its label, while Label157 shows "--" because no unequal angle
  // has been picked yet.
  EXPECT_EQ(texts({"Label130", "Label157", "Label36(94)"}), (Texts{"2.97", "--", "重心距 zx："}));

  tab("TabStrip1", 7);
  type("Text9", "10");
  type("Text10", "0");
  click("Command1");
  // A side of zero leaves a modulus with nothing to divide by, hence "--" and not 0.
  EXPECT_EQ(texts({"Label27", "Label31"}), (Texts{"0", "--"}));
}

TEST_F(SectionWindow, HandsBackAWeldedHComputedFromTheBoxesOnShow) {
  request(PickFamily::WeldedH);
  EXPECT_EQ(text("Label106"), "正被单跨梁程序调用“H型钢” 仅能调整选定的类型");
  EXPECT_TRUE(shown("Label106"));
  // The caller asked for one family, so the user cannot leave it.
  EXPECT_FALSE(enabled("TabStrip1"));
  EXPECT_TRUE(enabled("Command1"));
  expectTidy("section_called");
  type("Text1", "400");
  // Escape hands over without Command1 having been pressed, so the section must be computed from
  // the boxes at that moment, including the 400 just typed.
  press(Qt::Key_Escape);
  ASSERT_EQ(received_.size(), 1U);
  const PickedSection& section = received_[0];
  EXPECT_EQ(section.caption, "H型钢：400*200*6*8");
  EXPECT_EQ(section.tag, "对称H型钢");
  EXPECT_EQ(section.sketch, SectionSketch::SymmetricH);
  EXPECT_EQ(section.ix, "15125.98");  // (200·400³ - 194·384³) / 12 / 10000
  EXPECT_EQ((Texts{section.webThickness, section.flangeThickness}), (Texts{"6", "8"}));
  EXPECT_EQ(existingWindow<Section_Main>(), nullptr);

  request(PickFamily::WeldedH);
  tab("TabStrip2", 1);
  click("Command2");
  ASSERT_EQ(received_.size(), 2U);
  EXPECT_EQ(received_[1].wx, "499.71");
  // The height is 300 again: the second request starts from the defaults, not from the 400 typed
  // before.
  EXPECT_EQ(received_[1].caption, "H型钢：300*200*(150)*6*8*(10)");
}

TEST_F(SectionWindow, HandsBackTubesAndRolledSections) {
  request(PickFamily::RectangularTube);
  EXPECT_TRUE(shown("Frame19"));
  EXPECT_EQ(views_, (std::vector<std::string>{"hide tubes"}));
  type("Text9", "100");
  type("Text10", "100");
  click("Command2");
  ASSERT_EQ(received_.size(), 1U);
  // Both boxes read "100", which is what makes the tube a square one.
  EXPECT_EQ(received_[0].tag, "等边矩形管");
  EXPECT_EQ(received_[0].caption, "矩形管：□100*100*6");
  EXPECT_EQ(received_[0].webThickness, "6");

  // Called mode leaves the buttons of a rolled section as the load set them.
  request(PickFamily::IBeam);
  EXPECT_TRUE(enabled("Command1"));
  EXPECT_TRUE(enabled("Command3"));
  click("Command2");
  // Nothing was picked, so the I20a whose values the window shows at load is handed over.
  EXPECT_EQ(received_.at(1).caption, "工字钢：I20a");
  EXPECT_EQ(received_.at(1).ix, " 2370");

  request(PickFamily::Channel);
  pick("List5", 16);
  // A new request while the pick is pending switches the family.
  request(PickFamily::IBeam);
  EXPECT_TRUE(shown("Frame5"));
  EXPECT_FALSE(shown("Frame18"));
  click("Command2");
  // The channel picked before the switch is dropped: what arrives belongs to the last request.
  EXPECT_EQ(received_.at(2).tag, "工字钢");
}

TEST_F(SectionWindow, CalledModeEnablesTheCalculatorOfAComputedFamilyAlone) {
  openAlone();
  tab("TabStrip1", 3);
  request(PickFamily::Channel);
  // The request takes over the window already open, and Command1 stays disabled as the I-beam tab
  // left it. In a fresh window it would be enabled.
  EXPECT_FALSE(enabled("Command1"));
  request(PickFamily::RectangularTube);
  EXPECT_TRUE(enabled("Command1"));
  // The request for a computed family turns on Command1 but leaves Command3 as it was.
  EXPECT_FALSE(enabled("Command3"));
  click("Command1");
  EXPECT_EQ(text("Label32"), "3.19");  // the calculator's iy, over the load's "3.18"
}

TEST_F(SectionWindow, ReleaseClosesOnlyAWindowInCalledMode) {
  // With no window open, a release must do nothing and must not create one.
  sectionPick().release();
  EXPECT_EQ(existingWindow<Section_Main>(), nullptr);
  openAlone();
  sectionPick().release();
  // A window the user opened is not the caller's to close.
  EXPECT_NE(existingWindow<Section_Main>(), nullptr);
  // The same window now enters called mode, so the release that follows does close it.
  request(PickFamily::Channel);
  sectionPick().release();
  EXPECT_EQ(existingWindow<Section_Main>(), nullptr);
  EXPECT_TRUE(received_.empty());

  // Closed by its frame, the window hands nothing back.
  request(PickFamily::WeldedH);
  window().close();
  EXPECT_TRUE(received_.empty());
}

}  // namespace
}  // namespace kit::sections
