/*
 * Reads a typed H section, decides whether its shape can be worked with, and derives its
 * properties and slenderness. Callers run shapeOf before the slenderness functions, which divide
 * by the thicknesses. The judgements use uncut ratios, and flangeRatio and webRatio give the cut
 * ones for display.
 */
#include "beam/calc/section.h"

#include <cmath>

#include "checks/rules.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace kit::beam {
namespace {

// A section of 70.08 cm2 weighs 0.550128 kN/m, which propertiesOf cuts to 0.55.
constexpr double SteelWeightFactor = 0.00785;  // kN/m for each cm2

// The limits of slenderness scale with the square root of 235 over the yield strength.
double epsilon(const Section& section) { return std::sqrt(235.0 / section.grade().fy); }

double uncutFlangeRatio(const Section& s) { return 0.5 * (s.B - s.tw) / s.tf; }

double uncutWebRatio(const Section& s) { return webDepth(s) / s.tw; }

}  // namespace

Section sectionOf(const SectionTexts& texts) {
  return {.H = Num_ReadOrNaN(texts.H),
          .B = Num_ReadOrNaN(texts.B),
          .tw = Num_ReadOrNaN(texts.tw),
          .tf = static_cast<float>(Num_ReadOrNaN(texts.tf)),
          .q345 = texts.q345};
}

Shape shapeOf(const Section& s) {
  // This test comes first, so the comparisons below see positive, finite sizes.
  if (!allPositive(s.H, s.B, s.tw, s.tf) || !allFinite(s.H, s.B, s.tw, s.tf)) return Shape::NoSize;
  if (webDepth(s) <= 0) return Shape::FlangesMeet;
  if (s.tw >= s.B) return Shape::NoOutstand;
  return Shape::H;
}

double webDepth(const Section& section) { return section.H - 2 * section.tf; }

Properties propertiesOf(const Section& section) {
  const double H = section.H;
  const double B = section.B;
  const double tw = section.tw;
  const double tf = section.tf;

  // The web, the flanges about their own axes, and the flanges moved out to their distance from
  // mid-height. For 300*200*8*12 the sum is 113606784 mm4, cut to 11360.67 cm4.
  const double inertia = tw * std::pow(H - 2 * tf, 3) / 12 + 2 * B * std::pow(tf, 3) / 12 +
                         2 * B * tf * std::pow(H / 2 - tf / 2, 2);                      // mm4
  const double firstMoment = B * tf * (H - tf) / 2 + tw / 2 * std::pow(H / 2 - tf, 2);  // mm3
  const double I = Trunc_2(inertia / 10000);
  const double A = Trunc_2((2 * B * tf + tw * (H - 2 * tf)) / 100);  // cm2
  return {.I = I,
          .W = Trunc_2(20 * I / H),
          .S = static_cast<float>(Trunc_2(firstMoment / 1000)),
          .G = Trunc_2(SteelWeightFactor * A)};
}

float flangeRatio(const Section& section) {
  const auto ratio = static_cast<float>(uncutFlangeRatio(section));
  return static_cast<float>(Trunc_1(ratio));
}

double webRatio(const Section& section) { return Trunc_1(uncutWebRatio(section)); }

bool flangePasses(const Section& section) {
  // For Q345 epsilon is about 0.825, which lowers the limit from 15 to about 12.38.
  return uncutFlangeRatio(section) <= 15 * epsilon(section);
}

std::string_view stiffenerAdvice(const Section& section) {
  const double ratio = uncutWebRatio(section);
  if (ratio <= 80 * epsilon(section)) return "可不配加劲肋！";
  if (ratio <= 170 * epsilon(section)) return "应配横加劲肋！";
  return "配横纵加劲肋！";
}

float plasticFactor(const Section& section) {
  // A flange exactly at the limit keeps 1.05. In Q235, a ratio of 14 passes flangePasses yet gets
  // 1.0.
  return 13 * epsilon(section) < uncutFlangeRatio(section) ? 1.0F : 1.05F;
}

}  // namespace kit::beam
