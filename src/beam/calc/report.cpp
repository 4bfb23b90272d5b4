#include "beam/calc/report.h"

#include "documents/formats.h"
#include "numbers/number_text.h"

namespace kit::beam {
namespace {

std::string item(const std::string& text) { return blanks(10) + text; }

std::string item(const std::string& caption, auto value, const std::string& unit) {
  return item(caption + Num_SignText(value) + blanks(3) + unit);
}

std::string designation(const Section& section) {
  return 'H' + Num_SignText(section.H) + "*" + Num_SignText(section.B) + "*" +
         Num_SignText(section.tw) + "*" + Num_SignText(section.tf);
}

}  // namespace

std::string reportText(const std::string& beamName, const std::string& dateTime,
                       const Check& check) {
  const Inputs& in = check.inputs;
  const std::vector<std::string> verdicts = messageLines(check);
  return joinLines({
      blanks(20) + "简支梁设计验算",
      repeated("-", 69),
      "简支梁名称： " + beamName + blanks(10) + dateTime,
      "",
      "一、简支梁几何条件：",
      item("梁长               L：", in.l, "M"),
      item("梁间距（受荷面宽） B：", in.b, "M"),
      "",
      "二、荷载参数及挠度控制：",
      item("恒载标准值         g：", in.g, "KN/M2"),
      item("活载标准值         q：", in.q, "KN/M2"),
      item("恒载分项系数     γG：" + Num_SignText(in.gammaG)),
      item("活载分项系数     γQ：" + Num_SignText(in.gammaQ)),
      item("挠度控制：   " + blanks(10) + "1/" + Num_SignText(*in.limit)),
      "",
      "三、截面选择（H型截面）：",
      item("H 截面高*截面宽*腹板厚*翼缘厚：" + designation(in.section) + blanks(3) + "mm"),
      item("                         材性：" + std::string(in.section.grade().name)),
      item("                截面特性： Ix：", check.properties.I, "cm4"),
      item("                           Wx：", check.properties.W, "cm3"),
      item("                           Sx：", check.properties.S, "cm3"),
      item("                 (单位自重) G：", check.properties.kgPerMetre(), "Kg/M"),
      "",
      "四、验算结果：",
      item("梁上荷载标准值：               qk=g+q=", check.qk, "KN/M2"),
      item("梁上荷载设计值：       qd=γG*g+γQ*q=", check.qd, "KN/M2"),
      item("单元长度荷载标准值：         qkl=qk*B=", check.qkl, "KN/M"),
      item("单元长度荷载设计值：         qdl=qd*B=", check.qdl, "KN/M"),
      item("跨中弯矩：  Mmax=1/8*(qdl+0.01*G)*L^2=", check.M, "KN.M"),
      item("支座剪力：    Vmax=1/2*(qdl+0.01*G)*L=", check.V, "KN"),
      item("弯曲正应力:σ=Mmax/(1.05*Wx)   支座最大剪应力:τ=Vmax*Sx/(I*tw)"),
      item(verdicts[0]),
      item(verdicts[1]),
      item(verdicts[2]),
      item("跨中挠度:f=5/384*(qkl*L^4)/(206E3*Ix)=" + Num_SignText(check.f) + " mm"),
      "",
      blanks(5) + (check.passes() ? "验算通过！" : "验算未通过！"),
      reportFooter("-", 25, "Brakon之简支梁设计"),
  });
}

}  // namespace kit::beam
