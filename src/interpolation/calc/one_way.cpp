/*
 * Interpolates on the straight line through two points, or says why it cannot, and turns each
 * refusal into a message. The cheap checks on the arguments come first, so the division is never
 * reached with equal bases.
 */
#include "interpolation/calc/one_way.h"

#include "checks/rules.h"
#include "interpolation/calc/between.h"

namespace kit::interpolation {

std::variant<double, OneWayRefusal> interpolate(KnownPoint first, KnownPoint second, double x) {
  if (first.x == second.x) return OneWayRefusal::EqualBases;
  if (!liesBetween(x, first.x, second.x)) return OneWayRefusal::Outside;

  // An infinite span would give the first point's y for any x.
  const double span = second.x - first.x;
  // Between (10, 1) and (20, 3), x = 15 gives 1 + (2 * 5) / 10 = 2.
  const double y = first.y + ((second.y - first.y) * (x - first.x)) / span;
  if (!allFinite(span, y)) return OneWayRefusal::NotFinite;
  return y;
}

Message messageOf(OneWayRefusal refusal) {
  switch (refusal) {
    case OneWayRefusal::EqualBases: return {"请输入数据", Icon::Exclamation, "确定"};
    case OneWayRefusal::Outside: return {"插入数值未介于两原值之间", Icon::Exclamation, "确定"};
    case OneWayRefusal::NotFinite: break;
  }
  return badInput();
}

}  // namespace kit::interpolation
