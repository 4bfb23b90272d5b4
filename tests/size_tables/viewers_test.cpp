/*
 * Opens the size table viewers through their handlers, then presses buttons and keys and reads
 * back pictures, captions and window state. expectPaging holds the whole page-turning sequence for
 * the two viewers with three pages; the other tests mostly loop over a table of cases. A viewer
 * must be shown and passed to use before its controls are looked up by name, and again after it
 * has closed, because the lookups go to the window in use.
 */
#include "size_tables/viewers.h"

#include <QApplication>

#include <array>

#include "size_tables/views.h"
#include "support/window_test.h"

namespace kit::size_tables {
namespace {

using Pages = std::array<std::string, 3>;

class SizeTables : public WindowTest {
 protected:
  // The page on show, and whether "<<上一页" and "下一页>>" can be pressed.
  struct Paging {
    std::string page;
    bool previous;
    bool next;
    bool operator==(const Paging&) const = default;
  };

  [[nodiscard]] Paging paging(std::string_view display) const {
    return {pictureIn(display), control("Command2").isEnabled(), control("Command1").isEnabled()};
  }

  // Shows the viewer as the section property window does, and looks names up in it.
  template <typename W>
  W* show(const Handler& view) {
    // A viewer that did not open comes back as null without changing the window in use, so the
    // caller has to check the result before it reaches for controls.
    view();
    W* viewer = existingWindow<W>();
    if (viewer != nullptr) use(*viewer);
    return viewer;
  }

  template <typename W>
  void expectPaging(const Handler& view, std::string_view display, const Pages& pages) {
    // Command1 goes forward and Command2 back, each disabled at its own end of the run. ASSERT_NE
    // leaves only this function on failure, so the calling test goes on.
    const Paging first{pages[0], false, true};
    ASSERT_NE(show<W>(view), nullptr);
    EXPECT_EQ(paging(display), first);
    click("Command1");
    EXPECT_EQ(paging(display), (Paging{pages[1], true, true}));
    click("Command1");
    EXPECT_EQ(paging(display), (Paging{pages[2], true, false}));
    click("Command2");
    EXPECT_EQ(paging(display), (Paging{pages[1], true, true}));
    click("Command2");
    EXPECT_EQ(paging(display), first);

    // Showing an open viewer keeps its page; closing it, by its button or its frame, does not.
    click("Command1");
    show<W>(view);
    EXPECT_EQ(pictureIn(display), pages[1]);
    click("Command3");
    EXPECT_EQ(existingWindow<W>(), nullptr);
    ASSERT_NE(show<W>(view), nullptr);
    EXPECT_EQ(paging(display), first);
    // Two clicks leave the viewer on page three, so a page remembered across the close would show
    // up as a wrong start.
    click("Command1");
    click("Command1");
    window().close();
    EXPECT_EQ(existingWindow<W>(), nullptr);
    show<W>(view);
    EXPECT_EQ(paging(display), first);
  }

