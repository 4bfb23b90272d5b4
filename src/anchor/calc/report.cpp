#include "anchor/calc/report.h"

#include "documents/formats.h"
#include "numbers/number_text.h"

namespace kit::anchor {
namespace {

std::string heading(const std::string& text) { return blanks(3) + text; }
std::string item(const std::string& text) { return blanks(10) + text; }

std::string item(const std::string& caption, double value, const std::string& unit) {
  return item(caption + Num_SignText(value) + blanks(3) + unit);
}

}  // namespace

std::string reportText(const Names& names, const std::string& dateTime, const Inputs& inputs,
                       const BoltCheck& bolts, const ConcreteCheck& concrete) {
  const Inputs base = guarded(inputs);
  return joinLines({
      blanks(30) + "柱脚锚栓设计",
      repeated("－", 35),
      blanks(8) + "工程名称：" + names.project + blanks(5) + "锚栓编号：" + names.boltMark +
          blanks(5) + dateTime,
      "",
      heading("一、基础设计参数："),
      item("弯矩          M：", base.moment, "KN.M"),
      item("轴力          N：", base.axial, "KN"),
      item("底板长        L：", base.length, "mm"),
      item("底板宽        B：", base.width, "mm"),
      item("锚栓至边距离  d：", base.boltDepth, "mm"),
      item("混凝土等级     ： " + base.concrete),
      "",
      heading("二、选用锚栓："),
      item("锚栓大小       ： " + base.boltSize),
      item("单侧锚栓颗数   ：" + base.boltCount),
      item("锚栓材质       ： " + steelGrade(base)),
      "",
      heading("三、计算结果："),
      item("最大压应力    σmax=N/(B*L)+6*M/(B*L^2)=", bolts.sigmaMax, "N/mm2"),
      item("最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=", bolts.sigmaMin, "N/mm2"),
      item("压应力分布长度e=σmax/(σmax+|σmin|)*L=", bolts.e, "mm"),
      item("压应力合力至锚栓距离            x=d-e/3=", bolts.x, "mm"),
      item("压应力合力至轴心压力距离      a=L/2-e/3=", bolts.a, "mm"),
      item("锚栓所受最大拉力           Nt=(M-N*a)/x=", bolts.Nt, "KN"),
      heading("四、验算结果："),
      item(messageOf(bolts).text),
      item(messageOf(concrete).text),
      "",
      item(bolts.passes() && concrete.passes() ? "满足要求！" : "不满足要求！"),
      reportFooter("－", 12, "brakon之柱脚锚栓设计"),
  });
}

}  // namespace kit::anchor
