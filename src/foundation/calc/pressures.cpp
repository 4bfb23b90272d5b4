#include "foundation/calc/pressures.h"

#include <algorithm>
#include <cmath>

#include "checks/rules.h"
#include "numbers/rounding.h"

namespace kit::foundation {
namespace {

double bearingCapacity(const Inputs& in) {
  if (const auto* direct = std::get_if<DirectCapacity>(&in.capacity)) return direct->f;
  const auto& [fk, gamma, etaB, etaD] = std::get<CorrectedCapacity>(in.capacity);
  const double b = std::clamp(in.width, 3.0, 6.0);
  const double d = std::max<double>(in.embedment, 0.5);
  return fk + etaB * gamma * (b - 3) + double{etaD} * in.gammaM * (d - 0.5);
}

// N + Gk, kN: the column's load with the weight of the footing and the soil on it.
double verticalLoad(const Inputs& in, float area) {
  return in.axial + static_cast<float>(double{area} * in.gammaM * in.embedment);
}

}  // namespace

std::variant<Pressures, NoPressures> basePressures(const Inputs& in) {
  const double L = in.length;
  const double B = in.width;
  const double f = bearingCapacity(in);
  const auto area = static_cast<float>(L * B);
  const double moment = in.moment + in.shear * in.embedment;
  const double load = verticalLoad(in, area);
  const float A = Zero_Guard(area, Eps4);
  const double Wx = Zero_Guard(B * (L * L) / 6, Eps4);
  if (!allFinite(f, load, Wx)) return NoPressures::Unsound;
  // Nothing presses the base on the ground, whatever the moment.
  if (load <= 0) return NoPressures::WhollyLiftsOff;
  const double ex = moment / load;
  if (!allFinite(ex)) return NoPressures::Unsound;

  // The base is symmetric, so a reversed moment loads the other edge alike.
  const double e = std::abs(ex);
  if (e > L / 4) return NoPressures::LiftsOff;

  const float overburden = in.gammaM * in.embedment;
  const double mean = in.axial / A + overburden;
  const bool partialContact = e > L / 6;
  double max = 0;
  float min = 0;
  double contact = L;
  if (partialContact) {
    // A triangle of pressure, 3a long.
    const float a = Zero_Guard(static_cast<float>(L / 2 - e), Eps4);
    max = 2 * verticalLoad(in, A) / (3 * Zero_Guard(B, Eps4) * a);
    contact = 3 * double{a};
  } else {
    const double bending = std::abs(moment) / Wx;
    max = mean + bending;
    min = static_cast<float>(mean - bending);
  }

  const Pressures cut{.f = Trunc_2(f),
                      .mean = Trunc_2(mean),
                      .max = Trunc_2(max),
                      .min = static_cast<float>(Trunc_2(min)),
                      .ex = Trunc_2(ex),
                      .partialContact = partialContact,
                      .contact = contact};
  if (!allFinite(cut.f, cut.mean, cut.max, cut.min, cut.ex)) return NoPressures::Unsound;
  return cut;
}

}  // namespace kit::foundation
