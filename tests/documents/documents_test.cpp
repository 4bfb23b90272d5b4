/*
 * Drives the commands for records and reports with a file and an answer set beforehand, then
 * compares the bytes on disk, the messages shown and the two labels. A pick serves one command:
 * one that runs without a new pick counts as cancelled. Calling messages() hands over what has
 * gathered since the last call, so each check sees only the messages of its own steps.
 */
#include "documents/commands.h"
#include "platform/labels.h"
#include "support/window_test.h"

namespace kit {
namespace {

// Slots count from 1 here: of "a", "T" the name is slots[1] and the tag slots[2]. A lowercase "t"
// or a missing second field gives nullopt, which the user sees as a file that does not match.
std::optional<std::string> nameOfTaggedRecord(const RecordSlots& slots) {
  return slots[2] == "T" ? std::optional(slots[1]) : std::nullopt;
}

class Documents : public WindowTest {
 protected:
  std::optional<std::string> openRecord(const std::string& file) {
    pickFile(file);
    return Record_Open(owner, 5, nameOfTaggedRecord);
  }

  void saveReport(const std::string& file, std::string_view report) {
    pickFile(file);
    Report_Save(owner, report, caption, shownPath);
  }

  QWidget owner;
  Label caption{"caption"};
  Label shownPath{"path"};
};

TEST_F(Documents, ASavedRecordGetsItsExtensionAndOpensAgain) {
  pickFile(path("design"));
  // The \x01 inside the name is dropped on saving, since that byte ends each field in the file.
  // One more follows the last field, so two fields leave three of them.
  Record_Save(owner, {"工\x01程", "T"});
  EXPECT_EQ(fileBytes("design.brk"), "\xB9\xA4\xB3\xCC\x01T\x01\x01");
  EXPECT_EQ(openRecord(path("design.brk")), "工程");
  EXPECT_EQ(messages(), Messages{});
}

TEST_F(Documents, ARecordIsOverwrittenOnlyOnYes) {
  const std::string file = writeBytes("design.brk", "an older and longer design");
  pickFile(file);
  Record_Save(owner, {"T"});
  EXPECT_EQ(messages(), Messages{notice(file + " 文件已经存在，是否覆盖？")});
  EXPECT_EQ(fileBytes("design.brk"), "an older and longer design");

  pickFile(file);
  answer(Answer::Yes);
  Record_Save(owner, {"T"});
  EXPECT_EQ(fileBytes("design.brk"), "T\x01\x01");
}

TEST_F(Documents, AForeignFileIsRefusedAndCancellingIsSilent) {
  // Four separators make five fields, as many as the 5 handed to Record_Open admits; the fifth
  // separator in the last case below is one too many.
  EXPECT_EQ(openRecord(writeBytes("full.brk", "a\x01T\x01\x01\x01")), "a");
  for (const std::string bytes : {"", "text", "a\x01t\x01\x01", "a\x01T\x01\x01\x01\x01"}) {
    EXPECT_EQ(openRecord(writeBytes("other.brk", bytes)), std::nullopt);
    EXPECT_EQ(messages(),
              (Messages{{"打开的文件与本子程序不匹配！", Icon::Exclamation, "文件打开错误"}}));
  }
  EXPECT_EQ(Record_Open(owner, 5, nameOfTaggedRecord), std::nullopt);
  Record_Save(owner, {"T"});
  EXPECT_EQ(messages(), Messages{});
}

// Even root can neither read this file nor create one beside it.
TEST_F(Documents, FailuresNameTheFile) {
  EXPECT_EQ(openRecord("/proc/self/mem"), std::nullopt);
  EXPECT_THAT(messages(), testing::ElementsAre(testing::Field(
                              &Message::text, testing::EndsWith("/mem 打开失败！"))));

  pickFile("/proc/design.brk");
  Record_Save(owner, {"T"});
  saveReport("/proc/report.doc", "text");
  EXPECT_EQ(messages(), (Messages{{"/proc/design.brk 保存失败！", Icon::Critical, "错误"},
                                  {"/proc/report.doc 保存失败！", Icon::Critical, "错误"}}));
  // A widget without a parent starts hidden, so this shows that the failed save never brought up
  // the caption.
  EXPECT_TRUE(caption.isHidden());
  EXPECT_EQ(shownPath.value(), "");
}

TEST_F(Documents, AReportEndsWithItsOnlyLineFeedAndShowsItsPath) {
  saveReport(path("report"), joinLines({"一", "", "2"}));
  EXPECT_EQ(fileBytes("report.doc"), "\xD2\xBB\r\r2\r\n");
  EXPECT_EQ(shownPath.value(), path("report.doc"));
  EXPECT_FALSE(caption.isHidden());

  answer(Answer::No);
  saveReport(path("report"), "new");
  EXPECT_EQ(
      messages(),
      (Messages{{path("report.doc") + " 已经存在。\r是否覆盖?", Icon::Information, "覆盖提示"}}));
  EXPECT_EQ(fileBytes("report.doc"), "\xD2\xBB\r\r2\r\n");
}

}  // namespace
}  // namespace kit
