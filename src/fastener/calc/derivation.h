// From a size text, by way of a row of dimensions and a volume formula, to a mass constant.
#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "fastener/calc/catalogue.h"
#include "fastener/calc/shapes.h"

namespace kit::fastener {

// How far a row can be trusted. None was checked against the text of its own standard.
enum Basis {
  kSeen,      // in a public table of the standard that the comment on its table names
  kRecalled,  // from memory, unchecked
  kStandIn,   // not found: taken from a neighbouring size or a like standard
};

template <typename Shape>
struct Row {
  double d;  // mm, nominal
  Shape shape;
  Basis basis;
  double pitch = 0;  // mm; only where the dimensions depend on it
};

// Of a size text such as "M10", "（M14×1.5）" or "d=2.5". Without a pitch in the text the thread is
// the coarse one; where there is none of that diameter, as for some washers, the pitch is 0.
[[nodiscard]] Thread threadOf(std::string_view size);

// What a size text names: the volume in mm3 of a nut or washer, the piece of a bolt or stud.
using Volume = std::function<double(std::string_view size)>;
using PieceOf = std::function<Piece(std::string_view size)>;

template <typename Formula, typename Shape>
using ResultOf =
    typename std::conditional_t<std::invocable<Formula, Shape>, std::invoke_result<Formula, Shape>,
                                std::invoke_result<Formula, Shape, Thread>>::type;

// `table` is an array of rows that outlives the result. A size without a row is a fault in the
// catalogue, and throws.
template <typename Table, typename Formula>
[[nodiscard]] auto derived(const Table& table, Formula formula) {
  using Result = ResultOf<Formula, decltype(std::begin(table)->shape)>;
  return std::function<Result(std::string_view)>([&table, formula](std::string_view size) {
    const Thread thread = threadOf(size);
    for (const auto& row : table) {
      if (row.d != thread.d || (row.pitch != 0 && row.pitch != thread.pitch)) continue;
      if constexpr (std::invocable<Formula, decltype(row.shape)>) {
        return formula(row.shape);
      } else if (thread.pitch > 0) {
        return formula(row.shape, thread);
      }
    }
    throw std::logic_error("no dimensions for " + std::string(size));
  });
}

// Pieces whose thread lengthens with the length as the series of bolt threads has it.
[[nodiscard]] PieceOf inSeries(PieceOf pieces);

// Of steel, to the two decimals that weight tables have.
[[nodiscard]] MassPerThousand massPerThousand(double volume);

}  // namespace kit::fastener
