// Whole files, and the code page that their texts are in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

[[nodiscard]] bool fileExists(std::string_view path);

// At most the first `limit` bytes; nothing when the file cannot be read.
[[nodiscard]] std::optional<std::string> readFile(std::string_view path, std::size_t limit);

// Replaces the file whole or not at all.
[[nodiscard]] bool replaceFile(std::string_view path, std::string_view bytes);

// Between UTF-8 and code page 936. What that lacks is written and read as GB18030, its superset.
[[nodiscard]] std::string toCodePage(std::string_view text);
[[nodiscard]] std::string fromCodePage(std::string_view bytes);

}  // namespace kit
