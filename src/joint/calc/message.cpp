#include "joint/calc/message.h"

#include "numbers/number_text.h"

namespace kit::joint {
namespace {

// Value and limit keep their own precision, which decides the digits shown. The value is set
// against the limit in the limit's precision, in which a value shown equal to it is equal.
std::string comparison(const std::string& caption, auto value, const std::string& limitCaption,
                       auto limit, const std::string& unit) {
  const auto compared = static_cast<decltype(limit)>(value);
  const char* sign = compared > limit ? " > " : compared < limit ? " < " : " = ";
  return caption + Num_SignText(value) + unit + sign + limitCaption + Num_SignText(limit) + unit +
         (compared > limit ? " False！" : " OK！") + '\r';
}

}  // namespace

Message messageOf(const JointCheck& check) {
  std::string text = comparison("受力最大螺栓承受拉力值  Nt：", check.Nt, "设计预拉力  0.8*P：",
                                check.tensionLimit(), "KN");
  text +=
      comparison("单个螺栓承受的剪力 Nv：  ", check.Nv, "抗剪承载力设计值 Nvb：", check.Nvb, "KN");
  if (check.panel) {
    text += comparison("节点域腹板剪应力  τ：", check.panel->tau, " 腹板钢材抗剪强度设计值 fv：",
                       check.panel->fv, "N/mm2");
  }
  text += "端板所需厚度 t≥" + Num_SignText(check.t) + "  mm \r";
  if (check.panelFails()) text += "\r节点域应加厚腹板或设置斜加劲肋！";
  if (check.webNeedsStiffening) text += "\r翼缘内第二排螺栓处应设置加劲板或局部加厚腹板！";
  return {text, verdictIcon(check.passes()), "验算结果"};
}

}  // namespace kit::joint
