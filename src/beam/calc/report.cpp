/*
 * Writes a finished beam check as a printable text: geometry, loads, section, results and the
 * overall verdict. The figures come from the Check, which carries the inputs it was worked out
 * with, so inputs and results in one report belong together. The three verdict lines come from
 * messageLines, and joinLines puts the whole together in the order listed.
 */
#include "beam/calc/report.h"

#include "documents/formats.h"
#include "numbers/number_text.h"

namespace kit::beam {
namespace {

// Height, width, web and flange thickness, in that order, which the caption in the report repeats.
std::string designation(const Section& section) {
  return 'H' + Num_SignText(section.H) + "*" + Num_SignText(section.B) + "*" +
         Num_SignText(section.tw) + "*" + Num_SignText(section.tf);
}

// The formula names the γx that the stress was worked out with.
std::string plasticFactorText(const Section& section) {
  // Comparing floats exactly works because plasticFactor returns one of two literals, 1.0F or
  // 1.05F. A third value there would be printed here as 1.05.
  return plasticFactor(section) == 1.0F ? "1.0" : "1.05";
}

}  // namespace

std::string reportText(const std::string& beamName, const std::string& dateTime,
                       const Check& check) {
  const Inputs& in = check.inputs;
  // Entries 0 to 2 are read below, so messageLines must give at least three lines.
  const std::vector<std::string> verdicts = messageLines(check);
  // G is printed in kg/m, so the formula texts multiply it by 0.01 to reach kN/m: 55 kg/m enters
  // as 0.55. These formulas are fixed text and do not follow a change in the calculation.
  return joinLines({
      blanks(20) + "简支梁设计验算",
      repeated("-", 69),
      "简支梁名称： " + beamName + blanks(10) + dateTime,
      "",
      "一、简支梁几何条件：",
      reportItem("梁长               L：", in.l, "M"),
      reportItem("梁间距（受荷面宽） B：", in.b, "M"),
      "",
      "二、荷载参数及挠度控制：",
      reportItem("恒载标准值         g：", in.g, "KN/M2"),
      reportItem("活载标准值         q：", in.q, "KN/M2"),
      reportItem("恒载分项系数     γG：" + Num_SignText(in.gammaG)),
      reportItem("活载分项系数     γQ：" + Num_SignText(in.gammaQ)),
      reportItem("挠度控制：   " + blanks(10) + "1/" + Num_SignText(*in.limit)),
      "",
      "三、截面选择（H型截面）：",
      reportItem("H 截面高*截面宽*腹板厚*翼缘厚：" + designation(in.section) + blanks(3) + "mm"),
      reportItem("                         材性：" + std::string(in.section.grade().name)),
      reportItem("                截面特性： Ix：", check.properties.I, "cm4"),
      reportItem("                           Wx：", check.properties.W, "cm3"),
      reportItem("                           Sx：", check.properties.S, "cm3"),
      reportItem("                 (单位自重) G：", check.properties.kgPerMetre(), "Kg/M"),
      "",
      "四、验算结果：",
      reportItem("梁上荷载标准值：               qk=g+q=", check.qk, "KN/M2"),
      reportItem("梁上荷载设计值：       qd=γG*g+γQ*q=", check.qd, "KN/M2"),
      reportItem("单元长度荷载标准值：         qkl=qk*B=", check.qkl, "KN/M"),
      reportItem("单元长度荷载设计值：         qdl=qd*B=", check.qdl, "KN/M"),
      reportItem("跨中弯矩：  Mmax=1/8*(qdl+γG*0.01*G)*L^2=", check.M, "KN.M"),
      reportItem("支座剪力：    Vmax=1/2*(qdl+γG*0.01*G)*L=", check.V, "KN"),
      reportItem("弯曲正应力:σ=Mmax/(" + plasticFactorText(in.section) +
                 "*Wx)   支座最大剪应力:τ=Vmax*Sx/(I*tw)"),
      reportItem(verdicts[0]),
      reportItem(verdicts[1]),
      reportItem(verdicts[2]),
      reportItem("跨中挠度:f=5/384*((qkl+0.01*G)*L^4)/(206E3*Ix)=" + Num_SignText(check.f) + " mm"),
      "",
      blanks(5) + (check.passes() ? "验算通过！" : "验算未通过！"),
      reportFooter("-", 25, "Brakon之简支梁设计"),
  });
}

}  // namespace kit::beam