  const sections::SizeTableViews views_ = views();
};

TEST_F(SizeTables, RoundTubesTurnThroughThreePages) {
  expectPaging<Section_Tabel2>(
      views_.showRoundTubes, "Image1",
      {"圆钢管通用规格表 第1页", "圆钢管通用规格表 第2页", "圆钢管通用规格表 第3页"});
}

TEST_F(SizeTables, HotRolledSectionsTurnThroughThreePages) {
  expectPaging<Section_HotRolledH>(
      views_.showHotRolledH, "Picture1",
      {"热轧H型钢规格 第1页", "热轧H型钢规格 第2页", "剖分T型钢规格 第3页"});
}

// Enter presses the default button, or the button that has the focus; Esc the cancel button.
TEST_F(SizeTables, EnterAndEscCloseThroughTheExitButton) {
  struct Case {
    Handler view;
    std::string_view name;
    bool enterCloses;
    bool escCloses;
  };
  for (const auto& [view, name, enterCloses, escCloses] : {
           Case{views_.showRectangularTubes, "Section_Tabel", true, true},
           Case{views_.showHighFrequencyH, "Section_Tabel3", true, false},
           Case{views_.showRoundTubes, "Section_Tabel2", true, true},
           Case{views_.showHotRolledH, "Section_HotRolledH", false, false},
       }) {
    for (const auto& [key, closes] :
         {std::pair{Qt::Key_Escape, escCloses}, std::pair{Qt::Key_Return, enterCloses}}) {
      // Shown afresh for each key, as the key before may have closed it; a viewer that stayed open
      // is closed at the end of the pass, so that it cannot answer for the next one.
      view();
      use(*shownWindow(name));
      window().setFocus();  // on no button
      press(key);
      EXPECT_EQ(shownWindow(name) == nullptr, closes) << name << " " << key;
      if (QWidget* open = shownWindow(name)) open->close();
    }
  }
}

TEST_F(SizeTables, EnterPressesThePageButtonThatHasTheFocus) {
  for (const auto& [view, name, display] :
       {std::tuple{views_.showRoundTubes, "Section_Tabel2", "Image1"},
        std::tuple{views_.showHotRolledH, "Section_HotRolledH", "Picture1"}}) {
    view();
    use(*shownWindow(name));
    focus("Command1");
    press(Qt::Key_Return);
    EXPECT_THAT(pictureIn(display), testing::EndsWith("第2页"));
    // Works only from page two: on page one Command2 is disabled, and Qt gives a disabled widget
    // no focus.
    focus("Command2");
    press(Qt::Key_Return);
    EXPECT_THAT(pictureIn(display), testing::EndsWith("第1页"));
    // Section_Tabel2 closes on Enter when no button has the focus, so a viewer still open shows
    // that the focused button took the key.
    EXPECT_NE(shownWindow(name), nullptr);
  }
}

TEST_F(SizeTables, RectangularTubesHideAndComeBackUnchanged) {
  views_.hideRectangularTubes();
  EXPECT_EQ(existingWindow<Section_Tabel>(), nullptr);  // hiding creates nothing

  Section_Tabel* viewer = show<Section_Tabel>(views_.showRectangularTubes);
  ASSERT_NE(viewer, nullptr);
  views_.hideRectangularTubes();
  EXPECT_FALSE(viewer->isVisible());
  // Hiding keeps the object alive, unlike the closing seen in expectPaging, so the next show must
  // return this same pointer.
  EXPECT_EQ(existingWindow<Section_Tabel>(), viewer);
  EXPECT_EQ(show<Section_Tabel>(views_.showRectangularTubes), viewer);
  EXPECT_TRUE(viewer->isVisible());
}

TEST_F(SizeTables, ViewersCarryTheirCaptionsAndButtons) {
  struct Case {
    Handler view;
    std::string_view name;
    std::string_view caption;
    // Command1 in the viewers with one page, Command3 in those with three, where Command1 turns
    // the page.
    std::string_view exit;
    std::string_view exitCaption;
  };
  for (const auto& [view, name, caption, exit, exitCaption] : {
           Case{views_.showRectangularTubes, "Section_Tabel", "矩形管规格表", "Command1",
                "退  出 &E"},
           Case{views_.showHighFrequencyH, "Section_Tabel3", "高频H型钢规格表", "Command1",
                "退  出 &E"},
           Case{views_.showRoundTubes, "Section_Tabel2", "圆钢管通用规格表", "Command3",
                "退   出 &E"},
           Case{views_.showHotRolledH, "Section_HotRolledH", "热轧H型钢和剖分T型钢规格", "Command3",
                "退 出 &E"},
       }) {
    view();
    use(*shownWindow(name));
    EXPECT_EQ(window().windowTitle().toStdString(), caption);
    EXPECT_FALSE(window().windowIcon().isNull()) << name;
    EXPECT_EQ(text(exit), exitCaption);
  }
  // The loop closes nothing, so the viewers are still open and can be taken up again by name.
  use(*shownWindow("Section_Tabel"));
  EXPECT_EQ(control("Command1").toolTip().toStdString(), "退出");
  use(*shownWindow("Section_Tabel2"));
  EXPECT_EQ(texts({"Label1", "Label2", "Label3"}),
            (Texts{"注：钢管的通常长度：热轧钢管为3-12.5M；", "焊接钢管：当30mm≤D≤70mm时为3-10M；",
                   "当D＞70mm时为4-10M。"}));
  // The three labels form one note, read from left to right.
  EXPECT_LT(control("Label1").x(), control("Label2").x());
  EXPECT_LT(control("Label2").x(), control("Label3").x());
}

// A page is shown at its own size, never shrunk to fit; the window grows round it.
TEST_F(SizeTables, EveryPageIsShownWholeAndTidy) {
  struct Case {
    Handler view;
    std::string_view name;
    std::string_view display;
    std::string snapshot;
    int pages;
  };
  for (const auto& [view, name, display, snapshot, pages] : {
           Case{views_.showRectangularTubes, "Section_Tabel", "Picture1", "rectangular_tubes", 1},
           Case{views_.showHighFrequencyH, "Section_Tabel3", "Image1", "high_frequency_h", 1},
           Case{views_.showRoundTubes, "Section_Tabel2", "Image1", "round_tubes_", 3},
           Case{views_.showHotRolledH, "Section_HotRolledH", "Picture1", "hot_rolled_", 3},
       }) {
    view();
    use(*shownWindow(name));
    for (int page = 1; page <= pages; ++page) {
      const auto& box = control<PictureBox>(display);
      EXPECT_EQ(box.size(), box.sizeHint()) << pictureIn(display);
      // A single page uses the name as it stands; the others add the page number, as in
      // round_tubes_2.
      expectTidy(pages == 1 ? snapshot : snapshot + std::to_string(page));
      // Must stop before the last page: in the viewers with one page Command1 is the exit button
      // and would close the window.
      if (page < pages) click("Command1");
    }
  }
}

}  // namespace
}  // namespace kit::size_tables
