/*
 * Runs the dialogs for saving and opening records and for saving reports, from the choice of a
 * path to the message on failure. Text is converted to the code page on its way out, and checked
 * and decoded on its way in, before a tool's own accept function judges the slots.
 */
#include "documents/commands.h"

#include <QLabel>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace kit {
namespace {

constexpr FileKind kRecordFiles{"Brakon_Files(*.brk)", "brk"};
constexpr FileKind kReportFiles{"word文档 (*.doc)", "doc"};

// Bytes. A real record has a few hundred.
constexpr std::size_t kLargestRecord = 1 << 20;

Message saveFailure(const std::string& path) {
  return {path + " 保存失败！", Icon::Critical, "错误"};
}

}  // namespace

void Record_Save(QWidget& owner, const RecordFields& fields) {
  const std::optional<std::string> path = chooseFileToSave(owner, kRecordFiles);
  if (!path) return;
  if (fileExists(*path) && !ask(owner, notice(*path + " 文件已经存在，是否覆盖？"))) return;

  // The bound on size is the one that opening applies, so no record is written that openRecord()
  // would turn away for its length.
  const std::string bytes = toCodePage(Record_Join(fields));
  if (bytes.size() > kLargestRecord || !replaceFile(*path, bytes)) {
    showMessage(owner, saveFailure(*path));
  }
}

void detail::openRecord(QWidget& owner, std::size_t bound,
                        const std::function<bool(const RecordSlots&)>& accept) {
  const std::optional<std::string> path = chooseFileToOpen(owner, kRecordFiles);
  if (!path) return;
  // One byte beyond the limit is asked for, so that a file that is too long shows itself by its
  // size instead of passing as a cut-off record.
  const std::optional<std::string> bytes = readFile(*path, kLargestRecord + 1);
  if (!bytes) {
    showMessage(owner, {*path + " 打开失败！", Icon::Critical, "错误"});
    return;
  }

  std::optional<RecordSlots> slots;
  if (!bytes->empty() && bytes->size() <= kLargestRecord && isCodePageText(*bytes)) {
    slots = Record_Split(fromCodePage(*bytes), bound);
  }
  if (!slots || !accept(*slots)) {
    showMessage(owner, {"打开的文件与本子程序不匹配！", Icon::Exclamation, "文件打开错误"});
  }
}

void Report_Save(QWidget& owner, std::string_view report, QLabel& pathCaption, QLabel& pathLabel) {
  const std::optional<std::string> path = chooseFileToSave(owner, kReportFiles);
  if (!path) return;
  const Message overwrite{*path + " 已经存在。\r是否覆盖?", Icon::Information, "覆盖提示"};
  if (fileExists(*path) && !ask(owner, overwrite, Answer::Yes)) return;

  if (!replaceFile(*path, toCodePage(report) + "\r\n")) {
    showMessage(owner, saveFailure(*path));
    return;
  }
  pathLabel.setText(qt(*path));
  // The tag makes Qt take the tooltip as rich text and keep a long path on one line. The path is
  // escaped first, so that an ampersand in a file name is shown as typed.
  pathLabel.setToolTip(qt(*path).toHtmlEscaped().prepend("<nobr>"));
  pathLabel.show();
  pathCaption.show();
}

}  // namespace kit
