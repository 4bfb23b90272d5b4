// Every window of the kit in each of its forms takes the hostile texts in each input, and each
// record reader takes damaged and foreign records.
#include <QApplication>
#include <QLocale>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "anchor/ui/window.h"
#include "beam/ui/window.h"
#include "builtup_h/ui/window.h"
#include "checks/message.h"
#include "fastener/ui/window.h"
#include "foundation/ui/window.h"
#include "interpolation/ui/one_way_window.h"
#include "interpolation/ui/two_way_window.h"
#include "joint/ui/window.h"
#include "numbers/number_text.h"
#include "sections/ui/window.h"
#include "singlebeam/calc/catalogue.h"
#include "singlebeam/calc/check.h"
#include "singlebeam/calc/report.h"
#include "singlebeam/opening_inputs.h"
#include "singlebeam/ui/window.h"
#include "support/window_test.h"

namespace kit {
namespace {

// Turns a window type into a plain function, so that windows of different types can stand in one
// table.
template <typename W>
QWidget& shows() {
  return showWindow<W>();
}

using Opener = QWidget& (*)();

// One action of a user, kept as data so that a form can list its steps and replay them in each
// test. Only the fields that its kind needs are filled.
struct Step {
  enum class Kind { Click, Choose, Type, Tab } kind;
  std::string name;
  std::string text;  // the entry chosen or the text typed
  int tab = 0;
};

Step clickOn(std::string name) { return {Step::Kind::Click, std::move(name), {}}; }
Step chooseIn(std::string name, std::string entry) {
  return {Step::Kind::Choose, std::move(name), std::move(entry)};
}
Step typeIn(std::string name, std::string text) {
  return {Step::Kind::Type, std::move(name), std::move(text)};
}
// Tabs are counted from 0, as Qt does.
Step tabOf(std::string strip, int index) { return {Step::Kind::Tab, std::move(strip), {}, index}; }

// A window brought into one of its forms, and the buttons that then act on its inputs.
struct Form {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  Opener open;
  // Replayed in this order; a later step may rely on what an earlier one brought up.
  std::vector<Step> steps;
  std::vector<std::string_view> buttons;
};

// GoogleTest finds this by its name when it reports a parameter; without it the report would show
// the bytes of the object.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class KitTest : public WindowTest {
 protected:
  void take(const Step& step) {
    switch (step.kind) {
      case Step::Kind::Click: click(step.name); break;
      case Step::Kind::Choose: choose(step.name, step.text); break;
      case Step::Kind::Type: type(step.name, step.text); break;
      case Step::Kind::Tab: {
        auto& tabs = control<QTabBar>(step.name);
        // Clicks the middle of the tab as a mouse would, so the window reacts through its own
        // handler. The pending events are then handled before the next step looks for controls of
        // the new page.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(step.tab).center());
        QApplication::processEvents();
        break;
      }
    }
  }

