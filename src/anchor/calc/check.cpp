#include "anchor/calc/check.h"

#include <cmath>

#include "checks/rules.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::anchor {
namespace {

struct EdgePressures {
  double max;
  double min;
};

// N/mm2. The base is symmetric, so a reversed moment loads the other edge alike.
std::optional<EdgePressures> edgePressures(const Inputs& base) {
  const double area = base.width * base.length;
  const double axial = 1000 * base.axial / area;
  const double bending = 6000000 * std::abs(base.moment) / (area * base.length);
  const EdgePressures pressures{.max = Floor_2(axial + bending), .min = Floor_2(axial - bending)};
  const bool sound = noneNegative(base.length, base.width, base.boltDepth) &&
                     allFinite(area * base.length, base.boltDepth, pressures.max, pressures.min);
  return sound ? std::optional(pressures) : std::nullopt;
}

}  // namespace

Inputs guarded(Inputs inputs) {
  inputs.width = Zero_Guard(inputs.width, Eps5);
  inputs.length = Zero_Guard(inputs.length, Eps5);
  return inputs;
}

std::optional<BoltCheck> checkBolts(const Inputs& inputs) {
  const Inputs base = guarded(inputs);
  const BoltSize* size = findEntry(kBoltSizes, base.boltSize);
  const BoltCount* count = findEntry(kBoltCounts, base.boltCount);
  const std::optional<EdgePressures> sigma = edgePressures(base);
  if (size == nullptr || count == nullptr || !sigma) return std::nullopt;

  const double range = Zero_Guard(sigma->max + std::abs(sigma->min), Eps5);
  const double e = Floor_2(base.length * sigma->max / range);
  const double x = NonPos_Guard(Floor_2(base.boltDepth - e / 3), Eps5);
  const double a = Floor_2(base.length / 2 - e / 3);

  // Moments about the resultant of the bearing pressure.
  const double tension = (std::abs(base.moment) - base.axial * a / 1000) / x;  // MN
  const double Nt = std::trunc(tension * 100000) / 100;
  if (!allFinite(range, e, x, a, Nt)) return std::nullopt;

  return BoltCheck{sigma->max, sigma->min, e,        x,
                   a,          Nt,         count->n, base.q345 ? size->q345 : size->q235};
}

std::optional<ConcreteCheck> checkConcrete(const Inputs& inputs) {
  const ConcreteGrade* grade = findEntry(kConcreteGrades, inputs.concrete);
  const std::optional<EdgePressures> sigma = edgePressures(guarded(inputs));
  if (grade == nullptr || !sigma) return std::nullopt;
  return ConcreteCheck{sigma->max, grade->fcc};
}

Message messageOf(const BoltCheck& check) {
  const bool passes = check.passes();
  const std::string n = Num_SignText(check.n);
  return {"锚栓所受最大拉力 Nt = " + Num_SignText(check.Nt) + (passes ? "KN  < " : "KN  > ") + n +
              "Ntk=" + n + "*" + Num_SignText(check.Ntk) + "=" + Num_SignText(check.capacity()) +
              (passes ? " KN   Ok!" : " KN   False!"),
          verdictIcon(passes), "验算结果"};
}

Message messageOf(const ConcreteCheck& check) {
  const bool passes = check.passes();
  return {"底板边缘混凝土最大压应力 σmax =" + Num_SignText(check.sigmaMax) +
              (passes ? " <  fcc=" : " >  fcc=") + Num_SignText(check.fcc) +
              (passes ? "  Ok!" : "  False!"),
          verdictIcon(passes), "验算结果"};
}

}  // namespace kit::anchor
