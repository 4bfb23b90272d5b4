#include "singlebeam/calc/check.h"

#include <cmath>
#include <limits>

#include "checks/rules.h"
#include "checks/steel.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"
#include "singlebeam/calc/loading.h"

namespace kit::singlebeam {
namespace {

constexpr double SteelModulus = 206000;  // N/mm2

// Beyond this a count of loads has no whole number.
constexpr double kLargestCount = 2147483648.0;

// A governing moment counts only where it is larger than Mmax by more than the noise of
// single-precision coefficients.
constexpr double kMomentTolerance = 1e-6;

double length(std::string_view text) { return Zero_Guard(Num_Read(text), Eps4); }

// The plastic development factors of the code run from 1.0 (no plastic part) to 1.2; a factor
// outside them would scale the bending stress away.
constexpr double kLeastGammaX = 1.0;
constexpr double kGreatestGammaX = 1.2;

struct Read {
  Given design;
  Given characteristic;
  double dead, live;  // of the case's kind of load
  double Ix, Wx, Sx, tw;
  float tf, gammaX;
  double typedGammaX;  // before it is held in single precision
  std::optional<double> limit;
};

// A box that the case reads must hold a number; a dimension that it does not take keeps the
// meaning of its empty box and plays no part.
double dimension(std::string_view text, bool used) {
  return used ? Num_ReadOrNaN(text) : length(text);
}

Read readInputs(const Inputs& in, const LoadCase& loadCase) {
  const Uses& uses = loadCase.uses;
  const Given dimensions{Num_ReadOrNaN(in.L), dimension(in.a, uses.a), dimension(in.b, uses.b),
                         dimension(in.c, uses.c), 0};
  // The totals as they stand, also where they were typed over.
  const LoadTexts& loads = in.loadsOf(loadCase.kind);
  Read read{.design = dimensions, .characteristic = dimensions};
  read.design.load = Round_2(Num_ReadOrNaN(loads.design));
  read.characteristic.load = Round_2(Num_ReadOrNaN(loads.characteristic));
  read.dead = Num_ReadOrNaN(loads.dead);
  read.live = Num_ReadOrNaN(loads.live);
  read.Ix = Num_ReadOrNaN(in.Ix);
  read.Wx = Num_ReadOrNaN(in.Wx);
  read.Sx = Num_ReadOrNaN(in.Sx);
  read.tw = workingWeb(in.tw, in.sectionTag);
  read.tf = workingFlange(in.tf);
  read.typedGammaX = Num_ReadOrNaN(in.gammaX);
  read.gammaX = static_cast<float>(read.typedGammaX);
  // The limit is judged in single precision, beyond whose range it would be infinite.
  const std::optional<double> limit = deflectionLimit(in.deflectionLimit);
  if (limit && *limit <= std::numeric_limits<float>::max()) read.limit = limit;
  return read;
}

// A factor of 0 would leave its part of the load out of the design load. The live factor of
// moments is held in single precision, where a tiny one is 0.
bool factorsValid(const LoadTexts& loads, LoadKind frame) {
  const double deadFactor = Num_ReadOrNaN(loads.deadFactor);
  const double liveFactor = Num_ReadOrNaN(loads.liveFactor);
  const bool liveHeld = frame != LoadKind::Moment || static_cast<float>(liveFactor) > 0;
  return allPositive(deadFactor, liveFactor) && liveHeld && allFinite(deadFactor, liveFactor);
}

// Point and distributed loads bear down: a negative one would cancel another or lift the beam.
// A moment keeps its sign.
bool loadsValid(const Read& r, LoadKind frame) {
  const double design = r.design.load;
  const double characteristic = r.characteristic.load;
  if (!allFinite(r.dead, r.live, design, characteristic)) return false;
  return frame == LoadKind::Moment || noneNegative(r.dead, r.live, design, characteristic);
}

bool canBeChecked(const Inputs& in, const LoadCase& loadCase, const Read& r) {
  // Sizes describe a beam only above 0: a span of 0 would stand in as 0.1 mm, on which any load
  // passes. A dimension the case does not take plays no part.
  const Given& g = r.design;
  const Uses& uses = loadCase.uses;
  if (!allPositive(g.L, uses.a ? g.a : 1, uses.b ? g.b : 1, uses.c ? g.c : 1) ||
      !allFinite(g.L, g.a, g.b, g.c)) {
    return false;
  }
  if (!loadsValid(r, loadCase.kind) || !factorsValid(in.loadsOf(loadCase.kind), loadCase.kind)) {
    return false;
  }
  // The stresses multiply by Sx and divide by the others: with any of them 0 a stress would vanish
  // or be judged on a stand-in. An empty flange would take the thinnest band's strength.
  if (!allPositive(r.Ix, r.Wx, r.Sx, r.tw, r.tf) || !allFinite(r.Ix, r.Wx, r.Sx, r.tw, r.tf)) {
    return false;
  }
  // A typed γx is judged against its range once everything else is known to be a beam.
  if (std::isnan(r.typedGammaX)) return false;
  // The limit is held in single precision, where 1E39 is no number.
  if (!r.limit || !std::isfinite(static_cast<float>(*r.limit))) return false;
  // The case's formulas hold only for dimensions that keep its rules, wherever they came from.
  if (!brokenRules(loadCase, g.L, g.a, g.b, g.c).empty()) return false;
  if (loadCase.spaced()) {
    const float whole = wholeSpacings(g.L, g.c);
    const float N = spacingRatio(g.L, g.c);
    if (whole == 0 || std::abs(whole) >= kLargestCount || std::abs(N) >= kLargestCount) {
      return false;
    }
  }
  return true;
}

// The moment of largest magnitude where it exceeds Mmax, or nothing.
struct Governing {
  bool known;  // the loads could be laid on the beam
  std::optional<double> M;
};

Governing governingOver(const LoadCase& loadCase, const Given& g, double Mmax) {
  const std::optional<Loading> loading =
      loadingOf(loadCase.code, {g.L, g.a, g.b, g.c}, {g.load, g.load, g.load});
  if (!loading) return {false, std::nullopt};
  const double M = governingMoment(*loading);
  const bool larger = std::abs(M) > std::abs(Mmax) * (1 + kMomentTolerance) &&
                      std::abs(Round_2(M)) > std::abs(Round_2(Mmax));
  return {true, larger ? std::optional(M) : std::nullopt};
}

bool isFinite(const Check& c) {
  return allFinite(c.RA, c.RB, c.Mmax, c.governing.value_or(0), c.sigma, c.tauA, c.tauB, c.fmax,
                   c.ratio);
}

// Only when every item passes does an item at its limit show " = ".
std::string_view sign(const Check& check, const Item& item) {
  if (!item.passes) return " > ";
  return item.atLimit && check.passes() ? " = " : " < ";
}

}  // namespace

Totals totalsOf(const LoadTexts& texts, LoadKind frame) {
  const double dead = Num_Read(texts.dead);
  const double live = static_cast<float>(Num_Read(texts.live));
  const double deadFactor = Num_Read(texts.deadFactor);
  const double characteristic = Round_2(dead + live);
  if (frame == LoadKind::Moment) {
    const auto liveFactor = static_cast<float>(Num_Read(texts.liveFactor));
    const float liveProduct = liveFactor * static_cast<float>(live);
    return {characteristic, Round_2(deadFactor * dead + liveProduct)};
  }
  const double liveFactor = Num_Read(texts.liveFactor);
  return {characteristic, Round_2(deadFactor * dead + liveFactor * live)};
}

const LoadTexts& Inputs::loadsOf(LoadKind frame) const {
  switch (frame) {
    case LoadKind::Point: return point;
    case LoadKind::Spread: return spread;
    case LoadKind::Moment: return moment;
  }
  return point;
}

bool isTubeTag(std::string_view tag) { return tag == "等边矩形管" || tag == "不等边矩形管"; }

double workingWeb(std::string_view tw, std::string_view tag) {
  const double web = Num_ReadOrNaN(tw);
  return isTubeTag(tag) ? 2 * web : web;
}

float workingFlange(std::string_view tf) { return static_cast<float>(Num_ReadOrNaN(tf)); }

Message gammaXOutOfRange() { return notice("x轴塑性发展系数γx应在 1.0 至 1.2 之间！"); }

Message unfinishedCase() { return {"此分项尚未完成！", Icon::None, ""}; }

std::string_view verdictWord(bool passes) { return passes ? " ok! " : " false!"; }

std::string Check::ratioText() const { return deflects ? "1/" + Num_SignText(ratio) : "1/∞"; }

std::vector<Rule> brokenRules(const Inputs& inputs) {
  const LoadCase* loadCase = findCase(inputs.code);
  if (loadCase == nullptr) return {};
  return brokenRules(*loadCase, length(inputs.L), length(inputs.a), length(inputs.b),
                     length(inputs.c));
}

Outcome checkBeam(const Inputs& inputs) {
  const LoadCase* loadCase = findCase(inputs.code);
  if (loadCase == nullptr) return badInput();
  const Read r = readInputs(inputs, *loadCase);
  if (!canBeChecked(inputs, *loadCase, r)) return badInput();
  if (!(r.typedGammaX >= kLeastGammaX && r.typedGammaX <= kGreatestGammaX)) {
    return gammaXOutOfRange();
  }
  const std::optional<int> f = designStrength(inputs.grade, r.tf);
  const std::optional<int> fv = shearStrength(inputs.grade, r.tw);
  if (r.tf > kThickestPlate || r.tw > kThickestPlate) return thicknessOutOfRange();
  if (!f || !fv) return badInput();

  Check c{.loadCase = loadCase,
          .inputs = inputs,
          .designLoad = r.design.load,
          .characteristicLoad = r.characteristic.load,
          .f = *f,
          .fv = *fv};
  if (loadCase->spaced()) {
    c.wholeN = wholeSpacings(r.design.L, r.design.c);
    c.ratioN = spacingRatio(r.design.L, r.design.c);
  }
  const Forces forces = loadCase->forces(r.design);
  c.RA = forces.RA;
  c.RB = forces.RB;
  c.momentKnown = forces.Mmax.has_value();
  c.Mmax = forces.Mmax.value_or(0);
  c.mmaxText = forces.mmaxText;
  if (!c.momentKnown) c.notices.push_back(unfinishedCase());
  if (c.momentKnown) {
    const Governing governing = governingOver(*loadCase, r.design, c.Mmax);
    // At a fixed end the moment can far exceed Mmax; a beam whose loads cannot be laid out (more
    // spacings than any beam has, or a load off the span) is not judged on Mmax alone.
    const bool fixedEnd = loadCase->family() == 2 || loadCase->family() == 3;
    if (fixedEnd && !governing.known) return badInput();
    c.governing = governing.M;
  }

  const double M = c.governing.value_or(c.Mmax);
  c.sigma = std::abs(1000 * (M / (static_cast<double>(r.gammaX) * r.Wx)));
  c.tauA = 100 * ((c.RA * r.Sx) / (r.Ix * r.tw));
  c.tauB = 100 * ((c.RB * r.Sx) / (r.Ix * r.tw));

  const EIDeflection deflection = loadCase->deflection(r.characteristic);
  c.deflectionKnown = deflection.fEI.has_value();
  c.deflectionText = deflection.text;
  if (!c.deflectionKnown) c.notices.push_back(unfinishedCase());
  const double fEI = deflection.fEI.value_or(0);
  c.fmax = 100000000 * (fEI / (SteelModulus * r.Ix));
  c.deflects = c.fmax != 0;
  if (!c.deflects) {
    c.ratio = 100000000;
  } else {
    const double span = c.cantilever() ? 2 * r.design.L : r.design.L;
    c.ratio = static_cast<float>((span / std::abs(c.fmax)) * 1000);
    c.ratio = static_cast<float>(Round_1(c.ratio));
  }
  if (!std::isfinite(fEI)) return badInput();

  c.RA = Round_2(c.RA);
  c.RB = Round_2(c.RB);
  c.Mmax = Round_2(c.Mmax);
  if (c.governing) c.governing = Round_2(*c.governing);
  c.sigma = Round_2(c.sigma);
  c.tauA = Round_2(c.tauA);
  c.tauB = Round_2(c.tauB);
  c.fmax = Round_2(c.fmax);
  // Rounding scales the value up first, so a value near the double range overflows there.
  if (!isFinite(c)) return badInput();
  c.tauMax = std::max(std::abs(c.tauA), std::abs(c.tauB));
  c.limit = static_cast<float>(*r.limit);

  c.bending = {c.momentKnown && c.sigma <= c.f, c.sigma == c.f};
  c.shear = {c.tauMax <= c.fv, c.tauMax == c.fv};
  c.deflection = {c.deflectionKnown && c.ratio >= c.limit, c.ratio == c.limit};
  return c;
}

std::vector<std::string> messageLines(const Check& check) {
  const auto line = [&check](const std::string& head, const Item& item, std::string_view middle) {
    return head + std::string(sign(check, item)) + std::string(middle) +
           std::string(verdictWord(item.passes));
  };
  const std::string fail(verdictWord(false));
  std::vector<std::string> lines;
  if (check.momentKnown) {
    lines.push_back(line("弯曲正应力    σmax= " + Num_SignText(check.sigma) + " N/mm2",
                         check.bending, " 抗弯设计值  f :" + Num_SignText(check.f) + " N/mm2"));
  } else {
    lines.push_back(std::string(kUnfinishedMoment) + fail);
  }
  lines.push_back(line("支座最大剪应力τmax= " + Num_SignText(check.tauMax) + " N/mm2", check.shear,
                       " 抗剪设计值 fv :" + Num_SignText(check.fv) + " N/mm2"));
  if (check.deflectionKnown) {
    const std::string span = check.cantilever() ? "2L" : "L";
    const std::string head = check.cantilever() ? "跨中挠度相对值 v=2L/ " : "跨中挠度相对值  v=L/ ";
    lines.push_back(line(head + Num_SignText(check.ratio), check.deflection,
                         " 挠度控制值  ［v］:" + span + "/" + Num_SignText(check.limit)));
  } else {
    lines.push_back(std::string(kUnfinishedDeflection) + fail);
  }
  if (check.governing) {
    lines.push_back("控制弯矩 M=" + Num_SignText(*check.governing) + " KN.M（σmax按此弯矩验算）");
  }
  return lines;
}

Message messageOf(const Check& check) {
  std::string text;
  for (const std::string& line : messageLines(check)) {
    if (!text.empty()) text += '\r';
    text += line;
  }
  return {text, verdictIcon(check.passes()), "校核结果"};
}

}  // namespace kit::singlebeam
