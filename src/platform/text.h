// Calculations hold their texts as UTF-8 in std::string; Qt wants QString.
#pragma once

#include <QString>

#include <string_view>

namespace kit {

[[nodiscard]] inline QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

// For labels and message boxes, which show a carriage return as a line break.
[[nodiscard]] inline QString qtLines(std::string_view text) { return qt(text).replace('\r', '\n'); }

}  // namespace kit
