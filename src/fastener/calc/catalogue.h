// The fastener standards with their sizes and mass constants. Names and size texts are keys: they
// are compared whole and exactly.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "fastener/calc/shapes.h"

namespace kit::fastener {

inline constexpr double SteelDensity = 7850;  // kg/m3

// In kg, of a volume in mm3.
[[nodiscard]] constexpr double steelMass(double volume) { return volume * SteelDensity / 1e9; }

enum class ConnectionType { Bolt, Nut, Washer };

enum class InputMode { NutCount, WasherCount, BoltLength, StudLength, UBoltCount };

struct NoConstants {};

struct MassPerThousand {
  double K;  // kg, of 1000 pieces
};

// A bolt or stud whose mass at 100 mm is on record: another length weighs as its piece does, in
// the proportion of that mass to the piece's own at 100 mm.
struct MassPer100mm {
  double K;  // kg, of a piece 100 mm long
  Piece piece = {};
};

// A bolt or stud weighed from its dimensions at the length asked for.
struct FromDimensions {
  Piece piece;
};

struct MassFromOneMetre {
  double atOneMetre;    // kg, of a piece 1000 mm long
  double further100mm;  // kg
};

struct BentRod {
  double RodDiameter;      // mm
  double DevelopedLength;  // mm
};

using MassConstants = std::variant<NoConstants, MassPerThousand, MassPer100mm, FromDimensions,
                                   MassFromOneMetre, BentRod>;

struct SizeEntry {
  std::string_view text;
  MassConstants constants;
};

struct FastenerStandard {
  std::string_view name;
  ConnectionType type;
  InputMode mode;
  std::vector<SizeEntry> sizes;

  // The size whose text equals this one, blanks ignored; null when there is none.
  [[nodiscard]] const SizeEntry* sizeOf(std::string_view text) const;
};

// The names of the type's standards, in the order in which they are offered.
[[nodiscard]] std::vector<std::string_view> Catalogue_List(ConnectionType type);

// Null when no standard has that name.
[[nodiscard]] const FastenerStandard* Catalogue_Find(std::string_view name);

}  // namespace kit::fastener
