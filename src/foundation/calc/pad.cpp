#include "foundation/calc/pad.h"

#include <cmath>

#include "checks/rules.h"
#include "numbers/rounding.h"

namespace kit::foundation {
namespace {

// mm
struct Plan {
  double L;
  double B;
  double ac;
  double bc;
};

double square(double x) { return x * x; }

// The depth at which 0.6·ft on one face of the punching pyramid carries Pmax on the base beyond it.
std::variant<Depth, NoPad> punchingDepth(const Plan& plan, double Pmax, double ft) {
  const auto [L, B, ac, bc] = plan;
  const double r = 1000 * ft / Pmax;
  const double Q = (2 * B * (L - ac) - square(B - bc)) / (1 + 0.6 * r);
  const double radicand = Q + square(bc);
  const auto h0b =
      static_cast<float>((B * (L - ac) + 0.3 * r * square(B - bc)) / (2 * B * (1 + 0.6 * r)));
  if (!allFinite(radicand, h0b)) return NoPad::Unsound;

  // h0a holds while the foot of the pyramid stays within the width of the base, h0b beyond that.
  const double overhang = (B - bc) / 2;
  if (radicand >= 0) {
    const double h0a = -bc / 2 + std::sqrt(radicand) / 2;
    if (h0a < overhang) return Depth{Trunc_2(h0a)};
  }
  if (h0b >= overhang) return Depth{static_cast<float>(Trunc_2(h0b))};
  return NoPad::NoDepth;
}

struct FaceMoments {
  double I;  // N·mm, carried by the bars along L
  float II;  // N·mm, carried by the bars along B
};

FaceMoments faceMoments(const Plan& plan, double Pmax, float Pmin) {
  const auto [L, B, ac, bc] = plan;
  const auto atFace =
      static_cast<float>(Pmin > 0 ? Pmin + (Pmax - Pmin) * (L + ac) / (2 * L) : 2.0 / 3 * Pmax);
  return {
      .I = 1.0 / 48 * square(L - ac) * (2 * B + bc) * (Pmax + atFace) / 1000,
      .II = static_cast<float>(1.0 / 48 * square(B - bc) * (2 * L + ac) * (Pmax + Pmin) / 1000)};
}

}  // namespace

std::variant<Pad, NoPad> designPad(const Inputs& in, const Pressures& pressures, double ft,
                                   float fy) {
  const double Pmax = Zero_Guard(pressures.max, Eps4);
  const double width = pressures.partialContact ? Zero_Guard(in.width, Eps4) : in.width;
  Plan plan{1000 * in.length, 1000 * width, in.columnLength, in.columnWidth};

  const std::variant<Depth, NoPad> punching = punchingDepth(plan, Pmax, ft);
  if (const auto* none = std::get_if<NoPad>(&punching)) return *none;
  const Depth neededDepth = std::get<Depth>(punching);
  const double needed = std::visit([](double depth) { return depth; }, neededDepth);

  const float typed = in.typedDepth;
  const double h0 = typed == 0 && needed > 0 ? needed : Zero_Guard(typed, Eps4);
  plan.L = 1000 * Zero_Guard(in.length, Eps4);
  const FaceMoments M = faceMoments(plan, Pmax, pressures.min);
  const double momentPerArea = 0.9 * h0 * fy;
  const Pad pad{.neededDepth = neededDepth,
                .tooShallow = typed != 0 && typed < needed,
                .AsI = Trunc_2(M.I / momentPerArea),
                .AsII = static_cast<float>(Trunc_2(static_cast<float>(M.II / momentPerArea)))};
  if (!allFinite(pad.AsI, pad.AsII)) return NoPad::Unsound;
  return pad;
}

}  // namespace kit::foundation