  void bringUp(const Form& form) {
    use(form.open());
    for (const Step& step : form.steps) take(step);
    // Reading the messages also empties them, so a test sees only what comes after the form is set
    // up.
    std::ignore = messages();
  }
};

// Dimensions in a span of 6 that keep the case's rules.
std::array<double, 3> dimensionsOf(const singlebeam::LoadCase& loadCase) {
  // Tries up to 5 · 5 · 5 = 125 combinations and takes the first that breaks no rule. A dimension
  // that the case does not use is passed as 0 but returned as the size being tried, so callers
  // must look at `uses` before they take it.
  const double sizes[]{1, 1.5, 2, 3, 4};
  for (const double a : sizes) {
    for (const double b : sizes) {
      for (const double c : sizes) {
        if (singlebeam::brokenRules(loadCase, 6, loadCase.uses.a ? a : 0, loadCase.uses.b ? b : 0,
                                    loadCase.uses.c ? c : 0)
                .empty()) {
          return {a, b, c};
        }
      }
    }
  }
  // Reports a case that none of the sizes fit, which may need another size in the list above.
  ADD_FAILURE() << "no dimensions keep the rules of " << loadCase.code;
  return {0, 0, 0};
}

// For each support form and kind of load, the cases that use the most of a, b and c, with and
// without equally spaced loads, whose count comes from L / c.
std::vector<Form> singleBeamForms() {
  using singlebeam::LoadCase;
  // Holds pointers into the catalogue, one for each group, so the catalogue must outlive the map.
  std::map<std::tuple<int, singlebeam::LoadKind, bool>, const LoadCase*> widest;
  const auto uses = [](const LoadCase& c) { return int{c.uses.a} + int{c.uses.b} + int{c.uses.c}; };
  for (const LoadCase& loadCase : singlebeam::catalogue()) {
    const LoadCase*& held = widest[{loadCase.family(), loadCase.kind, loadCase.spaced()}];
    // A new key starts as a null pointer and takes the first case it meets. After that only a
    // larger count replaces it: of cases using 1, 2 and 2 dimensions, the first with 2 stays.
    if (held == nullptr || uses(loadCase) > uses(*held)) held = &loadCase;
  }
  std::vector<Form> forms;
  for (const auto& [group, loadCase] : widest) {
    Form form{"SingleBeam_" + std::to_string(loadCase->family()) + "_" +
                  std::to_string(loadCase->number()),
              &shows<singlebeam::SingleBeam_main>,
              {typeIn("Text1", std::string(loadCase->code))},
              {"Command1"}};
    const auto [a, b, c] = dimensionsOf(*loadCase);
    const std::array<std::pair<bool, std::pair<const char*, double>>, 3> dimensions{
        {{loadCase->uses.a, {"Text3", a}},
         {loadCase->uses.b, {"Text4", b}},
         {loadCase->uses.c, {"Text5", c}}}};
    // The code was typed first and settles the case; then only the boxes that the case uses are
    // filled.
    for (const auto& [used, box] : dimensions) {
      if (used) form.steps.push_back(typeIn(box.first, Num_Text(box.second)));
    }
    forms.push_back(std::move(form));
  }
  // A section given by its own dimensions, with the load case the window opens with.
  forms.push_back({"SingleBeam_custom_section",
                   &shows<singlebeam::SingleBeam_main>,
                   {chooseIn("Combo7", "自定义")},
                   {"Command1"}});
  return forms;
}

// Each way of entering a fastener, with the first standard and size that ask for it.
std::vector<Form> fastenerForms() {
  using namespace fastener;
  const std::pair<std::string_view, ConnectionType> types[]{{"螺栓", ConnectionType::Bolt},
                                                            {"螺母", ConnectionType::Nut},
                                                            {"垫圈", ConnectionType::Washer}};
  std::vector<Form> forms;
  std::vector<InputMode> tried;
  for (const auto& [typeName, type] : types) {
    for (const std::string_view name : Catalogue_List(type)) {
      const FastenerStandard& standard = *Catalogue_Find(name);
      // The modes are remembered across all three types, so a mode met among the bolts is not
      // tried again for nuts or washers.
      if (std::ranges::find(tried, standard.mode) != tried.end()) continue;
      tried.push_back(standard.mode);
      // Type, standard and size are chosen in this order, because the standards are listed by type
      // and the sizes by standard. The standard needs at least one size.
      forms.push_back(
          {"Coravel_mode" + std::to_string(static_cast<int>(standard.mode)),
           &shows<Form1>,
           {chooseIn("Combo1", std::string(typeName)), chooseIn("Combo2", std::string(name)),
            chooseIn("Combo3", std::string(standard.sizes.front().text))},
           {"Command1"}});
    }
  }
  return forms;
}

std::vector<Form> allForms() {
  // A form without steps is the window as it opens. The buttons are those that judge the inputs,
  // two for the anchor window with its two checks.
  std::vector<Form> forms{
      {"Beam", &shows<beam::beam_Form1>, {}, {"Command1"}},
      {"Beam_Q345", &shows<beam::beam_Form1>, {clickOn("Option2")}, {"Command1"}},
      {"Anchor_Q345", &shows<anchor::Anchor_Main>, {clickOn("Option2")}, {"Command1", "Command2"}},
      {"Joint", &shows<joint::Joint_Main>, {}, {"Command2"}},
      {"Joint_splice", &shows<joint::Joint_Main>, {clickOn("Option8")}, {"Command2"}},
      {"Joint_asymmetric_88_Q345",
       &shows<joint::Joint_Main>,
       {clickOn("Option2"), clickOn("Option4"), clickOn("Option6")},
       {"Command2"}},
      {"Footing_sized", &shows<foundation::Foundation_Main>, {clickOn("Option4")}, {"Command1"}},
      {"Footing_sized_direct",
       &shows<foundation::Foundation_Main>,
       {clickOn("Option4"), clickOn("Option1")},
       {"Command1"}},
      {"Section_H_unsymmetric",
       &shows<sections::Section_Main>,
       {tabOf("TabStrip2", 1)},
       {"Command1"}},
      {"Section_round_bar",
       &shows<sections::Section_Main>,
       {tabOf("TabStrip1", 6), clickOn("Option4")},
       {"Command1"}},
      {"TwoWay", &shows<interpolation::Evaluation_Main>, {}, {"Command1"}},
      {"Pelsin", &shows<builtup_h::Pelsin>, {}, {"IDOK"}},
  };
  // The I-beams, channels and angles are picked from lists of sizes and take no typing.
  for (const int family : {1, 2, 6, 7}) {
    // The numbers are positions on the tab strip, counted from 0. Position 6 also appears above,
    // there with another option chosen.
    forms.push_back({"Section_family" + std::to_string(family),
                     &shows<sections::Section_Main>,
                     {tabOf("TabStrip1", family)},
                     {"Command1"}});
  }
  std::ranges::move(singleBeamForms(), std::back_inserter(forms));
  std::ranges::move(fastenerForms(), std::back_inserter(forms));
  return forms;
}

class EveryForm : public KitTest, public testing::WithParamInterface<Form> {};

TEST_P(EveryForm, SurvivesHostileTexts) {
  bringUp(GetParam());
  // From inputs that check, so that each hostile text meets a working check.
  for (const std::string_view button : GetParam().buttons) click(button);
  // The checks may well end in a failed verdict, but not in a refusal. Otherwise the hostile texts
  // below would be refused for a fault that was there before them.
  EXPECT_THAT(messages(), testing::Not(testing::Contains(badInput())));
  tryHostileTexts(GetParam().buttons);
}

// Each form becomes a test of its own, so a failure names the form and one form can be run alone.
INSTANTIATE_TEST_SUITE_P(Kit, EveryForm, testing::ValuesIn(allForms()),
                         [](const testing::TestParamInfo<Form>& form) { return form.param.name; });

// A tool that keeps its design in a record.
struct RecordTool {
  std::string name;
  Opener open;
  // Names of controls: four buttons, then the label that shows where the last report was saved.
  std::string_view save, reopen, check, report, reportPath;
  // Counted from 1: the flags and the entries of fixed lists. The last field names the tool.
  std::vector<int> fixedFields;
};

void PrintTo(const RecordTool& tool, std::ostream* out) { *out << tool.name; }

const std::vector<RecordTool>& recordTools() {
  // Built once and handed out by reference, since the tests also walk the whole list to find the
  // other tools.
  static const std::vector<RecordTool> tools{
      {"Anchor",
       &shows<anchor::Anchor_Main>,
       "Command6",
       "Command7",
       "Command1",
       "Command5",
       "Label34",
       {10, 11}},
      {"Beam",
       &shows<beam::beam_Form1>,
       "Command6",
       "Command7",
       "Command1",
       "Command4",
       "Label54",
       {13, 14}},
      {"Joint",
       &shows<joint::Joint_Main>,
       "Command5",
       "Command6",
       "Command2",
       "Command4",
       "Label37",
       {3, 4, 29, 31, 34}},
      {"SingleBeam",
       &shows<singlebeam::SingleBeam_main>,
       "Command5",
       "Command6",
       "Command1",
       "Command4",
       "Label36",
       {3, 35, 38}},
  };
  return tools;
}

class EveryRecord : public KitTest, public testing::WithParamInterface<RecordTool> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so it can already be read here.
  EveryRecord() { use(GetParam().open()); }

