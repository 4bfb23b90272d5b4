/*
 * Turns size lists and tables into standards. Both computed overloads go through listed, which
 * keeps the order of the sizes; they differ in what they derive, a finished mass per thousand or a
 * piece to be weighed later at a given length. tabulated copies its rows and derives nothing.
 */
#include "fastener/calc/standards.h"

#include <algorithm>

namespace kit::fastener {
namespace {

ConnectionType typeOf(InputMode mode) {
  switch (mode) {
    case InputMode::NutCount: return ConnectionType::Nut;
    case InputMode::WasherCount: return ConnectionType::Washer;
    default: return ConnectionType::Bolt;
  }
}

// Each of the blank-separated `sizes`: its exception, or else what `derive` makes of it.
template <typename Derive>
FastenerStandard listed(std::string_view name, InputMode mode, std::string_view sizes,
                        std::span<const SizeEntry> exceptions, Derive derive) {
  FastenerStandard standard{name, typeOf(mode), mode};
  for (std::size_t start = 0; start < sizes.size();) {
    // The last size has no blank after it, so npos is capped at the end: for "M3 M4" end is 2,
    // then 5, and start becomes 6, which stops the loop.
    const std::size_t end = std::min(sizes.find(' ', start), sizes.size());
    const std::string_view size = sizes.substr(start, end - start);
    start = end + 1;
    const auto exception = std::ranges::find(exceptions, size, &SizeEntry::text);
    // derive is not called for a size that has an exception.
    standard.sizes.push_back(exception != exceptions.end() ? *exception : derive(size));
  }
  return standard;
}

}  // namespace

FastenerStandard tabulated(std::string_view name, InputMode mode,
                           std::span<const SizeEntry> sizes) {
  return {name, typeOf(mode), mode, {sizes.begin(), sizes.end()}};
}

FastenerStandard computed(std::string_view name, InputMode mode, std::string_view sizes,
                          const Volume& volume, std::span<const SizeEntry> exceptions) {
  return listed(name, mode, sizes, exceptions, [&volume](std::string_view size) {
    return SizeEntry{size, massPerThousand(volume(size))};
  });
}

FastenerStandard computed(std::string_view name, InputMode mode, std::string_view sizes,
                          const PieceOf& piece, std::span<const SizeEntry> exceptions) {
  FastenerStandard standard =
      listed(name, mode, sizes, exceptions, [&piece](std::string_view size) {
        return SizeEntry{size, FromDimensions{piece(size)}};
      });
  // listed copies exceptions as they stand, so the piece that scales a mass at 100 mm to other
  // lengths is filled in here.
  for (auto& [size, constants] : standard.sizes) {
    if (auto* given = std::get_if<MassPer100mm>(&constants)) given->piece = piece(size);
  }
  return standard;
}

}  // namespace kit::fastener
