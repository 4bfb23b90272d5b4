// A small file in which a tool keeps its contents from one run to the next. Failures are silent:
// the tool works as well without it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The paths to try, in order. The last is in the user's data folder, which is created if missing.
[[nodiscard]] std::vector<std::string> statePlaces(std::string_view fileName);

// At most `limit` bytes from the first place that can also be written, since that is where the
// last save went. A missing file is created empty.
[[nodiscard]] std::string loadState(const std::vector<std::string>& places, std::size_t limit);

// Replaces the file at the first place that takes it.
void saveState(const std::vector<std::string>& places, std::string_view bytes);

}  // namespace kit