  // Saves the inputs now in the window and returns the file's exact bytes, the starting point for
  // damaged copies.
  std::string goodRecord(std::string_view name) {
    pickFile(path(name));
    click(GetParam().save);
    return fileBytes(name);
  }
};

TEST_P(EveryRecord, RefusesDamagedRecordsWhole) {
  tryDamagedRecords(GetParam().save, GetParam().reopen, GetParam().check);
  const std::string good = goodRecord("good.brk");
  for (const int field : GetParam().fixedFields) {
    // Nothing, letters, a number with a letter behind it and a byte that never occurs in UTF-8.
    // The third catches a reader that takes the leading number and ignores the rest.
    for (const std::string_view text : {"", "abc", " 1.5x", "\xFF"}) {
      EXPECT_FALSE(opensRecord(GetParam().reopen, withField(good, field, text)))
          << "field " << field << " holds " << text;
    }
  }
}

TEST_P(EveryRecord, RefusesTheRecordsOfOtherTools) {
  for (const RecordTool& other : recordTools()) {
    if (other.name == GetParam().name) continue;
    // The same button name means different things in different windows: Command6 saves in Anchor
    // but reopens in Joint. The helpers must therefore be turned to the other window before its
    // record is saved, and back again below.
    use(other.open());
    pickFile(path(other.name + ".brk"));
    click(other.save);
    const std::string foreign = fileBytes(other.name + ".brk");
    ASSERT_TRUE(foreign.ends_with("\x01\x01")) << other.name;
    // The other window is closed before the next round, so that only the tool under test is left
    // to receive the record.
    other.open().close();
    use(GetParam().open());
    EXPECT_FALSE(opensRecord(GetParam().reopen, foreign)) << other.name;
  }
}

