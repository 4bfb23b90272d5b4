// The rules that every design check follows, so that none passes a design it has not judged.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "checks/message.h"
#include "numbers/number_text.h"

namespace kit {

// Verdicts judge magnitudes: a reversed moment, shear or deflection counts by its size.
[[nodiscard]] inline bool withinLimit(double effect, double limit) {
  return std::abs(effect) <= limit;
}

// A check is refused when an input or a result is not finite, or when a length, thickness, section
// value, factor or strength is negative.
[[nodiscard]] bool allFinite(auto... values) { return (std::isfinite(values) && ...); }
[[nodiscard]] bool noneNegative(auto... values) { return ((values >= 0) && ...); }

// A size (length, span, width, depth, thickness, distance, section value, strength) describes a
// structure only above 0; a NaN, from a box that holds no number, is not above 0 either.
[[nodiscard]] bool allPositive(auto... values) { return ((values > 0) && ...); }

// Pieces are counted whole, from 0 up to 2^53 - 1. Below 2^53 every whole number and both its
// neighbours are doubles, so a whole count typed is read as itself; from 2^53 on, a typed count
// can be read as its neighbour, and the count judged would not be the count asked for.
inline constexpr double kLargestCount = 9007199254740991;  // 2^53 - 1
[[nodiscard]] inline bool isCount(double count) {
  return count >= 0 && count <= kLargestCount && std::trunc(count) == count;
}

// The slip factors of the friction-type connections reach 0.55 at most, for the best-prepared
// faying surfaces; a typed factor beyond that, or not above 0, describes no surface.
inline constexpr double kLargestSlipFactor = 0.55;
[[nodiscard]] inline bool slipFactorWithinRange(double mu) {
  return mu > 0 && mu <= kLargestSlipFactor;
}
// A factor held in single precision meets the limit held alike: 0.55 rounds to a single just above
// the double 0.55, and a factor typed as the limit must pass.
[[nodiscard]] inline bool slipFactorWithinRange(float mu) {
  return mu > 0 && mu <= static_cast<float>(kLargestSlipFactor);
}
[[nodiscard]] inline Message slipFactorOutOfRange() {
  return notice("摩擦面抗滑移系数应大于 0 且不大于 " + Num_Text(kLargestSlipFactor) + "！");
}

[[nodiscard]] std::string withoutBlanks(std::string_view text);

// An editable list of names counts as the text it shows: this is the position of the entry that
// equals the text, blanks ignored. `name` picks the name out of a table row.
template <typename Table, typename Name = std::identity>
[[nodiscard]] std::optional<std::size_t> entryIndex(const Table& table, std::string_view text,
                                                    Name name = {}) {
  const std::string wanted = withoutBlanks(text);
  for (std::size_t i = 0; i < std::size(table); ++i) {
    if (withoutBlanks(std::invoke(name, table[i])) == wanted) return i;
  }
  return std::nullopt;
}

// The same for a table whose rows have a `name`: the row, or null.
template <typename Table>
[[nodiscard]] const typename Table::value_type* findEntry(const Table& table,
                                                          std::string_view text) {
  const auto index = entryIndex(table, text, &Table::value_type::name);
  return index ? &table[*index] : nullptr;
}

// The n of a deflection limit written "L/n", "1/n" or "n"; nothing unless it is finite and above 0.
[[nodiscard]] std::optional<double> deflectionLimit(std::string_view text);

}  // namespace kit
