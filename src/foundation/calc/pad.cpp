#include "foundation/calc/pad.h"

#include <algorithm>
#include <array>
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

// A face of the column and the base beyond it, mm.
struct Side {
  double reach;  // from the face to the edge of the base
  double face;   // the width of the face
  double width;  // the width of the base along the face
};

// The faces across L are bc wide, those across B ac wide; the two faces of a pair are alike.
std::array<Side, 2> sidesOf(const Plan& plan) {
  const auto [L, B, ac, bc] = plan;
  return {{{.reach = (L - ac) / 2, .face = bc, .width = B},
           {.reach = (B - bc) / 2, .face = ac, .width = L}}};
}

// mm2: the base beyond the foot of the punching pyramid on this side, bounded by the 45-degree
// lines from the foot's corners or, where those leave the base, by its edges.
double loadedArea(const Side& side, double h0) {
  const double out = side.reach - h0;                      // from the foot to the edge
  const double spare = (side.width - side.face) / 2 - h0;  // from the foot's corner to the side
  if (out <= 0) return 0;
  if (spare >= out) return out * (side.face + 2 * h0 + out);  // the lines end on the edge
  if (spare > 0) return out * side.width - square(spare);     // less a triangle at each corner
  return out * side.width;                                    // the foot spans the base
}

// mm: the mean of the face and of the foot of the pyramid, which goes no wider than the base.
double meanWidth(const Side& side, double h0) {
  return (side.face + std::min(side.face + 2 * h0, side.width)) / 2;
}

bool withstands(const Side& side, double h0, double Pmax, double ft) {
  return Pmax / 1000 * loadedArea(side, h0) <= 0.6 * ft * meanWidth(side, h0) * h0;
}

// The load falls and the resistance grows with the depth, so the least depth that holds is found
// by halving, from a depth that reaches the edge and leaves nothing to punch.
double leastDepth(const Side& side, double Pmax, double ft) {
  double holds = std::max(side.reach, 0.0);
  double fails = 0;
  for (;;) {
    const double middle = fails + (holds - fails) / 2;
    if (middle <= fails || middle >= holds) return holds;
    (withstands(side, middle, Pmax, ft) ? holds : fails) = middle;
  }
}

// kPa, at the column face on the pressed side, from the pressure as it falls along the length that
// bears.
float pressureAtFace(const Plan& plan, const Pressures& p, double Pmax) {
  const auto [L, B, ac, bc] = plan;
  if (!p.partialContact) return static_cast<float>(p.min + (Pmax - p.min) * (L + ac) / (2 * L));
  return static_cast<float>(Pmax * (1 - (L - ac) / (2 * 1000 * p.contact)));
}

struct FaceMoments {
  double I;  // N·mm, carried by the bars along L
  float II;  // N·mm, carried by the bars along B
};

// About the faces, of the pressure on the trapezoid of base beyond each. Along L the pressure
// also falls from Pmax at the edge to P_I at the face, which adds (Pmax − P_I)·B' to the wedge.
FaceMoments faceMoments(const Plan& plan, const Pressures& p, double Pmax) {
  const auto [L, B, ac, bc] = plan;
  const float atFace = pressureAtFace(plan, p, Pmax);
  return {
      .I =
          1.0 / 48 * square(L - ac) * ((2 * B + bc) * (Pmax + atFace) + (Pmax - atFace) * B) / 1000,
      .II = static_cast<float>(1.0 / 48 * square(B - bc) * (2 * L + ac) * (Pmax + p.min) / 1000)};
}

}  // namespace

std::variant<Pad, NoPad> designPad(const Inputs& in, const Pressures& pressures, double ft,
                                   float fy) {
  const Plan plan{1000 * in.length, 1000 * in.width, in.columnLength, in.columnWidth};
  const double Pmax = Zero_Guard(pressures.max, Eps4);

  double needed = 0;
  for (const Side& side : sidesOf(plan)) needed = std::max(needed, leastDepth(side, Pmax, ft));
  needed = Trunc_2(needed);
  if (!allFinite(needed)) return NoPad::Unsound;
  if (needed <= 0) return NoPad::NoDepth;

  const float typed = in.typedDepth;
  const double h0 = typed == 0 ? needed : typed;
  const FaceMoments M = faceMoments(plan, pressures, Pmax);
  const double momentPerArea = 0.9 * h0 * fy;
  const Pad pad{.neededDepth = needed,
                .tooShallow = typed != 0 && typed < needed,
                .AsI = Trunc_2(M.I / momentPerArea),
                .AsII = static_cast<float>(Trunc_2(static_cast<float>(M.II / momentPerArea)))};
  if (!allFinite(pad.AsI, pad.AsII)) return NoPad::Unsound;
  return pad;
}

}  // namespace kit::foundation
