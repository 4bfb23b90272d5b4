/*
 * Lays out the calculation sheet of a column base as lines of text: the inputs, the chosen bolts,
 * the results and the verdicts. It calculates nothing itself and takes its verdict sentences from
 * messageOf, so the sheet and the message boxes agree.
 */
#include "anchor/calc/report.h"

#include "documents/formats.h"
#include "numbers/number_text.h"

namespace kit::anchor {
// Both checks must have been made from the same base that is passed here, since nothing compares
// them.
std::string reportText(const Names& names, const std::string& dateTime, const Inputs& base,
                       const BoltCheck& bolts, const ConcreteCheck& concrete) {
  // Blanks inside the captions line up the values. The bolt count's caption ends without one
  // because the list's text brings its own. The closing verdict is favourable only if both checks
  // pass.
  return joinLines({
      blanks(30) + "柱脚锚栓设计",
      repeated("－", 35),
      blanks(8) + "工程名称：" + names.project + blanks(5) + "锚栓编号：" + names.boltMark +
          blanks(5) + dateTime,
      "",
      reportHeading("一、基础设计参数："),
      reportItem("弯矩          M：", base.moment, "KN.M"),
      reportItem("轴力          N：", base.axial, "KN"),
      reportItem("底板长        L：", base.length, "mm"),
      reportItem("底板宽        B：", base.width, "mm"),
      reportItem("锚栓至边距离  d：", base.boltDepth, "mm"),
      reportItem("混凝土等级     ： " + base.concrete),
      "",
      reportHeading("二、选用锚栓："),
      reportItem("锚栓大小       ： " + base.boltSize),
      reportItem("单侧锚栓颗数   ：" + base.boltCount),
      reportItem("锚栓材质       ： " + steelGrade(base)),
      "",
      reportHeading("三、计算结果："),
      reportItem("最大压应力    σmax=N/(B*L)+6*M/(B*L^2)=", bolts.sigmaMax, "N/mm2"),
      reportItem("最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=", bolts.sigmaMin, "N/mm2"),
      reportItem("压应力分布长度e=σmax/(σmax+|σmin|)*L=", bolts.e, "mm"),
      reportItem("压应力合力至锚栓距离            x=d-e/3=", bolts.x, "mm"),
      reportItem("压应力合力至轴心压力距离      a=L/2-e/3=", bolts.a, "mm"),
      reportItem("锚栓所受最大拉力           Nt=(M-N*a)/x=", bolts.Nt, "KN"),
      reportHeading("四、验算结果："),
      reportItem(messageOf(bolts).text),
      reportItem(messageOf(concrete).text),
      "",
      reportItem(bolts.passes() && concrete.passes() ? "满足要求！" : "不满足要求！"),
      reportFooter("－", 12, "brakon之柱脚锚栓设计"),
  });
}

}  // namespace kit::anchor
