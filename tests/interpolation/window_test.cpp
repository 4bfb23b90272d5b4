/*
 * Drives both interpolation windows through their boxes, buttons and keys, and checks the texts,
 * messages and focus that follow. The two-way tests also follow the state file: a calculation is
 * run, Escape saves and closes, and a reopened window shows what the file gave back. The fixture
 * points that file into the test's own data folder before it opens the window. The one-way tests
 * start from a finished calculation and change single boxes.
 */
#include "support/window_test.h"

#include <QDir>

#include "interpolation/ui/one_way_window.h"
#include "interpolation/ui/two_way_window.h"

namespace kit::interpolation {
namespace {

constexpr std::string_view kStateFile = "data/Brakon/evaluation.txt";
// Ten inputs, then five results, each ended by the byte 1, and one more such byte to close the
// record. The first result is 100 + (200 - 100) * (15 - 10) / (20 - 10) = 150.
constexpr std::string_view kExampleState =
    " 10\1 20\1 15\1 1\1 3\1 2.5\1 100\1 200\1 300\1 400\1 150\1 250\1 300\1 350\1 350\1\1";

class TwoWayWindow : public WindowTest {
 protected:
  TwoWayWindow() {
    // Has to precede open(), because the window reads its state as it opens.
    qputenv("XDG_DATA_HOME", path("data").c_str());
    open<Evaluation_Main>();
  }
  ~TwoWayWindow() override { qputenv("XDG_DATA_HOME", dataHome_); }

  // A shorter list leaves the remaining boxes as they were; more than ten values would run past
  // kBoxes.
  void fill(const Texts& values) {
    for (std::size_t i = 0; i < values.size(); ++i) type(kBoxes[i], values[i]);
  }
  void calculateExample() {
    fill({"10", "20", "15", "1", "3", "2.5", "100", "200", "300", "400"});
    press(Qt::Key_Return);
  }
  // Escape saves the state, whereas closing the window by its frame does not.
  void exitAndReopen() {
    press(Qt::Key_Escape);
    EXPECT_EQ(shownWindow("Evaluation_Main"), nullptr);
    open<Evaluation_Main>();
  }

  // X1i, Xj1, Xji, Xj2, X2i, an order that the label numbers do not follow.
  Texts results() const { return texts({"Label1", "Label2", "Label5", "Label4", "Label3"}); }
  // In the order of the state file.
  Texts everything() const {
    Texts all;
    for (const std::string& box : kBoxes) all.push_back(text(box));
    for (const std::string& result : results()) all.push_back(result);
    return all;
  }

