#include "fastener/calc/mass.h"

#include <cmath>

#include "checks/rules.h"
#include "numbers/number_text.h"

namespace kit::fastener {
namespace {

constexpr double PiApprox = 3.1415926;

// A mass worked out from nominal dimensions is no more precise than they are.
constexpr int kPieceDigits = 4;

// In kg. The precision decides how many digits are shown.
template <typename Real>
struct Masses {
  Real single;
  Real total;
};

// Of bolts and studs: the count multiplies the mass of one piece as it is shown.
Masses<double> ofPieces(double single, double count) {
  const double shown = Num_Significant(single, kPieceDigits);
  return {shown, shown * count};
}

Masses<double> massesOf(NoConstants /*none*/, Inputs /*in*/) { return {0, 0}; }

Masses<double> massesOf(MassPerThousand mass, Inputs in) {
  return {mass.K / 1000, mass.K * in.count / 1000};
}

// A piece without length weighs nothing, not even its head.
// The tabulated mass departs from that of the dimensions by the same share at every length, so a
// table lighter than the dimensions lightens the head and the rod alike. The share of the volumes
// is 1 at 100 mm, which keeps the tabulated mass there exactly.
Masses<double> massesOf(const MassPer100mm& mass, Inputs in) {
  if (in.length == 0) return {0, 0};
  const Piece& piece = mass.piece;
  return ofPieces(mass.K * (piece.volume(in.length) / piece.volume(kPieceLength)), in.count);
}

Masses<double> massesOf(const FromDimensions& body, Inputs in) {
  if (in.length == 0) return {0, 0};
  return ofPieces(steelMass(body.piece.volume(in.length)), in.count);
}

Masses<double> massesOf(MassFromOneMetre mass, Inputs in) {
  if (in.length == 0) return {0, 0};
  return ofPieces(mass.atOneMetre + mass.further100mm * (in.length - 1000) / 100, in.count);
}

Masses<float> massesOf(BentRod rod, Inputs in) {
  const auto of = [d = rod.RodDiameter, length = rod.DevelopedLength](double n) {
    return static_cast<float>(n * PiApprox * d * d * length * SteelDensity / 4 / 1000000000);
  };
  return {of(1), of(in.count)};
}

}  // namespace

std::optional<std::string> massLine(const FastenerStandard& standard, std::string_view size,
                                    Inputs inputs) {
  const SizeEntry* entry = standard.sizeOf(size);
  if (entry == nullptr || !allFinite(inputs.length) || !noneNegative(inputs.length) ||
      !isCount(inputs.count)) {
    return std::nullopt;
  }
  const auto line = [inputs](const auto& held) -> std::optional<std::string> {
    const auto [single, total] = massesOf(held, inputs);
    if (!allFinite(single, total)) return std::nullopt;
    return "单个质量为：" + Num_SignText(single) + "千克；总质量为：" + Num_SignText(total) +
           "千克";
  };
  return std::visit(line, entry->constants);
}

}  // namespace kit::fastener
