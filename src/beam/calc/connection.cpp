/*
 * Checks a row of friction bolts against slip and the plate they hold against shear, from the
 * beam's support shear and the typed sizes. checkConnection returns a Message when it cannot work
 * with the input, else a ConnectionCheck that messageOf turns into verdicts. boltCount and
 * beyondBoltRange prepare and screen the typed number beforehand.
 */
#include "beam/calc/connection.h"

#include <cmath>
#include <limits>

#include "checks/rules.h"
#include "checks/steel.h"
#include "documents/formats.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::beam {
namespace {

constexpr double kMostBolts = 32767;

}  // namespace

double boltCount(std::string_view text) {
  return Num_ReadStrict(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

// NaN compares false, so text that is no number counts as within range here; checkConnection
// refuses it later.
bool beyondBoltRange(double n) { return std::abs(n) > kMostBolts; }

ConnectionOutcome checkConnection(const Connection& connection) {
  const auto& [V, webDepth, n, boltSize, typedMu, t, L, q345] = connection;
  const BoltSize* bolt = findEntry(kBoltSizes, boltSize);
  // Half a bolt, or none, carries nothing that the formulas would credit it with.
  const bool counted = isCount(n) && n >= 1 && !beyondBoltRange(n);
  // The null test must stand before bolt->P and bolt->d0 are read below.
  if (bolt == nullptr || !counted || !allPositive(t, L) || !allFinite(V, webDepth, typedMu, t, L)) {
    return badInput();
  }
  if (!slipFactorWithinRange(typedMu)) return slipFactorOutOfRange();
  // The plate is bolted to the web, so it must fit between the flanges.
  if (L > webDepth) {
    return notice("连接板宽度L= " + Num_Text(L) +
                  "mm 大于梁腹板净高 H-2*tf= " + Num_Text(static_cast<float>(webDepth)) + "mm！");
  }
  const std::optional<int> fv = shearStrength(q345 ? "Q345" : "Q235", t);
  if (!fv) return thicknessOutOfRange();

  const auto mu = static_cast<float>(typedMu);
  // Three M20 bolts at a slip factor of 0.35: 0.35 * 0.9 * 155 = 48.825, cut to 48.8 kN each,
  // 146.4 kN for the row.
  ConnectionCheck check{.Nvb = Trunc_1(mu * 0.9 * bolt->P), .fv = *fv};
  const float netWidth = L - static_cast<float>(n) * bolt->d0;
  // With holes as wide as the plate or wider, tau stays empty and the plate fails: 60 mm less
  // three holes of 22 mm is -6 mm.
  if (netWidth > 0) {
    check.tau = 1000 * V / (netWidth * t);
    if (!allFinite(*check.tau)) return badInput();
  }
  check.boltsPass = withinLimit(V, n * check.Nvb);
  check.platePasses = check.tau && withinLimit(*check.tau, check.fv);
  return check;
}

Message messageOf(const ConnectionCheck& check) {
  const bool passes = check.boltsPass && check.platePasses;
  const std::string verdicts =
      joinLines({check.boltsPass ? "螺栓抗剪满足要求！" : "螺栓抗剪不满足要求！",
                 check.platePasses ? "连接板抗剪满足要求！" : "连接板抗剪不满足要求！"});
  return {passes ? "螺栓、连接板抗剪均满足要求！" : verdicts, verdictIcon(passes), "验算结果"};
}

}  // namespace kit::beam