// Writing stops at 8 bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    const rlimit full{8, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    // The limit is lifted first and the old handler put back second; the other way round, a write
    // in between could still raise the signal.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  // A copy would restore the limit and the handler a second time, perhaps in the middle of another
  // object's life.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that the program can report. As a member initializer this runs before
  // the constructor's body lowers the limit.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_P(EveryRecord, AFailedWriteLeavesTheOldFileAndSaysSo) {
  const std::string old = goodRecord("design.brk");
  // The report needs a finished check. Its messages are dropped so that those read below come from
  // the failed writes.
  click(GetParam().check);
  std::ignore = messages();
  const std::string report = writeBytes("report.doc", "an older report");
  {
    // The limit covers every file the process writes, so it lasts only for this block and is
    // lifted before anything is compared.
    const FullDisk full;
    // Both files exist by now. The Yes and the file are lined up before the click that needs them,
    // for the record first and then for the report.
    answer(Answer::Yes);
    pickFile(path("design.brk"));
    click(GetParam().save);
    answer(Answer::Yes);
    pickFile(report);
    click(GetParam().report);
  }
  const auto failed = [](const std::string& file) {
    return Message{file + " 保存失败！", Icon::Critical, "错误"};
  };
  // Other messages may stand beside these two, but each failed file must be named.
  EXPECT_THAT(messages(), testing::IsSupersetOf({failed(path("design.brk")), failed(report)}));
  // The old bytes must survive whole, so a save may not cut the old file short before the new one
  // is known to be written.
  EXPECT_EQ(fileBytes("design.brk"), old);
  EXPECT_EQ(fileBytes("report.doc"), "an older report");
  // The label must not name a report that was never written.
  EXPECT_EQ(text(GetParam().reportPath), "");
}

INSTANTIATE_TEST_SUITE_P(Kit, EveryRecord, testing::ValuesIn(recordTools()),
                         [](const testing::TestParamInfo<RecordTool>& tool) {
                           return tool.param.name;
                         });

// The process's C and Qt locales write a decimal comma while it lasts. A missing C locale is
// compiled into the test's folder.
class DecimalComma {
 public:
  explicit DecimalComma(const std::string& folder) {
    // setlocale returns null and changes nothing when the system lacks the locale. It is then
    // compiled into the folder, and LOCPATH tells the C library to look there on the second try.
    if (std::setlocale(LC_ALL, kName) == nullptr) {
      const std::string compile = "localedef -i de_DE -f UTF-8 '" + folder + "/" + kName + "'";
      if (std::system(compile.c_str()) == 0) qputenv("LOCPATH", qt(folder).toLocal8Bit());
      set_ = std::setlocale(LC_ALL, kName) != nullptr;
    }
    // Qt keeps a default locale of its own, which setlocale does not change, so both have to be
    // set.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  ~DecimalComma() {
    // Both go to the C locale, whatever they were before the object was made.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
  }
  DecimalComma(const DecimalComma&) = delete;
  DecimalComma& operator=(const DecimalComma&) = delete;

  [[nodiscard]] bool isSet() const { return set_; }

 private:
  static constexpr const char* kName = "de_DE.UTF-8";
  // Starts as true and is set again only if the first setlocale fails.
  bool set_ = true;
};

