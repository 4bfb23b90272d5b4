/*
 * Runs a tool's check on sets of inputs that reach it by three routes: typed with the check button
 * clicked, typed with Return pressed, and opened from a patched record. checkEveryWay drives the
 * routes and calls back after each, while the two expect methods supply what must then hold, a
 * refusal or a verdict. Every round starts from a reopened window, and the opened route needs the
 * record saved at the start, into which withField puts the entries.
 */
#include <array>
#include <filesystem>

#include "checks/message.h"
#include "support/window_test.h"

namespace kit {

// Fields end with the mark \x01, so the start of a field lies just past the mark of the one
// before. In "a\x01b\x01\x01" field 2 starts at 2 and ends at 3, and both marks around it stay.
// The record must have that many fields.
std::string withField(const std::string& record, int field, std::string_view text) {
  std::size_t start = 0;
  for (int i = 1; i < field; ++i) start = record.find('\x01', start) + 1;
  const std::size_t end = record.find('\x01', start);
  return record.substr(0, start) + std::string(text) + record.substr(end);
}

void WindowTest::checkEveryWay(const CheckingTool& tool, const std::vector<Contradiction>& table,
                               const std::function<void()>& expect) {
  // The record of sound inputs is saved from a fresh window, not from what a table before left.
  if (window_ != nullptr) window().close();
  use(tool.open());
  const bool keepsRecords = !tool.save.empty();
  std::string sound;
  if (keepsRecords) {
    pickFile(path("sound.brk"));
    click(tool.save);
    sound = fileText("sound.brk");
    ASSERT_TRUE(sound.ends_with("\x01\x01"));
  }

  // Neither call needs the keyboard focus for a typed entry, so focus is set apart where Return
  // depends on it.
  const auto give = [this](const Entry& entry) {
    if (entry.chosen) {
      choose(entry.control, entry.text);
    } else {
      type(entry.control, entry.text);
    }
  };
  enum class Way { Typed, Entered, Opened };
  for (const Contradiction& inputs : table) {
    for (const Way way : {Way::Typed, Way::Entered, Way::Opened}) {
      if (way == Way::Opened && !keepsRecords) continue;
      const std::array<const char*, 3> ways{"typed", "entered", "opened"};
      SCOPED_TRACE(inputs.back().control + " holds \"" + inputs.back().text + "\", " +
                   ways.at(static_cast<std::size_t>(way)));
      // Afresh, with a verdict on show that the check must replace.
      window().close();
      use(tool.open());
      click(tool.check);
      // Taking the messages also empties the list, so the first verdict is not counted with those
      // of the check under test.
      ASSERT_THAT(messages(), testing::Not(testing::Contains(badInput())));

      switch (way) {
        case Way::Typed:
          for (const Entry& entry : inputs) give(entry);
          click(tool.check);
          break;
        case Way::Entered:
          for (const Entry& entry : inputs) {
            // Return goes to the focused widget, so the last box needs the focus. Addresses are
            // compared, as two entries could hold equal values.
            if (&entry == &inputs.back()) focus(entry.control);
            give(entry);
          }
          press(Qt::Key_Return);
          break;
        case Way::Opened: {
          std::string record = sound;
          for (const Entry& entry : inputs) {
            // Entries without a field keep what the sound record holds, as a record cannot carry
            // them.
            if (entry.field > 0) record = withField(record, entry.field, entry.text);
          }
          pickFile(writeText("given.brk", record));
          click(tool.reopen);
          // Opening must be silent, and taking the messages here leaves only the check's own for
          // `expect`.
          EXPECT_EQ(messages(), Messages{}) << "not opened";
          for (const Entry& entry : inputs) {
            if (entry.field > 0) {
              EXPECT_EQ(text(entry.control), entry.text);
            }
          }
          click(tool.check);
          break;
        }
      }
      expect();
    }
  }
}

void WindowTest::expectRefusedEveryWay(const CheckingTool& tool,
                                       const std::vector<Contradiction>& table,
                                       const Message& refusal) {
  checkEveryWay(tool, table, [&] {
    EXPECT_EQ(messages(), Messages{refusal});
    for (const std::string& result : tool.results) EXPECT_EQ(text(result), "") << result;
    if (tool.report.empty()) return;
    // A path is queued so that a report written against the rule would leave a file to be found.
    pickFile(path("refused.doc"));
    click(tool.report);
    files_.clear();  // a refused report asks for no file
    // Whatever the report button showed is dropped, or it would count among the messages of the
    // next round.
    std::ignore = messages();
    EXPECT_FALSE(std::filesystem::exists(path("refused.doc")));
  });
}

void WindowTest::expectJudgedEveryWay(const CheckingTool& tool,
                                      const std::vector<Contradiction>& table,
                                      const Messages& verdict, const Texts& results) {
  checkEveryWay(tool, table, [&] {
    EXPECT_EQ(messages(), verdict);
    Texts shown;
    for (const std::string& result : tool.results) shown.push_back(text(result));
    EXPECT_EQ(shown, results);
  });
}

}  // namespace kit
