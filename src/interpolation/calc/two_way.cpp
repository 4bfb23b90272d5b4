#include "interpolation/calc/two_way.h"

#include "checks/rules.h"
#include "interpolation/calc/between.h"
#include "numbers/rounding.h"

namespace kit::interpolation {
namespace {

// Two columns, or two rows, with the same argument must hold the same values.
bool isConsistent(const TwoWayInputs& in) {
  const bool columnsAgree = in.X11 == in.X12 && single(in.X21) == single(in.X22);
  const bool rowsAgree = in.X11 == in.X21 && single(in.X12) == single(in.X22);
  return (in.A1 != in.A2 || columnsAgree) && (in.B1 != in.B2 || rowsAgree);
}

// Equal bounds are nudged apart, so that there is something to divide by.
double span(double from, double to) { return (from == to ? to + Eps4 : to) - from; }

}  // namespace

std::variant<TwoWayResults, TwoWayRefusal> interpolate(const TwoWayInputs& in) {
  if (!liesBetween(in.Ai, in.A1, in.A2)) return TwoWayRefusal::AiOutside;
  if (!liesBetween(in.Bj, in.B1, in.B2)) return TwoWayRefusal::BjOutside;
  if (!isConsistent(in)) return TwoWayRefusal::Inconsistent;

  const double spanA = span(in.A1, in.A2);
  const double spanB = span(in.B1, in.B2);
  const double p = (in.Ai - in.A1) / spanA;
  const double q = (in.Bj - in.B1) / spanB;

  const double X22 = single(in.X22);
  const double X1i = in.X11 + (in.X12 - in.X11) * p;
  const double X2i = single(in.X21 + (X22 - in.X21) * p);
  const TwoWayResults out{.X1i = Round_2(X1i),
                          .Xj1 = Round_2(in.X11 + (in.X21 - in.X11) * q),
                          .Xji = Round_2(X1i + (X2i - X1i) * q),
                          .Xj2 = Round_2(in.X12 + (X22 - in.X12) * q),
                          .X2i = single(Round_2(X2i))};

  // An infinite span would give the first row or column for any argument.
  if (!allFinite(spanA, spanB, out.X1i, out.Xj1, out.Xji, out.Xj2, out.X2i)) {
    return TwoWayRefusal::NotFinite;
  }
  return out;
}

Message messageOf(TwoWayRefusal refusal) {
  switch (refusal) {
    case TwoWayRefusal::AiOutside: return notice("插入的数值 Ai 未介于A1、A2两原值之间");
    case TwoWayRefusal::BjOutside: return notice("插入的数值 Bj 未介于B1、B2两原值之间");
    case TwoWayRefusal::Inconsistent: return notice("   输入的数据有误！  ");
    case TwoWayRefusal::NotFinite: break;
  }
  return badInput();
}

}  // namespace kit::interpolation
