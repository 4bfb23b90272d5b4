/*
 * Drives the dialog by typing, key presses and clicks, then compares the texts its boxes show. The
 * fixture opens a window for each test; compute enters a section, and properties and member
 * collect the two groups of results in a fixed order. Boxes keep their contents between steps, so
 * later expectations in a test depend on what was typed earlier.
 */
#include "builtup_h/ui/window.h"

#include <QApplication>
#include <QLineEdit>

#include "support/window_test.h"

namespace kit::builtup_h {
namespace {

class PelsinWindow : public WindowTest {
 protected:
  PelsinWindow() { open<Pelsin>(); }

  // H, B1, Tw, T1, and B2 and T2 if they differ.
  void compute(const Texts& plates) {
    // Values fill the boxes in this order and the rest keep what they hold. Four values therefore
    // rely on the dialog copying B1 and T1 into B2 and T2, while a single value changes H alone.
    const Texts boxes{"ID_H", "ID_B1", "ID_Tw", "ID_T1", "ID_B2", "ID_T2"};
    for (std::size_t i = 0; i < plates.size(); ++i) type(boxes[i], plates[i]);
    press(Qt::Key_Return);
  }

  Texts properties() const {
    return texts({"ID_Y0", "ID_A", "ID_M", "ID_IX", "ID_WX", "ID_RX", "ID_IY", "ID_WY", "ID_RY",
                  "ID_Aw", "ID_S", "ID_S1", "ID_S2", "ID_Wx1", "ID_Wx2"});
  }
  Texts member() const {
    return texts({"ID_G", "ID_L", "ID_A3", "ID_A4", "ID_Gw", "ID_Gu", "ID_Gd", "ID_Gt"});
  }

  const Texts kEven{"400", "200", "8", "12"};
  const Texts kUneven{"600", "250", "10", "14", "300", "16"};
};

TEST_F(PelsinWindow, ShowsPropertiesAndKeepsThemOnARefusal) {
  compute(kEven);
  EXPECT_EQ(properties(), (Texts{"200.00", " 78.08", " 61.29", "21614.87", "1080.74", "16.64",
                                 "1601.60", "160.16", " 4.53", " 30.08", "606.98", "465.60",
                                 "465.60", "1149.73", "1149.73"}));
  EXPECT_EQ(focused(), "ID_G");
  // The eight member boxes stay empty until a weight or length is typed.
  EXPECT_EQ(member(), Texts(8));

  compute(kUneven);
  // Only H is blanked, and the results expected below are still those of kUneven.
  compute({""});
  EXPECT_EQ(messages(), (Messages{{"截面参数不能为负数和零", Icon::Critical, "错误"}}));
  EXPECT_EQ(properties(), (Texts{"273.54", "140.00", "109.90", "85443.17", "2617.29", "24.70",
                                 "5427.67", "361.84", " 6.23", " 57.00", "1606.25", "1118.10",
                                 "1274.61", "2734.56", "3317.63"}));
}

TEST_F(PelsinWindow, TabbingRoundKeepsTheBottomFlangeButEditingTheTopCopiesIt) {
  EXPECT_EQ(focused(), "ID_H");
  compute(kUneven);
  for (const char* next : {"ID_L", "IDOK", "IDM_ABOUT", "IDM_EXIT", "ID_H", "ID_B1", "ID_Tw",
                           "ID_T1", "ID_B2", "ID_T2", "ID_G"}) {
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), next);
  }
  EXPECT_EQ(texts({"ID_B2", "ID_T2"}), (Texts{"300", "16"}));
  // The copy in B2 is cut to eleven characters, and T2 stays at 16 because only the width was
  // edited.
  type("ID_B1", "1234.5678901");
  EXPECT_EQ(texts({"ID_B2", "ID_T2"}), (Texts{"1234.567890", "16"}));
}

TEST_F(PelsinWindow, LengthAndWeightFollowEachOther) {
  compute(kEven);
  type("ID_G", "1");
  EXPECT_EQ(texts({"ID_G", "ID_L", "ID_A3", "ID_Gt"}),
            (Texts{"1", " 16.315", " 22.580", "  0.615"}));
  focus("ID_L");
  // Merely entering the length box must not derive the weight again, which would turn the typed
  // \"1\" into \"  1.000\".
  EXPECT_EQ(text("ID_G"), "1");
  type("ID_L", "10");
  // The areas agree with the weight as displayed: 0.613 t at 61.2928 kg/m is 10.0012 m, and times
  // 1.584 m² per metre that gives 15.842, where exactly 10 m would give 15.840.
  EXPECT_EQ(texts({"ID_G", "ID_L", "ID_A3", "ID_A4"}),
            (Texts{"  0.613", "10", " 13.842", " 15.842"}));

  // The typed length outlives a change of section, and the weight follows it: 10 m × 109.9 kg/m =
  // 1.099 t.
  compute(kUneven);
  EXPECT_EQ(member(), (Texts{"  1.099", "10", " 20.300", " 22.800", "  0.447", "  0.275", "  0.377",
                             "  0.652"}));
  expectTidy("pelsin");
}

// Every output keeps the dialog's 10-point font, 13 pixels, however long its number.
TEST_F(PelsinWindow, HugeResultsShowInFullAndInfiniteOnesAsHyphens) {
  const auto expectDialogFont = [this] {
    for (const auto* box : window().findChildren<QLineEdit*>()) {
      EXPECT_EQ(box->fontInfo().pixelSize(), 13) << box->objectName().toStdString();
    }
  };
  type("ID_L", "10");
  compute({"4000", "2000", "80", "120"});
  EXPECT_EQ(text("ID_IX"), "216148650.67");
  expectDialogFont();
  // 11 characters is what an output box is sized for; the tooltip shows a longer number whole.
  EXPECT_EQ(tipOf(control("ID_IX")), "216148650.67");
  // Exactly eleven characters, so it fits and needs no tooltip.
  EXPECT_EQ(text("ID_IY"), "16016042.67");
  EXPECT_EQ(tipOf(control("ID_IY")), "");
  expectTidy("pelsin_huge");

  // 1e999 overflows a double to infinity. Derived boxes show hyphens, but the typed length must
  // stay, since the weight is worked out from it again once the section is finite.
  compute({"1e999"});
  EXPECT_EQ(texts({"ID_IX", "ID_G", "ID_L", "ID_Gu"}), (Texts{"--", "--", "10", "--"}));
  focus("ID_H");
  compute(kEven);
  EXPECT_EQ(text("ID_G"), "  0.613");
}

TEST_F(PelsinWindow, EscapeClosesOnlyTheAboutDialog) {
  QWidget& dialog = window();
  // The about dialog is opened afresh for each key, and the helpers are then pointed back at the
  // main window before the next click.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    click("IDM_ABOUT");
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    use(*QApplication::activeModalWidget());
    expectTidy("pelsin_about");
    press(key);
    EXPECT_EQ(shownWindow("AboutDlg"), nullptr);
    use(dialog);
  }
  press(Qt::Key_Escape);
  EXPECT_NE(shownWindow("Pelsin"), nullptr);
  click("IDM_EXIT");
  EXPECT_EQ(shownWindow("Pelsin"), nullptr);
}

TEST_F(PelsinWindow, SurvivesHostileTexts) {
  // A section and a length come first so that both groups of results are filled when the texts are
  // tried.
  compute(kUneven);
  type("ID_L", "10");
  tryHostileTexts({"IDOK"});
}

}  // namespace
}  // namespace kit::builtup_h