TEST_F(KitTest, NumbersReadAndPrintAlikeUnderADecimalComma) {
  const DecimalComma comma(path(""));
  // The locale object stands above this line, so its destructor resets both locales on a skip too.
  if (!comma.isSet()) GTEST_SKIP() << "no German locale can be made here";
  // Makes sure that the comma is really in force; with a decimal point the rest would pass without
  // proving anything.
  ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
  EXPECT_EQ(Num_Read("1.5"), 1.5);
  // A comma is not part of a number, so reading stops there and gives 1 and not 1.5.
  EXPECT_EQ(Num_Read("1,5"), 1);
  EXPECT_EQ(Num_Text(1234.5), "1234.5");
  EXPECT_EQ(Num_SignText(-0.25), "-.25");

  use(showWindow<singlebeam::SingleBeam_main>());
  type("Text6", "10");
  // These two boxes follow the typed load at once, before any check.
  EXPECT_EQ(texts({"Text16", "Text8"}), (Texts{"46", "62.4"}));
  type("Text6", "36");
  click("Command1");
  // The load of 93.6 that the record holds below stands at the middle of a span of 6: 93.6 / 2 =
  // 46.8 at each support, and 93.6 · 6 / 4 = 140.4 for the moment.
  EXPECT_EQ(texts({"Label17", "Label18", "Label19", "Label15", "Label20", "Label21", "Label28",
                   "Label29"}),
            (Texts{"46.8", "46.8", "140.4", "208.52", "24.83", "24.83", "14.02", "1/ 428.1"}));
  std::ignore = messages();
  pickFile(path("design.brk"));
  click("Command5");
  const std::string record = fileText("design.brk");
  // The literal is split because a hex escape takes every hex digit that follows, and would
  // swallow the 9 and the 3.
  EXPECT_THAT(record, testing::HasSubstr("\x01"
                                         "93.6\x01"));
  EXPECT_THAT(record, testing::Not(testing::HasSubstr(",")));
  // The span is changed after saving, so the 6 found below can only come from the record.
  type("Text2", "7");
  pickFile(path("design.brk"));
  click("Command6");
  EXPECT_EQ(text("Text2"), "6");
  EXPECT_EQ(messages(), Messages{});
}

// Every load case, with each hostile text in each dimension and load, and in L and c together:
// the count of spaced loads follows from L / c.
TEST(EveryLoadCase, RefusesOrShowsOnlyNumbers) {
  using namespace singlebeam;
  const auto expectOnlyNumbers = [](const Inputs& in) {
    const Outcome outcome = checkBeam(in);
    const auto* check = std::get_if<Check>(&outcome);
    // A refusal is a good answer to a hostile text; only a result that is given must consist of
    // numbers.
    if (check == nullptr) return;
    const ResultTexts r = resultTexts(*check);
    // Number text shows what is not finite as two hyphens; the report's rules are longer runs.
    for (const std::string& text :
         {r.RA, r.RB, r.Mmax, r.sigma, r.tauA, r.tauB, r.fmax, r.ratio, messageOf(*check).text}) {
      EXPECT_THAT(text, testing::Not(testing::ContainsRegex("nan|inf|--"))) << in.L << " " << in.c;
    }
    // Two hyphens count only with some other character on either side, which leaves the longer
    // ruled lines of the report alone.
    EXPECT_THAT(reportText({}, "", *check),
                testing::Not(testing::ContainsRegex("nan|inf|[^-]--[^-]")));
  };
  for (const LoadCase& loadCase : catalogue()) {
    SCOPED_TRACE(loadCase.code);
    const auto [a, b, c] = dimensionsOf(loadCase);
    Inputs in = openingInputs();
    in.code = loadCase.code;
    // A dimension that the case does not use stays empty, as its box would be.
    in.a = loadCase.uses.a ? Num_Text(a) : "";
    in.b = loadCase.uses.b ? Num_Text(b) : "";
    in.c = loadCase.uses.c ? Num_Text(c) : "";
    // A reference into the inputs, so that the pointers below change the load that this kind of
    // case really reads.
    LoadTexts& loads = loadCase.kind == LoadKind::Point    ? in.point
                       : loadCase.kind == LoadKind::Spread ? in.spread
                                                           : in.moment;
    for (std::string* field : {&in.L, &in.a, &in.b, &in.c, &loads.characteristic, &loads.design}) {
      // Each text is put back after its round, so only one input is hostile at a time.
      const std::string before = *field;
      for (const std::string& text : hostileTexts()) {
        *field = text;
        expectOnlyNumbers(in);
      }
      *field = before;
    }
    // Single texts meet a sound partner above; here every pair is tried, since a ratio L / c can
    // go wrong through the two together.
    for (const std::string& L : hostileTexts()) {
      for (const std::string& spacing : hostileTexts()) {
        // A copy, so that the pairs leave the working inputs as they are.
        Inputs spaced = in;
        spaced.L = L;
        spaced.c = spacing;
        expectOnlyNumbers(spaced);
      }
    }
  }
}

}  // namespace
}  // namespace kit
