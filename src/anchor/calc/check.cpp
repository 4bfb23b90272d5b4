/*
 * Works out the bearing pressure under a column base and derives from it the tension of the bolt
 * row and the stress at the concrete's edge. Both checks look up their list entries first and then
 * share edgePressures, which yields the pressures or the message that refuses the input; they pass
 * that message on unchanged. The messageOf overloads put a finished check into words. Nothing is
 * kept between calls.
 */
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
std::variant<EdgePressures, Message> edgePressures(const Inputs& base) {
  // A box that holds no number has given NaN, which is neither finite nor above 0.
  if (!allFinite(base.moment, base.axial, base.length, base.width, base.boltDepth) ||
      !allPositive(base.length, base.width, base.boltDepth)) {
    return badInput();
  }
  if (!(base.length / 2 < base.boltDepth && base.boltDepth < base.length)) {
    return boltsOffThePlate();
  }
  // N/A ± 6M/(B·L²), with kN and kN·m turned into N and N·mm. M = 50, N = 100, L = 700 and B = 300
  // give 0.476 ± 2.041, so about 2.52 and -1.56 before rounding.
  const double area = base.width * base.length;
  const double axial = 1000 * base.axial / area;
  const double bending = 6000000 * std::abs(base.moment) / (area * base.length);
  const EdgePressures pressures{.max = Floor_2(axial + bending), .min = Floor_2(axial - bending)};
  // Huge dimensions can overflow the product to infinity, which would make the bending part 0 and
  // leave finite pressures, so the product is tested too.
  if (!allFinite(area * base.length, pressures.max, pressures.min)) return badInput();
  return pressures;
}

}  // namespace

Message boltsOffThePlate() { return notice("受拉锚栓应在底板之内且过底板中线：L/2 < d < L"); }

std::variant<BoltCheck, Message> checkBolts(const Inputs& base) {
  const BoltSize* size = findEntry(kBoltSizes, base.boltSize);
  const BoltCount* count = findEntry(kBoltCounts, base.boltCount);
  if (size == nullptr || count == nullptr) return badInput();
  const std::variant<EdgePressures, Message> pressures = edgePressures(base);
  if (const auto* refusal = std::get_if<Message>(&pressures)) return *refusal;
  const auto& sigma = std::get<EdgePressures>(pressures);

  // This is the divisor of the next line, and it is 0 for a base without load.
  const double range = Zero_Guard(sigma.max + std::abs(sigma.min), Eps5);
  const double e = Floor_2(base.length * sigma.max / range);
  // The pressure is a triangle of length e, so its resultant lies e/3 from the compressed edge. In
  // the example above, with d = 650, e is about 431, x about 506 and a about 206, which leaves a
  // tension of about 58 kN.
  const double x = NonPos_Guard(Floor_2(base.boltDepth - e / 3), Eps5);
  const double a = Floor_2(base.length / 2 - e / 3);

  // Moments about the resultant of the bearing pressure.
  const double tension = (std::abs(base.moment) - base.axial * a / 1000) / x;  // MN
  // From MN to kN, cut toward zero at two decimals.
  const double Nt = std::trunc(tension * 100000) / 100;
  if (!allFinite(range, e, x, a, Nt)) return badInput();

  return BoltCheck{sigma.max, sigma.min, e,        x,
                   a,         Nt,        count->n, base.q345 ? size->q345 : size->q235};
}

// The bolt lists are not read here, yet boltDepth must still be valid, because edgePressures tests
// it for both checks.
std::variant<ConcreteCheck, Message> checkConcrete(const Inputs& base) {
  const ConcreteGrade* grade = findEntry(kConcreteGrades, base.concrete);
  if (grade == nullptr) return badInput();
  const std::variant<EdgePressures, Message> pressures = edgePressures(base);
  if (const auto* refusal = std::get_if<Message>(&pressures)) return *refusal;
  return ConcreteCheck{std::get<EdgePressures>(pressures).max, grade->fcc};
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
