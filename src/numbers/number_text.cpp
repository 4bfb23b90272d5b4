/*
 * Reads numbers from typed text and writes them with a limited count of significant digits, with a
 * point as the decimal mark. Reading takes sign, digits and exponent off the front of a view, and
 * the public readers differ in what they do with blanks, leftovers and a missing number. Writing
 * of floating-point values goes through roundedDecimal, which gives digits and exponent, and
 * numberText then chooses plain or exponent form.
 */
#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kit {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view takeDigits(std::string_view& text) {
  const auto digits = text.substr(0, std::ranges::find_if_not(text, isDigit) - text.begin());
  text.remove_prefix(digits.size());
  return digits;
}

// The first character if it is one of `choices`, else 0.
char takeOneOf(std::string_view& text, std::string_view choices) {
  if (text.empty() || choices.find(text.front()) == std::string_view::npos) return 0;
  const char taken = text.front();
  text.remove_prefix(1);
  return taken;
}

// An "E" without digits is no exponent and stays in the text.
long takeExponent(std::string_view& text) {
  std::string_view rest = text;
  if (takeOneOf(rest, "Ee") == 0) return 0;
  const bool negative = takeOneOf(rest, "+-") == '-';
  const std::string_view digits = takeDigits(rest);
  if (digits.empty()) return 0;
  text = rest;

  constexpr long kFarOutOfRange = 100'000'000;
  long exponent = 0;
  // Capped at each digit, so that a long exponent can't overflow: 10 * 100'000'000 + 9 still fits
  // 32 bits.
  for (const char digit : digits) exponent = std::min(10 * exponent + digit - '0', kFarOutOfRange);
  return negative ? -exponent : exponent;
}

// Rounded to 15 digits, every double from 1.797693134862315E+308 up to the largest is written so,
// a magnitude just beyond the range. Read back, this one text is the largest double again; any
// other text beyond the range stays infinite, so that a check refuses it.
constexpr std::string_view kLargestAsWritten = "1.79769313486232E+308";

std::optional<double> takeNumber(std::string_view& text) {
  const char sign = takeOneOf(text, "+-");
  const bool negative = sign == '-';
  const std::string_view unsignedText = text;
  std::string digits(takeDigits(text));
  const std::string_view fraction = takeOneOf(text, ".") != 0 ? takeDigits(text) : "";
  digits += fraction;
  if (digits.empty()) return std::nullopt;
  // The digits lose their point, so the exponent makes up for it: 12.5E3 becomes 125e2, and .5
  // becomes 5e-1.
  const long exponent = takeExponent(text) - std::ssize(fraction);

  const std::string plain = digits + "e" + std::to_string(exponent);
  double value = 0;
  if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc{}) {
    const std::string_view taken = unsignedText.substr(0, unsignedText.size() - text.size());
    digits.erase(0, digits.find_first_not_of('0'));
    // Tells too small from too large: without leading zeros the value is 0.digits times ten to
    // this sum. 1e-400 gives -399 and becomes 0, 1e400 gives 401 and becomes infinite.
    if (std::ssize(digits) + exponent <= 0) {
      value = 0;
    } else if (sign != '+' && taken == kLargestAsWritten) {
      value = std::numeric_limits<double>::max();
    } else {
      value = std::numeric_limits<double>::infinity();
    }
  }
  return negative ? -value : value;
}

struct Decimal {
  std::string digits;  // no trailing zeros; the point stands after the first
  int exponent;
};

