// The framing of project records and calculation reports; see docs/file-formats.md.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_text.h"

namespace kit {

inline constexpr char kFieldEndMark = '\x01';

using RecordFields = std::vector<std::string>;

// Indices 0 to the tool's bound. Slot k holds field k, counted from 1; the others are empty.
using RecordSlots = std::vector<std::string>;

// Whether the bytes are text in the code page: code page 936, with GB18030 for what that lacks.
// Any other bytes are damage, which no decoding could give back as they were.
[[nodiscard]] bool isCodePageText(std::string_view bytes);

// A field end mark inside a field is dropped: it would shift every later field.
[[nodiscard]] std::string Record_Join(const RecordFields& fields);

// Nothing when the text has more fields than there are slots.
[[nodiscard]] std::optional<RecordSlots> Record_Split(std::string_view text, std::size_t bound);

// A choice of two, stored as " 0" or " 1". Any other number than 0 reads as set.
[[nodiscard]] std::string flagField(bool set);
[[nodiscard]] std::optional<bool> readFlag(std::string_view field);

// Joined by carriage returns, as the lines of reports and messages are.
[[nodiscard]] std::string joinLines(const std::vector<std::string>& lines);

[[nodiscard]] std::string blanks(std::size_t count);
[[nodiscard]] std::string repeated(std::string_view piece, std::size_t count);

// The indents of a report: a heading stands 3 blanks in, an item 10.
[[nodiscard]] std::string reportHeading(std::string_view text);
[[nodiscard]] std::string reportItem(std::string_view text);

// An item that gives a value: the caption, the value with its sign position, 3 blanks, the unit.
template <typename Number>
[[nodiscard]] std::string reportItem(std::string_view caption, Number value,
                                     std::string_view unit) {
  return reportItem(std::string(caption) + Num_SignText(value) + blanks(3) + std::string(unit));
}

// A report's last line: the title between two rules of `count` characters.
[[nodiscard]] std::string reportFooter(std::string_view rule, std::size_t count,
                                       std::string_view title);

}  // namespace kit
