#include "documents/formats.h"

#include "numbers/number_text.h"

namespace kit {

std::string Record_Join(const RecordFields& fields) {
  std::string text;
  for (std::string field : fields) {
    std::erase(field, kFieldEndMark);
    text += field + kFieldEndMark;
  }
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