// to_chars rounds ties to even, so the rounding is done here, on the exact expansion.
Decimal roundedDecimal(double magnitude, int significant) {
  // Long enough for the exact digits of a double, so nothing has been rounded before the step
  // below. The magnitude must be finite and not 0, since 0 would end with no digits; both callers
  // see to that.
  constexpr int kLongestExpansion = 767;
  std::array<char, kLongestExpansion + 16> buffer{};
  char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                  std::chars_format::scientific, kLongestExpansion)
                        .ptr;
  const std::string exact(buffer.data(), end);
  // exact[1] is the point, so the digits after it start at 2, and exact[significant + 1] is the
  // first one cut off: 2.5 at one digit keeps 2, sees 5 and gives 3.
  std::string digits = exact.front() + exact.substr(2, significant - 1);
  const int exponent = std::stoi(exact.substr(exact.find('e') + 1));

  if (exact[significant + 1] >= '5') {
    // Carries over trailing nines: 1299 is cut to 12 and then becomes 13, while nothing but nines
    // becomes 1 with the exponent one higher.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) return {"1", exponent + 1};
    ++digits.back();
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

std::string withPointAfter(std::string digits, std::size_t count) {
  if (digits.size() > count) return digits.insert(count, 1, '.');
  digits.resize(count, '0');
  return digits;
}

std::string numberText(double value, int significant) {
  if (!std::isfinite(value)) return std::string(kNoNumber);
  if (value == 0) return "0";

  const auto [digits, exponent] = roundedDecimal(std::abs(value), significant);
  const std::string sign = value < 0 ? "-" : "";
  // At 15 digits, 0.0001 is still written plain and 0.00001 becomes 1E-05; at the upper end 1E+15
  // is the first power of ten in exponent form.
  if (exponent <= -5 || exponent >= significant) {
    return sign + withPointAfter(digits, 1) + (exponent < 0 ? "E-" : "E+") +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
  }
  if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
  return sign + withPointAfter(digits, exponent + 1);
}

std::string withSignPosition(const std::string& text) {
  std::string signedText = text.starts_with('-') ? text : ' ' + text;
  // Drops the zero before the point: 0.5 gives " .5" and -0.5 gives "-.5", while a plain 0 keeps
  // its digit.
  if (signedText.compare(1, 2, "0.") == 0) signedText.erase(1, 1);
  return signedText;
}

}  // namespace

namespace {

std::optional<double> leadingNumber(std::string_view text) {
  std::string packed(text);
  // Blanks go even from inside a number, so "1 2" reads as 12; what follows the number is ignored,
  // as in "50mm".
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  std::string_view rest = packed;
  return takeNumber(rest);
}

}  // namespace

double Num_Read(std::string_view text) { return leadingNumber(text).value_or(0); }

double Num_ReadOrNaN(std::string_view text) {
  return leadingNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

double Num_ReadEmptyAsZero(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos ? 0 : Num_ReadOrNaN(text);
}

std::optional<double> Num_ReadStrict(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  const std::optional<double> number = takeNumber(text);
  // Leftover text refuses the whole, so "12x" and "1 2" give nothing here.
  return text.empty() ? number : std::nullopt;
}

double Num_Significant(double value, int significant) {
  if (!std::isfinite(value) || value == 0) return value;
  const auto [digits, exponent] = roundedDecimal(std::abs(value), significant);
  // The digits are written as a whole number: 1234.56 at three digits is 123 with exponent 3,
  // hence 123e1 or 1230.
  const std::string text = digits + "e" + std::to_string(exponent + 1 - std::ssize(digits));
  double rounded = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), rounded).ec != std::errc{}) {
    rounded = exponent > 0 ? std::numeric_limits<double>::infinity() : 0;
  }
  return std::copysign(rounded, value);
}

std::string Num_Text(double value) { return numberText(value, 15); }
// A float widened to double shows stray digits further on: 0.1f is about 0.10000000149, and seven
// digits give 0.1 back.
std::string Num_Text(float value) { return numberText(value, 7); }
std::string Num_Text(int value) { return std::to_string(value); }

std::string Num_SignText(double value) { return withSignPosition(Num_Text(value)); }
std::string Num_SignText(float value) { return withSignPosition(Num_Text(value)); }
std::string Num_SignText(int value) { return withSignPosition(Num_Text(value)); }

}  // namespace kit
