// The fastener standards with their sizes and mass constants. Names and size texts are keys: they
// are compared whole and exactly.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace kit::fastener {

inline constexpr double SteelDensity = 7850;  // kg/m3

enum class ConnectionType { Bolt, Nut, Washer };

enum class InputMode { NutCount, WasherCount, BoltLength, StudLength, UBoltCount };

struct NoConstants {};

struct MassPerThousand {
  double K;  // kg, of 1000 pieces
};

struct MassPer100mm {
  double K;  // kg, of a piece 100 mm long
};

struct MassFromOneMetre {
  double atOneMetre;    // kg, of a piece 1000 mm long
  double further100mm;  // kg
};

struct BentRod {
  double RodDiameter;      // mm
  double DevelopedLength;  // mm
};

using MassConstants =
    std::variant<NoConstants, MassPerThousand, MassPer100mm, MassFromOneMetre, BentRod>;

struct SizeEntry {
  std::string_view text;
  MassConstants constants;
};

struct FastenerStandard {
  std::string_view name;
  ConnectionType type;
  InputMode mode;
  std::vector<SizeEntry> sizes;

  // NoConstants also for a text that is none of the sizes.
  [[nodiscard]] MassConstants constantsOf(std::string_view size) const;
};

// The names of the type's standards, in the order in which they are offered.
[[nodiscard]] std::vector<std::string_view> Catalogue_List(ConnectionType type);

// Null when no standard has that name.
[[nodiscard]] const FastenerStandard* Catalogue_Find(std::string_view name);

}  // namespace kit::fastener
