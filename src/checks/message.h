// What a calculation has to tell the user, as a value that a window then shows.
#pragma once

#include <string>
#include <utility>

namespace kit {

enum class Icon { None, Information, Question, Exclamation, Critical };

struct Message {
  std::string text;  // lines are separated by a carriage return
  Icon icon = Icon::None;
  std::string title;  // empty: the program's name

  bool operator==(const Message&) const = default;
};

[[nodiscard]] inline Message notice(std::string text) {
  return {std::move(text), Icon::Exclamation, "注意"};
}

// The answer to a check that cannot be made.
[[nodiscard]] inline Message badInput() { return notice("输入数据有误！"); }

[[nodiscard]] inline Icon verdictIcon(bool passes) {
  return passes ? Icon::Exclamation : Icon::Critical;
}

}  // namespace kit
