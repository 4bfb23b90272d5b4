/*
 * Turns records into marked text and back, checks that bytes form valid text in the code page, and
 * puts together the lines of reports. Joining and splitting rely on the same end mark: joining
 * strips it from the fields, and splitting counts it to find the slot. The report helpers all
 * build on repeated().
 */
#include "documents/formats.h"

#include "numbers/number_text.h"

namespace kit {
namespace {

bool within(unsigned char byte, unsigned char first, unsigned char last) {
  return first <= byte && byte <= last;
}

// The bytes that a character in the code page begins with, or 0 when none does.
std::size_t characterSize(std::string_view bytes) {
  // Where char is signed, bytes from 0x80 up would be negative and fail the range tests, hence the
  // cast. The text must hold at least one byte, which the loop in isCodePageText() ensures.
  const auto at = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // ASCII, and the euro sign of code page 936.
  if (at(0) <= 0x80) return 1;
  if (at(0) == 0xFF || bytes.size() < 2) return 0;
  if (within(at(1), 0x40, 0x7E) || within(at(1), 0x80, 0xFE)) return 2;
  // A digit in second place marks the form of four bytes, since the second byte of a pair starts
  // at 0x40.
  if (!within(at(1), 0x30, 0x39) || bytes.size() < 4 || !within(at(2), 0x81, 0xFE) ||
      !within(at(3), 0x30, 0x39)) {
    return 0;
  }
  // Four bytes count through the characters that two bytes lack: first those of the basic
  // plane, up to U+FFFF, then, from 90 30 81 30 on, the planes above it, up to U+10FFFF.
  const unsigned index =
      (((at(0) - 0x81U) * 10 + (at(1) - 0x30U)) * 126 + (at(2) - 0x81U)) * 10 + (at(3) - 0x30U);
  constexpr unsigned kLastOfBasicPlane = 39419;
  // This is the index of 90 30 81 30: (0x90 - 0x81) * 10 * 126 * 10 = 15 * 12600 = 189000.
  constexpr unsigned kFirstAbove = 189000;
  constexpr unsigned kLastAbove = kFirstAbove + 0xFFFFF;
  const bool assigned = index <= kLastOfBasicPlane || (kFirstAbove <= index && index <= kLastAbove);
  return assigned ? 4 : 0;
}

}  // namespace

bool isCodePageText(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t size = characterSize(bytes);
    if (size == 0) return false;
    bytes.remove_prefix(size);
  }
  return true;
}

std::string Record_Join(const RecordFields& fields) {
  std::string text;
  for (std::string field : fields) {
    std::erase(field, kFieldEndMark);
    text += field + kFieldEndMark;
  }
  // The extra mark closes the record: "a" and "b" become a, mark, b, mark, mark. Splitting that
  // moves the slot from 1 to 4, so the bound must be at least the number of fields plus 2.
  return text + kFieldEndMark;
}

std::optional<RecordSlots> Record_Split(std::string_view text, std::size_t bound) {
  RecordSlots slots(bound + 1);
  std::size_t slot = 1;
  for (const char c : text) {
    if (c != kFieldEndMark) {
      slots[slot] += c;
    } else if (++slot > bound) {
      return std::nullopt;
    }
  }
  return slots;
}

std::string flagField(bool set) { return Num_SignText(set ? 1 : 0); }

std::optional<bool> readFlag(std::string_view field) {
  const std::optional<double> number = Num_ReadStrict(field);
  if (!number) return std::nullopt;
  return *number != 0;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\r';
  // The last line takes no return. An empty list has nothing to remove, and calling pop_back() on
  // an empty string would be undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string blanks(std::size_t count) { return repeated(" ", count); }

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

std::string reportFooter(std::string_view rule, std::size_t count, std::string_view title) {
  const std::string side = repeated(rule, count);
  return side + std::string(title) + side;
}

std::string reportHeading(std::string_view text) { return blanks(3) + std::string(text); }

std::string reportItem(std::string_view text) { return blanks(10) + std::string(text); }

}  // namespace kit
