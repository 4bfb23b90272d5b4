/*
 * Drives a small form with simulated clicks and keys and checks what follows: callbacks, messages,
 * focus, drawn pixels and printed pages. The form's callbacks append to one list that takeEvents()
 * empties, and messages() is emptied by reading too, so each check sees only what came since the
 * last. A form opened again without being closed is the same one, so a test that needs a fresh
 * form closes it first. The last tests use no form: they check the code page conversion and the
 * replacing of a file.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QStringConverter>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "documents/formats.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/labels.h"
#include "platform/placement.h"
#include "platform/printing.h"
#include "support/window_test.h"

namespace kit {
namespace {

// Notes each of its events.
struct Form : Window {
  // The controls stand at 400, 800, 1200, 1600 and 2000 from the top. The tests that press Tab
  // need Span between Name and Size in the focus order.
  Form() : Window({"Form", "窗口", 3000, 3000}) {
    int top = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{&name, &span, &size, &go, &leave}) {
      place(*this, *control, {0, top += 400, 1500});
    }
    span.selectAllOnFocus();
    size.setEntries({"M16", "M20"});
    size.onChange([this] { events.emplace_back("change"); });
    size.onChoose([this] { events.emplace_back("choose"); });
    go.onClick([this] { events.emplace_back("go"); });
    leave.onClick([this] { close(); });
    setDefaultButton(go);
    setCancelButton(leave);
  }

  Texts takeEvents() { return std::exchange(events, {}); }

  // Declared before the controls, so it is destroyed after them and a late callback still finds
  // it.
  Texts events;
  TextBox name{"Name", "LL1"};
  TextBox span{"Span", "6.5"};
  ComboBox size{"Size", "M20"};
  Button go{"Go", "计算&C"};
  Button leave{"Leave", "退出&E"};
};

using Platform = WindowTest;

TEST_F(Platform, AWindowExistsOnceAndStartsAfreshAfterClosing) {
  open<Form>().span.setValue("9");
  EXPECT_EQ(open<Form>().span.value(), "9");
  window().close();
  EXPECT_EQ(existingWindow<Form>(), nullptr);
  EXPECT_EQ(open<Form>().span.value(), "6.5");
}

TEST_F(Platform, EnterAndEscapePressTheirButtonsWhileEnabled) {
  Form& form = open<Form>();
  // A text box and a list both pass Return on to the default button, and the list notes no change
  // or choice of its own.
  for (const char* from : {"Span", "Size"}) {
    focus(from);
    press(Qt::Key_Return);
    EXPECT_EQ(form.takeEvents(), Texts{"go"}) << from;
  }
  form.go.setEnabled(false);
  press(Qt::Key_Enter);
  EXPECT_EQ(form.takeEvents(), Texts{});
  press(Qt::Key_Escape);
  EXPECT_EQ(shownWindow("Form"), nullptr);
}

// The first click both gives the focus and sets a caret, which would undo the selection if the box
// did not keep it; the second click only sets the caret.
TEST_F(Platform, SelectAllSurvivesOnlyTheClickThatBringsTheFocus) {
  Form& form = open<Form>();
  click("Span");
  EXPECT_EQ(form.span.selectedText(), "6.5");
  click("Span");
  EXPECT_FALSE(form.span.hasSelectedText());
  focus("Name");
  EXPECT_FALSE(form.name.hasSelectedText());
}

// A number longer than its box: the caret goes to the start, so that the leading digits are the
// ones in view, the whole text stays selected and a typed key replaces it.
TEST_F(Platform, SelectAllOnFocusKeepsTheLeadingDigitsInView) {
  constexpr std::string_view kLong = "12345678901234567890.25";  // 23 digits, wider than 100 px
  const std::array<std::pair<const char*, std::function<void()>>, 3> ways{{
      {"click", [this] { click("Span"); }},
      {"tab", [this] { press(Qt::Key_Tab); }},
      {"backtab", [this] { press(Qt::Key_Backtab); }},
  }};
  for (const auto& [way, giveFocus] : ways) {
    Form& form = open<Form>();
    form.span.setValue(kLong);
    // Each way starts from a neighbour of Span: Backtab steps back from Size, Tab steps forward
    // from Name.
    focus(std::string_view(way) == "backtab" ? "Size" : "Name");
    form.span.setCursorPosition(static_cast<int>(kLong.size()));  // as if it were left at the end
    giveFocus();
    ASSERT_EQ(focused(), "Span") << way;
    EXPECT_EQ(form.span.cursorPosition(), 0) << way;
    EXPECT_EQ(form.span.selectedText().toStdString(), kLong) << way;
    const QRect caret = form.span.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Position 0 alone would not prove that the text has scrolled back, so the drawn caret must
    // lie in the left quarter too.
    EXPECT_LT(caret.left(), form.span.width() / 4) << way;
    QTest::keyClick(&form.span, Qt::Key_7);
    EXPECT_EQ(form.span.value(), "7") << way;
    form.close();
  }
}

TEST_F(Platform, ABoxThatHasTheFocusAtOpeningIsSelected) {
  // The focus is set before the window is shown, so the selection must come from opening alone,
  // with no click or Tab.
  theWindow<Form>().span.setFocus();
  EXPECT_EQ(open<Form>().span.selectedText(), "6.5");
}

TEST_F(Platform, OptionsInANestedFrameAreAGroupOfTheirOwn) {
  Form& form = theWindow<Form>();
  const auto& outer = add<OptionButton>(form, {0, 0}, "Outer", "甲", true);
  auto& frame = add<Frame>(form, {1500, 0, 1500, 1500}, "");
  const auto& first = add<OptionButton>(frame, {100, 300}, "First", "乙");
  const auto& second = add<OptionButton>(frame, {100, 600}, "Second", "丙", true);
  open<Form>();
  click("Outer");
  press(Qt::Key_Tab);
  // Tab enters the frame at its checked option, not at its first one. Were all three options one
  // group, clicking First would also clear Outer.
  EXPECT_EQ(focused(), "Second");
  click("First");
  EXPECT_TRUE(outer.isChecked() && first.isChecked() && !second.isChecked());
}

TEST_F(Platform, AMessageOnLeavingABoxComesOnceAndNotForOtherWindows) {
  Form& form = open<Form>();
  form.span.onLeave([&form] { showMessage(form, notice("left")); });
  focus("Span");
  // Showing a message takes the focus from Span for a while, which must not count as leaving the
  // box. A message given only its text gets the title and icon expected below.
  showMessage(form, {"untitled"});
  EXPECT_EQ(messages(), (Messages{{"untitled", Icon::None, "Brakon"}}));
  press(Qt::Key_Tab);
  EXPECT_EQ(messages(), Messages{notice("left")});
  focus("Span");
  form.close();
  // Runs whatever is still queued, so that a message put off until after the closing would be
  // caught here.
  QApplication::processEvents();
  EXPECT_EQ(messages(), Messages{});
}

TEST_F(Platform, AMessageOnLeavingABoxAnswersTheClickThatLeftIt) {
  Form& form = open<Form>();
  form.span.onLeave([&form] {
    if (form.span.value().empty()) showMessage(form, notice("left"));
  });
  const auto clickGo = [this](bool quickly) {
    focus("Span");
    auto& go = control<QPushButton>("Go");
    const QPoint at{8, go.height() / 2};
    // A quick click ends before the event loop runs; a slow one lets the loop run, and the message
    // come up, while the button is still down.
    if (quickly) {
      QTest::mouseClick(&go, Qt::LeftButton, {}, at);
    } else {
      QTest::mousePress(&go, Qt::LeftButton, {}, at);
      QApplication::processEvents();
      QTest::mouseRelease(&go, Qt::LeftButton, {}, at);
    }
    QApplication::processEvents();
    // A button whose release was swallowed by the message would stay drawn as pressed.
    return !go.isDown();
  };
  for (const bool quickly : {true, false}) {
    form.span.setValue("");
    EXPECT_TRUE(clickGo(quickly));
    // The message uses up the click: Go notes nothing. With "6" in the box no message comes and
    // the same click reaches Go.
    EXPECT_EQ(messages(), Messages{notice("left")}) << quickly;
    EXPECT_EQ(form.takeEvents(), Texts{}) << quickly;

    form.span.setValue("6");
    EXPECT_TRUE(clickGo(quickly));
    EXPECT_EQ(form.takeEvents(), Texts{"go"}) << quickly;
  }
}

TEST_F(Platform, AMessageOnLeavingABoxAnswersTheAccessKeyThatLeftIt) {
  Form& form = open<Form>();
  form.span.onLeave([&form] {
    if (form.span.value().empty()) showMessage(form, notice("left"));
  });
  const auto pressAltC = [this, &form] {
    focus("Span");
    // The C comes from "计算&C", the text of Go.
    QTest::keyClick(&form.span, Qt::Key_C, Qt::AltModifier);
    QTest::qWait(300);  // the key clicks its button from a timer
  };
  form.span.setValue("");
  pressAltC();
  EXPECT_EQ(messages(), Messages{notice("left")});
  EXPECT_EQ(form.takeEvents(), Texts{});

  form.span.setValue("6");
  pressAltC();
  EXPECT_EQ(messages(), Messages{});
  EXPECT_EQ(form.takeEvents(), Texts{"go"});
}

TEST_F(Platform, OnlyChoosingAnEntryCountsAsAChoice) {
  Form& form = open<Form>();
  focus("Size");
  type("Size", "M16");
  press(Qt::Key_Tab);
  form.size.setValue("M99");
  form.size.setValue("M99");
  // Typing M16 and setting M99 twice give two changes in all, since the second M99 alters nothing,
  // and no choice.
  EXPECT_EQ(form.takeEvents(), (Texts{"change", "change"}));
  choose("Size", "M16");
  EXPECT_EQ(std::ranges::count(form.takeEvents(), "choose"), 1);
  choose("Size", "M16");
  // Choosing the entry already shown is still a choice, though the text does not change.
  EXPECT_EQ(form.takeEvents(), Texts{"choose"});

  form.size.setLocked(true);
  QTest::keyClick(&form.size, Qt::Key_Down);
  EXPECT_EQ(form.size.value(), "M16");
}

TEST_F(Platform, QtsOwnButtonsAreInChinese) {
  const QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Yes);
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("是"));
}

TEST_F(Platform, BlanksLineUpWithChineseAndIndentWrappedLines) {
  // Three full-width characters and the M take 3 x 2 + 1 = 7 blanks.
  EXPECT_EQ(Label("", "弯矩M：").sizeHint(), Label("", "       ").sizeHint());
  const Paragraph clause("", "1 端板连接     设计，应按。");
  // A line holds 11 blanks' width. The first takes 2 + 4 x 2 + 1 = 11, so one of the five blanks
  // ends it and four begin the next, which at 4 + 3 x 2 = 10 has no room for another character.
  EXPECT_EQ(clause.lines(66), (QStringList{"1 端板连接 ", "    设计，", "应按。"}));
  Paragraph note("", "1 端板连接设计，应按。");
  note.setWrapIndent(4);
  EXPECT_EQ(note.lines(66), (QStringList{"1 端板连接", "    设计，", "    应按。"}));
}

// Rows that hold dark ink: the height of the letters drawn.
int inkRows(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // One dark pixel settles a row, and the break keeps it from being counted twice.
      if (qGray(image.pixel(x, y)) < 96) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// A value of 11 characters fits a value label as placed. A longer text is drawn in the label's own
// font, with an ellipsis, and the tooltip shows it whole; so does a caption's.
TEST_F(Platform, ALabelShowsItsWholeTextOrElseItsTooltipDoes) {
  Form& form = open<Form>();
  auto& value = add<ValueLabel>(form, {0, 2400, 0, 255}, "Value");
  auto& caption = add<Label>(form, {0, 2700, 900, 255}, "Caption");
  caption.setToolTip("单个质量");
  // A widget added to a window that is already shown stays hidden until it is shown itself.
  value.show();
  caption.show();

  value.setValue("-1.2345E+16");
  EXPECT_FALSE(value.isCut());
  EXPECT_EQ(tipOf(value), "");
  const int letters = inkRows(value);
  // Guards the comparison below, which two blank pictures would also pass.
  ASSERT_GT(letters, 6);

  constexpr std::string_view kLong = "3.92951234567831E+15";
  value.setValue(kLong);
  EXPECT_TRUE(value.isCut());
  EXPECT_EQ(tipOf(value), kLong);
  EXPECT_EQ(inkRows(value), letters) << "set smaller";

  caption.setValue("单个质量为：0.2175千克");
  EXPECT_TRUE(caption.isCut());
  // The cut text goes above the caption's own tooltip, which stands alone again once the text
  // fits.
  EXPECT_EQ(tipOf(caption), "单个质量为：0.2175千克\n单个质量");
  caption.setValue("0.2175");
  EXPECT_EQ(tipOf(caption), "单个质量");
}

TEST_F(Platform, PrintsTheWindowAsOnePageWithItsImage) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFileName(qt(path("window.pdf")));
  ASSERT_TRUE(printImage(open<Form>(), printer));
  EXPECT_THAT(fileBytes("window.pdf"), testing::HasSubstr("/Count 1"));
  EXPECT_THAT(fileBytes("window.pdf"), testing::HasSubstr("/Width 600"));

  printer.setOutputFileName(qt(path("no folder/window.pdf")));
  EXPECT_FALSE(printImage(window(), printer));
}

TEST_F(Platform, APrintJobThatThePrintSystemDoesNotTakeIsReported) {
  // No print system answers at this address, so the page is made but no queue can take it.
  qputenv("CUPS_SERVER", path("no print system").c_str());
  printOnQueue(open<Form>(), "Brakon", QPageLayout(QPageSize(QPageSize::A4), {}, {}));
  // The variable belongs to the whole process, so later tests would inherit it.
  qunsetenv("CUPS_SERVER");
  EXPECT_EQ(messages(), (Messages{{"打印失败！", Icon::Critical, "错误"}}));
}

TEST_F(Platform, TextsAreCodePage936WithGb18030ForTheRest) {
  // The euro sign takes the single byte 0x80, so the character U+0080 needs four bytes, the first
  // such code. For U+20000 the bytes count ((5 x 10 + 2) x 126 + 1) x 10 + 6 = 65536 places past
  // U+10000.
  const std::pair<std::string, std::string> cases[] = {
      {"工程1σ", "\xB9\xA4\xB3\xCC\x31\xA6\xD2"},
      {"€個", "\x80\x82\x80"},
      {repeated("\u0080", 99), repeated("\x81\x30\x81\x30", 99)},
      {"\U00020000", "\x95\x32\x82\x36"}};
  for (const auto& [text, bytes] : cases) {
    EXPECT_EQ(toCodePage(text), bytes);
    EXPECT_EQ(fromCodePage(bytes), text);
  }
}

// Qt's GB18030 codec is the judge: bytes are text when they decode to characters that encode to
// the same bytes again. Code page 936 adds the euro sign, 0x80.
TEST_F(Platform, TextInTheCodePageIsWhatDecodesAndEncodesBackTheSame) {
  const auto roundTrips = [](const std::string& bytes) {
    const QString text = QStringDecoder("GB18030").decode(QByteArrayView(bytes));
    return QByteArray(QStringEncoder("GB18030").encode(text)).toStdString() == bytes;
  };
  int disagreements = 0;
  const auto judge = [&](const std::string& bytes) {
    // Every disagreement is counted but only the first ten are printed, as one wrong range could
    // yield thousands.
    if (isCodePageText(bytes) != roundTrips(bytes) && ++disagreements <= 10) {
      ADD_FAILURE() << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
    }
  };
  for (int first = 0; first <= 0xFF; ++first) {
    // 0x80 is left out because the codec does not know it as the euro sign; it is checked by
    // itself at the end.
    if (first != 0x80) judge(std::string(1, static_cast<char>(first)));
    for (int second = 0; second <= 0xFF && first > 0x80; ++second) {
      judge({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  // Four bytes: around the end of the basic plane (84 31 A4 39 is U+FFFF), the start of the planes
  // above it (90 30 81 30 is U+10000), their end (E3 32 9A 35 is U+10FFFF), and the last lead.
  for (const int first : {0x81, 0x84, 0x85, 0x8F, 0x90, 0xE3, 0xE4, 0xFE}) {
    for (int second = 0x30; second <= 0x39; ++second) {
      for (int third = 0; third <= 0xFF; ++third) {
        // The fourth byte runs from 0x30 to 0x39, and the loop tries one value beyond each end.
        for (int fourth = 0x2F; fourth <= 0x3A; ++fourth) {
          judge({static_cast<char>(first), static_cast<char>(second), static_cast<char>(third),
                 static_cast<char>(fourth)});
        }
      }
    }
  }
  EXPECT_EQ(disagreements, 0);
  EXPECT_TRUE(isCodePageText("\x80"));
  EXPECT_TRUE(isCodePageText(toCodePage("工程一 €\U00020000")));
  EXPECT_FALSE(isCodePageText("\xB9\xA4\xB3"));  // the last character cut short
}

TEST_F(Platform, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
  const std::string file = writeBytes("design.brk", "old");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit drops, to 8 bytes; the hard one stays, so that the process may raise the
  // soft one again.
  const rlimit full{8, before.rlim_max};
  // Passing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool written = replaceFile(file, "more than eight bytes");
  // Restored before the checks, so that the test's own output is not held to 8 bytes.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(fileBytes("design.brk"), "old");
}

}  // namespace
}  // namespace kit
