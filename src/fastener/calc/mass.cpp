#include "fastener/calc/mass.h"

#include "checks/rules.h"
#include "numbers/number_text.h"

namespace kit::fastener {
namespace {

constexpr double PiApprox = 3.1415926;

// In kg. The precision decides how many digits are shown.
template <typename Real>
struct Masses {
  Real single;
  Real total;
};

Masses<double> massesOf(MassPerThousand mass, Inputs in) {
  return {mass.K / 1000, mass.K * in.count / 1000};
}

Masses<double> massesOf(MassPer100mm mass, Inputs in) {
  return {mass.K * in.length / 100, mass.K * in.length * in.count / 100};
}

Masses<double> massesOf(NoConstants /*none*/, Inputs in) { return massesOf(MassPer100mm{0}, in); }

Masses<double> massesOf(MassFromOneMetre mass, Inputs in) {
  const double single =
      in.length == 0 ? 0 : mass.atOneMetre + mass.further100mm * (in.length - 1000) / 100;
  return {single, single * in.count};
}

Masses<float> massesOf(BentRod rod, Inputs in) {
  const auto of = [d = rod.RodDiameter, length = rod.DevelopedLength](double n) {
    return static_cast<float>(n * PiApprox * d * d * length * SteelDensity / 4 / 1000000000);
  };
  return {of(1), of(in.count)};
}

}  // namespace

std::optional<std::string> massLine(const MassConstants& constants, Inputs inputs) {
  const auto line = [inputs](auto held) -> std::optional<std::string> {
    const auto [single, total] = massesOf(held, inputs);
    if (!allFinite(single, total)) return std::nullopt;
    return "单个质量为：" + Num_SignText(single) + "千克；总质量为：" + Num_SignText(total) +
           "千克";
  };
  return std::visit(line, constants);
}

}  // namespace kit::fastener
