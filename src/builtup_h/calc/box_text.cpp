/*
 * Turns the text of a box into a number and a number into text of fixed form, independently of the
 * locale when writing.
 */
#include "builtup_h/calc/box_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "numbers/number_text.h"

namespace kit::builtup_h {

// Counts the bytes that begin a character and cuts before the twelfth, so no UTF-8 sequence is
// split. The result is a view into `text` and must not outlive it.
std::string_view countedText(std::string_view text) {
  constexpr int kCounted = 11;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuesCharacter = (text[i] & 0xC0) == 0x80;  // UTF-8
    if (!continuesCharacter && ++characters > kCounted) return text.substr(0, i);
  }
  return text;
}

// Num_Read alone would read on past a blank.
double readNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // Cutting comes first, so leading blanks use up some of the 11 characters. For "  12 5" the word
  // is "12"; a blank box leaves an empty word.
  std::string_view word = countedText(text);
  word.remove_prefix(std::min(word.find_first_not_of(kWhiteSpace), word.size()));
  return Num_Read(word.substr(0, word.find_first_of(kWhiteSpace)));
}

std::string fixedText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(kNoNumber);
  std::array<char, 330> digits{};  // a double has up to 309 before the point
  char* const first = digits.data();
  char* const last =
      std::to_chars(first, first + digits.size(), value, std::chars_format::fixed, decimals).ptr;
  // Clamped at zero because a negative count would turn into a huge string length. 12.3456 at
  // width 7 with 3 decimals gives " 12.346".
  const std::ptrdiff_t padding = std::max<std::ptrdiff_t>(width - (last - first), 0);
  return std::string(padding, ' ').append(first, last);
}

}  // namespace kit::builtup_h