 private:
  // A1, A2, Ai, B1, B2, Bj, X11, X12, X21, X22. Both fill() and everything() rely on this order.
  const Texts kBoxes{"Text1",  "Text2", "Text9", "Text3", "Text6",
                     "Text10", "Text4", "Text5", "Text7", "Text8"};
  // Initialized before the constructor's body runs, so it holds the value from before the change
  // made there.
  const QByteArray dataHome_ = qgetenv("XDG_DATA_HOME");
};

TEST_F(TwoWayWindow, ExitSavesWhatIsShown) {
  EXPECT_EQ(everything(), Texts(15, "0"));
  EXPECT_EQ(control<QLineEdit>("Text1").selectedText(), "0");  // typing replaces it
  calculateExample();
  expectTidy("two_way");
  exitAndReopen();
  EXPECT_EQ(fileBytes(kStateFile), kExampleState);
  exitAndReopen();  // without a new calculation
  EXPECT_EQ(fileBytes(kStateFile), kExampleState);

  type("Text1", "11");
  window().close();  // by its frame
  EXPECT_EQ(fileBytes(kStateFile), kExampleState);

  // The example is loaded again here, so the zeros below show that none of it outlived Command2
  // and the save.
  open<Evaluation_Main>();
  click("Command1");
  click("Command2");
  exitAndReopen();
  EXPECT_EQ(everything(), Texts(15, "0"));
}

TEST_F(TwoWayWindow, EqualBoundsComeBackEqual) {
  // Equal A bounds pass only because X11 = X12 and X21 = X22. Halfway along B the result is -1 +
  // (0.1 + 1) * 0.5 = -0.45.
  fill({"5", "5", "5", "0", "2", "1", "-1", "-1", "0.1", "0.1"});
  click("Command1");
  const Texts shown{"5",   "5",   "5",  "0",     "2",     "1",     "-1", "-1",
                    "0.1", "0.1", "-1", "-0.45", "-0.45", "-0.45", "0.1"};
  EXPECT_EQ(everything(), shown);
  exitAndReopen();
  EXPECT_EQ(everything(), shown);
}

TEST_F(TwoWayWindow, RefusalLeadsToTheFaultyBox) {
  calculateExample();
  const Texts before = results();
  // Ai = 25 and Bj = 4 both lie outside their bounds, but only Ai is reported, as it is judged
  // first.
  fill({"10", "20", "25", "1", "3", "4"});
  click("Command1");
  EXPECT_EQ(focused(), "Text9");
  EXPECT_EQ(control<QLineEdit>("Text9").selectedText(), "25");
  type("Text9", "10");
  click("Command1");
  EXPECT_EQ(focused(), "Text10");
  // Equal A bounds contradict the example's X11 = 100 and X12 = 200. This refusal, like the two
  // before it, leaves the old results standing.
  fill({"10", "10", "10", "1", "3", "2"});
  click("Command1");
  EXPECT_EQ(results(), before);

  // 1E999 is beyond a double, and this refusal does empty the results.
  fill({"10", "1E999"});
  click("Command1");
  EXPECT_EQ(results(), Texts(5));
  EXPECT_EQ(messages(), (Messages{notice("插入的数值 Ai 未介于A1、A2两原值之间"),
                                  notice("插入的数值 Bj 未介于B1、B2两原值之间"),
                                  notice("   输入的数据有误！  "), badInput()}));
}

TEST_F(TwoWayWindow, DamagedStateShowsItsNumbersAndZeros) {
  // Bytes of the file, then the leading texts expected. The row of 998 spaces shows that reading
  // stops after 1000 bytes: "12" is left of 123, and the 4 is lost.
  const std::pair<std::string, Texts> cases[]{
      {" 10\1 20\1 1", {"10", "20", "1"}},
      {"abc\1 1E999\1-.5x\1nan\1\xFF\x81\1 7", {"0", "0", "-0.5", "0", "0", "7"}},
      {std::string("\0 3\1 4", 6), {"0", "4"}},
      {std::string(5000, '\1'), {}},
      {std::string(1 << 21, '9'), {}},
      {std::string(998, ' ') + "123\1 4", {"12"}},
      // Bytes that are no text in the code page damage their field: a byte that begins no
      // character, a character cut short by the field end mark, four bytes that name nothing.
      // A character of two bytes after a number is no damage.
      {" 10\xFF\1 20\xB9\1 30\x84\x31\xA5\x30\1 40\xA1\xA1\1 50", {"0", "0", "0", "40", "50"}},
      // A record of another tool: its names are no numbers.
      {"\xB3\xA7\xB7\xBF\1J2\1 1\1 2.5\1SB\1\1", {"0", "0", "1", "2.5"}},
      // The tail of a longer state that was written over.
      {std::string(kExampleState) + "5\1 99\1\1",
       {"10", "20", "15", "1", "3", "2.5", "100", "200", "300", "400", "150", "250", "300", "350",
        "350"}},
  };
  for (auto [bytes, shown] : cases) {
    window().close();
    writeBytes(kStateFile, bytes);
    open<Evaluation_Main>();
    shown.resize(15, "0");
    EXPECT_EQ(everything(), shown);
    exitAndReopen();
    // Whatever was read, the exit writes a whole record: 15 field ends and the closing mark.
    EXPECT_EQ(std::ranges::count(fileBytes(kStateFile), '\1'), 16);
  }
  EXPECT_EQ(messages(), Messages{});
}

TEST_F(TwoWayWindow, WorksSilentlyWithNowhereToSave) {
  // A plain file in the folder's place leaves the state nowhere to go.
  ASSERT_TRUE(QDir(qt(path("data"))).removeRecursively());
  writeBytes("data", "a file where the folder should be");
  calculateExample();
  exitAndReopen();
  EXPECT_EQ(everything(), Texts(15, "0"));
  EXPECT_EQ(messages(), Messages{});
}

// Results of eleven characters show whole, in the cells' 12-point font.
TEST_F(TwoWayWindow, LongResultsShowWhole) {
  fill({"0", "3", "1", "0", "3", "1", "10000000", "20000000", "3000000", "4000000"});
  press(Qt::Key_Return);
  EXPECT_EQ(text("Label1"), "13333333.33");  // 10000000 + (20000000 - 10000000) / 3, to 2 places
  expectTidy("two_way_long");
  for (const char* name : {"Label1", "Label2", "Label5", "Label4", "Label3"}) {
    const auto& result = control<Label>(name);
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, so the font was not shrunk to
    // fit.
    EXPECT_EQ(result.fontInfo().pixelSize(), 16) << name;
    EXPECT_FALSE(result.isCut()) << name;
  }
}

TEST_F(TwoWayWindow, SurvivesHostileTexts) {
  calculateExample();
  tryHostileTexts({"Command1"});
}

class OneWayWindow : public WindowTest {
 protected:
  // The known points are (3, -1) and (0, 0); at x = 1 the result is -1/3.
  OneWayWindow() {
    open<Insert_Main>();
    for (const auto& [box, value] : {std::pair{"Text1", "3"},
                                     {"Text2", "-1"},
                                     {"Text3", "0"},
                                     {"Text4", "0"},
                                     {"Text5", "1"}}) {
      type(box, value);
    }
    press(Qt::Key_Return);
  }
};

TEST_F(OneWayWindow, ShowsResultAndRefusals) {
  expectTidy("one_way");
  // Both known points now lie at 3, which is refused with the old result left in place.
  type("Text3", "3");
  click("Command1");
  EXPECT_EQ(text("Label3"), "-0.333333333333333");
  // Now x = 1 lies outside 2 to 3, and this refusal empties the result.
  type("Text3", "2");
  click("Command1");
  EXPECT_EQ(text("Label3"), "");
  EXPECT_EQ(messages(), (Messages{{"请输入数据", Icon::Exclamation, "确定"},
                                  {"插入数值未介于两原值之间", Icon::Exclamation, "确定"}}));
}

TEST_F(OneWayWindow, RefreshEmptiesAndEscapeCloses) {
  click("Command3");
  EXPECT_EQ(texts({"Text1", "Text2", "Text3", "Text4", "Text5", "Label3"}), Texts(6));
  press(Qt::Key_Escape);
  EXPECT_EQ(shownWindow("Insert_Main"), nullptr);
}

TEST_F(OneWayWindow, SurvivesHostileTexts) { tryHostileTexts({"Command1"}); }

}  // namespace
}  // namespace kit::interpolation
