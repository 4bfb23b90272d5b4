/*
 * Checks an H-section beam on two supports under uniform load for bending, shear and deflection.
 * checkBeam refuses unusable input in stages, from plain numbers to the shape to the strengths for
 * its thicknesses, and only then calls workOut. That order matters, because workOut relies on a
 * limit being present and on dimensions that form an H. The finished figures are tested once more
 * before they are given out, and messageLines puts them into words.
 */
#include "beam/calc/check.h"

#include <cmath>

#include "checks/rules.h"
#include "checks/steel.h"
#include "documents/formats.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::beam {
namespace {

constexpr double SteelModulus = 206;  // kN/mm2

// The limit is optional and workOut dereferences it, so its presence is settled here. Both loads
// may be 0.
bool canBeChecked(const Inputs& in) {
  // A factor of 0 would leave its part of the load out of the design load, and a gravity load
  // below 0 would cancel some of the other.
  return in.limit && allPositive(in.l, in.b, in.gammaG, in.gammaQ) && noneNegative(in.g, in.q) &&
         allFinite(in.l, in.b, in.g, in.q, in.gammaG, in.gammaQ);
}

// The refusal of dimensions that describe no H, saying why.
std::optional<Message> notAnH(const Section& s) {
  switch (shapeOf(s)) {
    case Shape::H: return std::nullopt;
    case Shape::NoSize: return badInput();
    case Shape::FlangesMeet:
      return notice("截面不成H形！\r两翼缘厚 2*tf= " + Num_Text(2 * s.tf) +
                    "mm 不小于截面高 H= " + Num_Text(s.H) + "mm");
    case Shape::NoOutstand:
      return notice("截面不成H形！\r腹板厚 tw= " + Num_Text(s.tw) +
                    "mm 不小于截面宽 B= " + Num_Text(s.B) + "mm");
  }
  // Reached only by a value that is none of the enumerators.
  return badInput();
}

// Finite input can still overflow on the way, for instance in the fourth power of l.
bool isFinite(const Check& c) {
  const auto& [I, W, S, G] = c.properties;
  return allFinite(I, W, S, G, c.qk, c.qd, c.qkl, c.qdl, c.M, c.V, c.sigma, c.tau, c.f, c.ratio);
}

// Equality is exact and ignores the sign of the demand; the capacity is expected not to be
// negative.
Verdict judge(double demand, double capacity) {
  if (!withinLimit(demand, capacity)) return Verdict::Beyond;
  return std::abs(demand) == capacity ? Verdict::AtLimit : Verdict::Within;
}

Check workOut(const Inputs& in, int sigmaK, int vk) {
  Check c{.inputs = in, .sigmaK = sigmaK, .vk = vk};
  const Section& section = c.inputs.section;
  c.properties = propertiesOf(section);
  auto& [I, W, S, G] = c.properties;

  c.qk = in.g + in.q;
  c.qd = in.gammaG * in.g + in.gammaQ * in.q;
  c.qkl = Trunc_2(in.b * c.qk);
  c.qdl = Trunc_2(in.b * c.qd);
  // G is not part of qdl. It joins here with its factor, and in the deflection without one, as
  // that goes by the unfactored load.
  const double designLoad = c.qdl + in.gammaG * G;  // kN/m
  // q·l²/8 and, below, q·l/2: 10 kN/m over 6 m gives 45 kN·m and 30 kN.
  c.M = Trunc_2(0.125 * designLoad * std::pow(in.l, 2));
  // Both casts round to single precision, before and after the cut, so dropping either can change
  // the last digits.
  c.V = static_cast<float>(Trunc_2(static_cast<float>(0.5 * designLoad * in.l)));

  W = Zero_Guard(W, Eps4);
  I = Zero_Guard(I, Eps4);  // cut to 0 for a section of a few millimetres
  // The factor 1000 fits W in cm³ and gives N/mm2: 45 kN·m over 300 cm³ is 150.
  c.sigma = Trunc_2(1000 * c.M / (plasticFactor(section) * W));
  c.tau = Trunc_2(100.0 * (S * c.V) / (I * section.tw));
  c.f = Zero_Guard(
      Trunc_2(5.0 / 384 * (c.qkl + G) * std::pow(in.l, 4) * 100000 / (SteelModulus * I)), Eps4);
  c.ratio = Trunc_1(1000 * in.l / c.f);

  c.bending = judge(c.sigma, c.sigmaK);
  c.shear = judge(c.tau, c.vk);
  // The roles are swapped because a larger ratio means a stiffer beam: a limit of 250 against
  // 366.3 is within.
  c.deflection = judge(*in.limit, std::abs(c.ratio));
  return c;
}

}  // namespace

Outcome checkBeam(const Inputs& inputs) {
  if (!canBeChecked(inputs)) return badInput();
  const Section& section = inputs.section;
  if (const std::optional<Message> contradiction = notAnH(section)) return *contradiction;
  // The flanges are worth what their thickness allows, the web what its own allows.
  const std::optional<int> sigmaK = designStrength(section.grade().name, section.tf);
  const std::optional<int> vk = shearStrength(section.grade().name, section.tw);
  if (!sigmaK || !vk) return thicknessOutOfRange();
  const Check check = workOut(inputs, *sigmaK, *vk);
  if (!isFinite(check)) return badInput();
  return check;
}

std::string verdictWord(Verdict verdict) { return passes(verdict) ? " ok! " : " false! "; }

std::vector<std::string> messageLines(const Check& check) {
  const auto line = [&check](const std::string& effect, Verdict verdict, const std::string& limit) {
    // A limit that is just met shows "=" only when the whole check passes; otherwise its line
    // reads "<" and still counts as ok.
    const bool equal = verdict == Verdict::AtLimit && check.passes();
    const char* sign = !passes(verdict) ? " > " : equal ? " = " : " < ";
    return effect + sign + limit + verdictWord(verdict);
  };
  // The deflection line compares reciprocals, 1/366.3 < 1/250, which is why its sign agrees with
  // the swapped judgement in workOut.
  return {
      line("弯曲正应力    σ= " + Num_SignText(check.sigma) + "N/mm2", check.bending,
           " 抗弯设计值 σk :" + Num_SignText(check.sigmaK) + "N/mm2"),
      line("支座最大剪应力 v= " + Num_SignText(check.tau) + "N/mm2", check.shear,
           " 抗剪设计值 vk : " + Num_SignText(check.vk) + "N/mm2"),
      line("跨中挠度相对值 1/［］= 1/" + Num_SignText(check.ratio), check.deflection,
           " 挠度控制值 1/［］:1/" + Num_SignText(*check.inputs.limit)),
  };
}

Message messageOf(const Check& check) {
  return {joinLines(messageLines(check)), verdictIcon(check.passes()), "校核结果"};
}

}  // namespace kit::beam
