/*
 * Builds the report of a checked joint as one string. reportText sets out the lines in order,
 * taking the sizes and loads from Inputs, the results from JointCheck and the comparisons from
 * messageOf, so that report and message word them alike. Nothing is calculated here: the formulas
 * are plain text, and a change to those in check.cpp must be repeated by hand.
 */
#include "joint/calc/report.h"

#include "documents/formats.h"
#include "joint/calc/message.h"
#include "numbers/number_text.h"

namespace kit::joint {
namespace {

std::string detail(const std::string& text) { return blanks(12) + text; }

std::string columns(const std::string& left, const std::string& right) {
  return detail(left + blanks(5) + right);
}

// Pairs each odd span with the even one after it, from ef3 up to the last in use. Two rows use
// spans up to ef5, which gives ef3 beside ef4 and then ef5 alone; three rows end at ef6, so both
// lines are full.
std::string spanLines(const Inputs& in, int rows) {
  const auto span = [&in](int number) {
    // The extra blank after a one-digit number keeps the values level with those of ef10 to ef12.
    return "ef" + std::to_string(number) + (number < 10 ? ": " : ":") +
           Num_SignText(in.span(number));
  };
  std::vector<std::string> lines;
  for (int odd = 3; odd <= lastSpan(rows); odd += 2) {
    if (odd == kSpanCount) {
      // Inputs::span returns a double even for ef13, which is held in single precision. Casting it
      // back makes the text show the digits of a float, not the longer tail of the widened value.
      lines.push_back(columns("ef13:" + Num_SignText(static_cast<float>(in.span(odd))), ""));
    } else {
      lines.push_back(odd < lastSpan(rows) ? columns(span(odd), span(odd + 1)) : detail(span(odd)));
    }
  }
  return joinLines(lines);
}

std::string dimensionLines(const Inputs& in) {
  // A pitch of 0 means that no part of the plate is unstiffened, so a sentence saying so replaces
  // the number.
  const std::string pitch =
      in.a != 0 ? "a:   " + Num_SignText(in.a) : blanks(6) + "不存在无加劲肋类端板";
  std::vector<std::string> lines{
      columns("b:  " + Num_SignText(in.b), "bs:  " + Num_SignText(in.bs)),
      columns("ew:  " + Num_SignText(in.ew), "ef:  " + Num_SignText(in.ef))};
  // A splice has no panel zone, so its db, dc and tc are left out whatever they hold.
  if (in.Joint_BeamColumn) {
    lines.push_back(columns("db:  " + Num_SignText(in.db), "dc:  " + Num_SignText(in.dc)));
    lines.push_back(columns("tc:  " + Num_SignText(in.tc), pitch));
  } else {
    lines.push_back(pitch);
  }
  return joinLines(lines);
}

// The formula of the region that governs, with the strength of the band that t fell in: the
// printed values put into it give t before it is cut to one decimal.
std::string plateFormula(const JointCheck& check) {
  const std::string strength = "，f = " + Num_Text(check.plateStrength) + " N/mm2）";
  switch (check.plateRegion) {
    case PlateRegion::TwoEdges:
      return "t = (6000 * ef * ew * Nt /((ew*b + 2*ef*(ef+ew))*f))^0.5  （两边支承" + strength;
    case PlateRegion::ThreeEdges:
      return "t = (6000 * ef * ew * Nt /((ew*(b + 2*bs) + 4*ef^2)*f))^0.5  （三边支承" + strength;
    case PlateRegion::Unstiffened:
      return "t = (3000 * ew * Nt /((ew + 0.5*a)*f))^0.5  （无加劲肋" + strength;
    // Leaves the switch for the text below, which names no f, as plateStrength is 0 in this case.
    case PlateRegion::Thinnest: break;
  }
  // The 12 is written out here and must follow kThinnestPlate in check.cpp.
  return "t = 12  （各支承条件所需厚度均小于 12 mm，取端板最小厚度）";
}

}  // namespace

// The check must be the result of checkJoint for these same inputs, as nothing here compares them:
// the row count that picks the spans comes from the check, while the spans themselves come from
// the inputs.
std::string reportText(const Names& names, const std::string& dateTime, const Inputs& in,
                       const JointCheck& check) {
  return joinLines({
      blanks(30) + "拼接节点设计",
      repeated("-", 75),
      blanks(5) + "工程名称：" + names.project + blanks(8) + "节点号：" + names.jointMark +
          blanks(8) + dateTime,
      reportHeading("一、节点连接类型：" + blanks(5) +
                    (in.Joint_BeamColumn ? "梁柱连接" : "梁梁、柱柱连接")),
      reportHeading("二、高强螺栓布置参数："),
      reportItem("1.螺栓排数：   " + in.rowCount),
      reportItem("2.螺栓位置（mm）："),
      spanLines(in, check.n),
      dimensionLines(in),
      detail("b、bs-分别为端板和加劲肋板的宽度"),
      detail("ew、ef-分别为螺栓中心至腹板和翼缘板表面的距离"),
      detail("a-螺栓的间距"),
      detail("dc、tc -- 节点域柱腹板宽度和厚度"),
      detail("db -- 斜梁端部高度或节点域高度"),
      reportItem("3.选用螺栓型号：" + in.boltSize),
      reportItem("4.螺栓强度等级：") + (in.Joint_Grade109 ? "10.9级" : "8.8级"),
      reportHeading("三、连接构件参数："),
      reportItem("摩擦面抗滑移系数：" + in.slipFactor + blanks(6) + "连接构件材质：" +
                 (in.Joint_Q235 ? "Q235" : "Q345")),
      reportHeading("四、节点内力："),
      reportItem("弯矩  M：" + Num_SignText(in.moment) + "  KN.M" + blanks(10) + "剪力  V：" +
                 Num_SignText(in.shear) + "  KN"),
      reportHeading("五、验算结果："),
      reportItem("t--端板所需厚度   Nt-一个高强螺栓的拉力设计值"),
      reportItem("τ--节点域剪应力    Nv-单个螺栓承受的剪力"),
      reportItem("efh-最外排螺栓至螺栓群形心距离"),
      reportItem("∑ef2-每排螺栓至螺栓群形心距离的平方和"),
      // The bolts and the panel take a reversed moment or shear by its size.
      reportItem("Nt = 1000 * |M| * efh / (2 * ∑ef2)"),
      reportItem("Nvb = 0.9 * μ * (P - 1.25 * Nt)"),
      reportItem("Nv = 0.5 * |V| / n  （n-螺栓排数）"),
      // A splice has no panel zone to check.
      check.panel ? joinLines({reportItem("τ = 1.2E6* |M| / (db * dc * tc)"),
                               reportItem(plateFormula(check))})
                  : reportItem(plateFormula(check)),
      reportItem("Nt:" + Num_SignText(check.Nt) + "  KN     Nv:" + Num_SignText(check.Nv) + "  KN"),
      reportItem("t≥" + Num_SignText(check.t) + "  mm"),
      blanks(5) + messageOf(check).text + blanks(5) +
          (check.passes() ? "验算通过！" : "验算未通过！"),
      reportFooter("-", 23, "brakon之拼接节点设计"),
  });
}

}  // namespace kit::joint
