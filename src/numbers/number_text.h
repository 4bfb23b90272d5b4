// How a text becomes a number and a number a text. The decimal point is "." in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// The longest number that begins the text, with blanks, tabs and line feeds skipped wherever they
// stand; 0 when there is none. Beyond the double range it is infinite, so a check can refuse it,
// save the text that Num_Text writes for the largest doubles, "1.79769313486232E+308", which is
// the largest double again, with its sign.
[[nodiscard]] double Num_Read(std::string_view text);

// As Num_Read, but NaN when no number begins the text (an empty box, letters, full-width digits
// such as "１００"), so that a check reading a box that holds no number refuses it rather than
// taking 0.
[[nodiscard]] double Num_ReadOrNaN(std::string_view text);

// As Num_ReadOrNaN, but 0 for an empty text or one of blanks alone, for a box whose emptiness has a
// meaning of its own (a length of nothing, a depth left to be worked out); a text that holds
// something else and no number is still NaN.
[[nodiscard]] double Num_ReadEmptyAsZero(std::string_view text);

// The number that the whole text is, blanks around it aside.
[[nodiscard]] std::optional<double> Num_ReadStrict(std::string_view text);

// What stands in place of a value that is not finite.
inline constexpr std::string_view kNoNumber = "--";

// 15 significant digits (7 of a float), ties away from zero, no trailing zeros: "0.5", "1E-05".
[[nodiscard]] std::string Num_Text(double value);
[[nodiscard]] std::string Num_Text(float value);
[[nodiscard]] std::string Num_Text(int value);

// The number that Num_Text writes with so many significant digits: 0.02415 of 0.0241458 at four.
// Beyond the double range it is infinite, below it 0.
[[nodiscard]] double Num_Significant(double value, int significant);

// As Num_Text, with a blank in place of a plus sign and no zero before the point: " .5", "-.25".
[[nodiscard]] std::string Num_SignText(double value);
[[nodiscard]] std::string Num_SignText(float value);
[[nodiscard]] std::string Num_SignText(int value);

}  // namespace kit
