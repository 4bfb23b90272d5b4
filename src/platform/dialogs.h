// Modal message boxes and file dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "checks/message.h"

class QWidget;

namespace kit {

void showMessage(QWidget& owner, const Message& message);

// How many message boxes and questions have been shown so far.
[[nodiscard]] int messagesShown();

enum class Answer { Yes, No };

// A question can be left only by answering it. True for Yes.
[[nodiscard]] bool ask(QWidget& owner, const Message& question, Answer preset = Answer::No);

struct FileKind {
  std::string_view filter;     // "Reports (*.doc)"
  std::string_view extension;  // added to a name that has none
};

// Nothing when the user cancels. Whether to overwrite is for the caller to ask.
[[nodiscard]] std::optional<std::string> chooseFileToSave(QWidget& owner, const FileKind& kind);
[[nodiscard]] std::optional<std::string> chooseFileToOpen(QWidget& owner, const FileKind& kind);

}  // namespace kit
