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

std::vector<std::string> loadLines(const Inputs& in, LoadKind frame) {
  const LoadTexts& l = in.loadsOf(frame);
  const auto characteristic = [&l](std::string_view head) {
    return s(head) + l.dead + "+" + l.live + "=" + l.characteristic + "  KN";
  };
  const auto design = [&l](std::string_view head) {
    return s(head) + l.dead + "*" + l.deadFactor + "+" + l.live + "*" + l.liveFactor + "=" +
           l.design + "  KN";
  };
  switch (frame) {
    case LoadKind::Point:
      return {characteristic("     4、集中力：标准值Pk=Pg+Pq          ="),
              design("                设计值Pd=Pg*γG+Pq*γQ  =")};
    case LoadKind::Spread:
      return {characteristic("     4、均布力：标准值qk=qg+qq          ="),
              design("                设计值qd=qg*γG+qq*γQ  =")};
    case LoadKind::Moment:
      return {characteristic("     4、集中弯矩：标准值Mk=Mg+Mq        ="),
              design("                  设计值Md=Mg*γG+Mq*γQ=")};
  }
  return {};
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
  const std::string moment = check.governing ? "M" : "Mmax";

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
  for (std::string& line : loadLines(in, loadCase.kind)) lines.push_back(std::move(line));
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
          "     1、支座反力      " + s(loadCase.raText) + " =" + results.RA + " KN",
          "     2、支座反力      " + s(loadCase.rbText) + " =" + results.RB + " KN",
          "     3、最大弯矩    " + s(check.mmaxText) + " =" + results.Mmax + " KN.M",
          "五、强度及刚度验算结果",
          "     1、弯曲正应力σmax = " + moment + " / (γx * Wx)＝" + results.sigma + "  N/mm2   ",
          "     2、A处剪应力 τA = RA * Sx / (Ix * tw)＝" + results.tauA + "  N/mm2   ",
          "     3、B处剪应力 τB = RB * Sx / (Ix * tw)＝" + results.tauB + "  N/mm2   ",
          "     4、最大挠度  " + s(check.deflectionText) + " * 1 / ( E * I )=" + results.fmax +
              "  mm   ",
          "     5、相对挠度  v = fmax / L =" + results.ratio,
      });
  for (std::string& line : messageLines(check)) lines.push_back(std::move(line));
  lines.insert(lines.end(), {"", blanks(5) + (check.passes() ? "验算通过！" : "验算未通过！"),
                             reportFooter("-", 25, "brakon之单跨梁设计")});
  return joinLines(lines);
}

}  // namespace kit::singlebeam
