// How the entries of the catalogue are written down.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "fastener/calc/catalogue.h"
#include "fastener/calc/derivation.h"

namespace kit::fastener {

// A standard whose sizes and constants all come from a table.
[[nodiscard]] FastenerStandard tabulated(std::string_view name, InputMode mode,
                                         std::span<const SizeEntry> sizes);

// A standard of nuts or washers whose constants come from the volume of each size, but for the
// `exceptions`. The size texts are separated by blanks.
[[nodiscard]] FastenerStandard computed(std::string_view name, InputMode mode,
                                        std::string_view sizes, const Volume& volume,
                                        std::span<const SizeEntry> exceptions = {});

// A standard of bolts or studs, each size weighed as its piece; an exception that gives the mass
// at 100 mm keeps it there, and takes the piece for other lengths.
[[nodiscard]] FastenerStandard computed(std::string_view name, InputMode mode,
                                        std::string_view sizes, const PieceOf& piece,
                                        std::span<const SizeEntry> exceptions = {});

[[nodiscard]] std::vector<FastenerStandard> boltStandards();
[[nodiscard]] std::vector<FastenerStandard> nutStandards();
[[nodiscard]] std::vector<FastenerStandard> washerStandards();

}  // namespace kit::fastener
