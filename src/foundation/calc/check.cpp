#include "foundation/calc/check.h"

#include <utility>

#include "checks/rules.h"
#include "numbers/rounding.h"

namespace kit::foundation {
namespace {

// A box that holds no number has given NaN, which is neither finite nor above 0.
bool areSizes(auto... values) { return allFinite(values...) && allPositive(values...); }
// Unit weights and correction factors, and a typed depth of 0, which takes the computed one.
bool areZeroOrMore(auto... values) { return allFinite(values...) && noneNegative(values...); }

bool isSound(const Capacity& capacity) {
  if (const auto* direct = std::get_if<DirectCapacity>(&capacity)) return areSizes(direct->f);
  const auto& [fk, gamma, etaB, etaD] = std::get<CorrectedCapacity>(capacity);
  return areSizes(fk) && areZeroOrMore(gamma, etaB, etaD);
}

// A negative length aside, which has a message of its own.
bool isSound(const Inputs& in) {
  return allFinite(in.length, in.axial, in.moment, in.shear) && in.length != 0 &&
         isSound(in.capacity) &&
         areSizes(in.columnLength, in.columnWidth, in.embedment, in.width) &&
         areZeroOrMore(in.typedDepth, in.gammaM);
}

// ac and bc in mm, L and B in m.
bool columnStandsOnTheBase(const Inputs& in) {
  return in.columnLength <= 1000 * in.length && in.columnWidth <= 1000 * in.width;
}

Check refusal(Message message = badInput()) {
  return {.refused = true, .messages = {std::move(message)}};
}

Message verdictOn(const Pressures& p) {
  // In binary 1.2·f can fall a hair short of a Pmax that equals it. A real excess is 0.002 or more.
  constexpr double kHair = 1E-9;
  const bool meanPasses = p.mean <= p.f;
  const bool edgePasses = Zero_Guard(p.max, Eps4) <= 1.2 * p.f + kHair;
  const char* text = meanPasses && edgePasses ? "底面积验算均通过！"
                     : meanPasses             ? "Pmax > 1.2 * f  底面积验算未通过！"
                     : edgePasses             ? "P > f  验算未通过！"
                                  : "Pmax > 1.2 * f，P > f  底面积验算均未通过！";
  return {text, verdictIcon(meanPasses && edgePasses), "验算结果"};
}

}  // namespace

Message columnOffTheBase() { return notice("砼柱截面应在基础底面之内：\rac ≤ L，bc ≤ B"); }

Message partialLiftOff() {
  return {"基底部分脱开地基，且偏心矩ex > L / 4，重新验算", Icon::Critical, "注意"};
}

Message wholeLiftOff() {
  return {"基底全部脱开地基（N + Gk ≤ 0），重新验算", Icon::Critical, "注意"};
}

Check checkFooting(const Inputs& in) {
  const ConcreteGrade* concrete = findEntry(kConcreteGrades, in.concrete);
  const BarGrade* bars = findEntry(kBarGrades, in.bars);
  if (concrete == nullptr || bars == nullptr || !isSound(in)) return refusal();
  if (in.length < 0) return refusal({"此部分尚未完成！", Icon::None, "注意！"});
  if (!columnStandsOnTheBase(in)) return refusal(columnOffTheBase());

  const std::variant<Pressures, NoPressures> ground = basePressures(in);
  if (const auto* none = std::get_if<NoPressures>(&ground)) {
    switch (*none) {
      case NoPressures::Unsound: return refusal();
      case NoPressures::WhollyLiftsOff: return {.messages = {wholeLiftOff()}};
      case NoPressures::LiftsOff: return {.messages = {partialLiftOff()}};
    }
  }
  const auto& pressures = std::get<Pressures>(ground);

  const std::variant<Pad, NoPad> design = designPad(in, pressures, concrete->ft, bars->fy);
  if (const auto* none = std::get_if<NoPad>(&design)) {
    if (*none == NoPad::Unsound) return refusal();
    return {.pressures = pressures,
            .messages = {{"肯定是哪出问题了！！", Icon::Critical, "注意！"}}};
  }

  Check check{.pressures = pressures, .pad = std::get<Pad>(design)};
  if (check.pad->tooShallow) {
    check.messages.push_back({"输入的基础有效高度不满足要求！", Icon::None, "注意！"});
  }
  check.messages.push_back(verdictOn(pressures));
  return check;
}

}  // namespace kit::foundation
