#include "singlebeam/calc/report.h"

#include "documents/formats.h"
#include "numbers/number_text.h"

namespace kit::singlebeam {
namespace {

std::string s(std::string_view text) { return std::string(text); }

std::string dimensionsLine(const Inputs& in, const Uses& uses) {
  std::string line = "     3、计算模型基本参数：长  L =" + in.L + " M";
  if (uses.a) line += " a=" + in.a + " M";
  if (uses.b) line += " b=" + in.b + " M";
  if (uses.c) line += " c=" + in.c + " M";
  return line;
}

// The heads of the two lines of a kind of load's totals, up to the name of the total, the sums
// that follow them, the blanks that keep "=" in its column after the mark of a typed total, and
// the unit of the total: a force, a force along the span, or a moment.
struct TotalLines {
  std::string_view characteristic, characteristicSum;
  std::string_view design, designSum;
  std::string_view typedGap;
  std::string_view unit;
};

constexpr TotalLines kPointTotals{"     4、集中力：标准值Pk",
                                  "=Pg+Pq          =",
                                  "                设计值Pd",
                                  "=Pg*γG+Pq*γQ  =",
                                  "    ",
                                  "  KN"};
constexpr TotalLines kSpreadTotals{"     4、均布力：标准值qk",
                                   "=qg+qq          =",
                                   "                设计值qd",
                                   "=qg*γG+qq*γQ  =",
                                   "    ",
                                   "  KN/M"};
constexpr TotalLines kMomentTotals{"     4、集中弯矩：标准值Mk",
                                   "=Mg+Mq        =",
                                   "                  设计值Md",
                                   "=Mg*γG+Mq*γQ=",
                                   "  ",
                                   "  KN.M"};

// A total is the value that the check took: set out as its sum where the sum gives it, and marked
// as typed where it was typed over its box.
std::string totalLine(const TotalLines& t, bool design, const std::string& terms, bool summed,
                      double taken) {
  const std::string head = s(design ? t.design : t.characteristic);
  const std::string sum = s(design ? t.designSum : t.characteristicSum);
  if (summed) return head + sum + terms + "=" + Num_Text(taken) + s(t.unit);
  return head + "（直接输入）" + s(t.typedGap) + "=" + Num_Text(taken) + s(t.unit);
}

std::vector<std::string> loadLines(const Check& check) {
  const LoadKind frame = check.loadCase->kind;
  const TotalLines& t = frame == LoadKind::Point    ? kPointTotals
                        : frame == LoadKind::Spread ? kSpreadTotals
                                                    : kMomentTotals;
  const LoadTexts& l = check.inputs.loadsOf(frame);
  const Totals sums = totalsOf(l, frame);
  return {totalLine(t, false, l.dead + "+" + l.live,
                    sums.characteristic == check.characteristicLoad, check.characteristicLoad),
          totalLine(t, true, l.dead + "*" + l.deadFactor + "+" + l.live + "*" + l.liveFactor,
                    sums.design == check.designLoad, check.designLoad)};
}

// The forces take a whole number of spacings, the deflection L / c as it is. Where the two differ
// the note says which N each formula took; a formula of the forces in N that has no note of its
// own takes one, as it may be the only line that names N.
constexpr std::string_view kSpacingNote = R"((其中N=L\c))";

std::string withSpacings(std::string_view text, const Check& check, bool forces) {
  if (!check.loadCase->spaced()) return s(text);
  const bool noted = text.ends_with(kSpacingNote);
  if (!noted && !(forces && text.find('N') != std::string_view::npos)) return s(text);
  const std::string_view formula = noted ? text.substr(0, text.size() - kSpacingNote.size()) : text;
  if (check.wholeN == check.ratioN) return s(formula) + s(kSpacingNote);
  return s(formula) + (forces ? "(其中N=" + Num_Text(check.wholeN) + ")"
                              : "(其中N=L/c=" + Num_Text(check.ratioN) + ")");
}

}  // namespace

ResultTexts resultTexts(const Check& check) {
  return {Num_Text(check.RA),   Num_Text(check.RB),   Num_Text(check.Mmax), Num_Text(check.sigma),
          Num_Text(check.tauA), Num_Text(check.tauB), Num_Text(check.fmax), check.ratioText()};
}

std::string reportText(const Names& names, const std::string& dateTime, const Check& check) {
  const Inputs& in = check.inputs;
  const LoadCase& loadCase = *check.loadCase;
  const ResultTexts results = resultTexts(check);
  // Where a moment at a fixed end exceeds the formula's, σmax is taken from that one, and the
  // formula's is the largest within the span. The stress is the moment's magnitude over the
  // modulus whatever its sign, and the formula says so for sagging moments too: one wording that
  // holds for every beam leaves a checker nothing to look up.
  const std::string moment = check.governing ? "|M|" : "|Mmax|";
  const std::string momentName = check.governing ? "跨内弯矩" : "最大弯矩";
  // A tube's two walls both carry the shear.
  const std::string web = isTubeTag(in.sectionTag) ? "2 * tw" : "tw";
  const std::string span = check.cantilever() ? "(2 * L)" : "L";

  std::vector<std::string> lines{
      blanks(25) + "单跨梁设计验算",
      repeated("-", 69),
      "工程名称： " + names.project + "           梁编号：  " + names.beam + blanks(8) + dateTime,
      "",
      "一、梁的静力计算概况",
      "     1、单跨梁形式：    " + s(kSupportForms.at(loadCase.family() - 1)),
      "     2、荷载受力形式：  " + in.code,
      dimensionsLine(in, loadCase.uses),
  };
  for (std::string& line : loadLines(check)) lines.push_back(std::move(line));
  lines.insert(
      lines.end(),
      {
          "二、选择受荷截面",
          "     1、截面类型：  " + in.caption,
          "     2、截面特性：  Ix=" + in.Ix + "cm4  Wx=" + in.Wx + "cm3  Sx=" + in.Sx +
              "cm3  G=" + in.G + "kg/m",
          "                    翼缘厚度 tf= " + in.tf + "mm  腹板厚度 tw= " + in.tw + "mm",
          "三、相关参数",
          "     1、材质              ：" + in.grade,
          "     2、x轴塑性发展系数γx：" + in.gammaX,
          "     3、梁的挠度控制  ［v］：" + in.deflectionLimit,
          "四、内力计算结果",
          "     1、支座反力      " + withSpacings(loadCase.raText, check, true) + " =" +
              results.RA + " KN",
          "     2、支座反力      " + withSpacings(loadCase.rbText, check, true) + " =" +
              results.RB + " KN",
          "     3、" + momentName + "    " + withSpacings(check.mmaxText, check, true) + " =" +
              results.Mmax + " KN.M",
          "五、强度及刚度验算结果",
          "     1、弯曲正应力σmax = " + moment + " / (γx * Wx)＝" + results.sigma + "  N/mm2   ",
          "     2、A处剪应力 τA = RA * Sx / (Ix * " + web + ")＝" + results.tauA + "  N/mm2   ",
          "     3、B处剪应力 τB = RB * Sx / (Ix * " + web + ")＝" + results.tauB + "  N/mm2   ",
          "     4、最大挠度  " + withSpacings(check.deflectionText, check, false) +
              " * 1 / ( E * I )=" + results.fmax + "  mm   ",
          "     5、相对挠度  v = fmax / " + span + " =" + results.ratio,
      });
  for (std::string& line : messageLines(check)) lines.push_back(std::move(line));
  lines.insert(lines.end(), {"", blanks(5) + (check.passes() ? "验算通过！" : "验算未通过！"),
                             reportFooter("-", 25, "brakon之单跨梁设计")});
  return joinLines(lines);
}

}  // namespace kit::singlebeam
