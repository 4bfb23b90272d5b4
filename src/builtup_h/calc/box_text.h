// How this program reads and writes the numbers in its boxes.
#pragma once

#include <string>
#include <string_view>

namespace kit::builtup_h {

// Only the first 11 characters of a box count.
[[nodiscard]] std::string_view countedText(std::string_view text);

// The decimal number that begins the counted text, after any white space; 0 when there is none.
[[nodiscard]] double readNumber(std::string_view text);

// As "%<width>.<decimals>f" in the C locale; "--" when the value is not finite.
[[nodiscard]] std::string fixedText(double value, int width, int decimals);

}  // namespace kit::builtup_h
