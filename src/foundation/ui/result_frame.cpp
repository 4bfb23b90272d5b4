#include "foundation/ui/result_frame.h"

#include "numbers/number_text.h"
#include "platform/placement.h"
#include "shell/furniture.h"

namespace kit::foundation {

ResultFrame::ResultFrame() : Frame("Frame5", "计算结果") {
  layOutPressures();
  add<Line>(*this, {3120, 120, 0, 2040}, "Line2");
  layOutPad();
}

void ResultFrame::layOutPressures() {
  add<Label>(*this, {120, 360, 0, 255}, "Label22", "基底平均压力值P(kPa)：");
  // So narrow that the symbol goes to the second line together with its unit.
  add<Paragraph>(*this, {120, 720, 1800}, "Label26", "基底边缘最大压力值Pmax(kPa)：");
  add<Paragraph>(*this, {120, 1245, 1800}, "Label28", "基底边缘最小压力值Pmin(kPa)：");
  add<Label>(*this, {120, 1800, 0, 255}, "Label12", "地基承载力设计值f(kPa)：");
  place(*this, meanPressure_, {2280, 360, 735, 255});
  place(*this, maxPressure_, {2280, 840, 735, 255});
  place(*this, minPressure_, {2280, 1320, 735, 255});
  place(*this, capacity_, {2280, 1800, 735, 255});
}

void ResultFrame::layOutPad() {
  const auto row = [this](int top, std::string_view name, std::string_view caption,
                          ValueLabel& value) -> Label& {
    place(*this, value, {5250, top, 810, 255});
    return add<Label>(*this, {3180, top, 0, 255}, name, caption);
  };
  row(360, "Label30", "x方向偏心矩 ex(m)：", ex_).setToolTip("x方向偏心矩");
  row(720, "Label32", "y方向偏心矩 ey(m)：", ey_).setToolTip("y方向偏心矩");
  row(1080, "Label21", "自动计算基础有效高度:", neededDepth_);
  row(1440, "Label42", "长边方向配筋AsI(mm2)：", barsAlongLength_);
  row(1800, "Label44", "短边方向配筋AsII(mm2)：", barsAlongWidth_);
}

void ResultFrame::display(const Check& check) {
  // What a check did not reach must not stand beside what it did, on screen or on paper.
  clearAll({&meanPressure_, &maxPressure_, &minPressure_, &capacity_, &ex_, &ey_, &neededDepth_,
            &barsAlongLength_, &barsAlongWidth_});
  if (const std::optional<Pressures>& pressures = check.pressures) {
    meanPressure_.setValue(Num_SignText(pressures->mean));
    maxPressure_.setValue(Num_SignText(pressures->max));
    minPressure_.setValue(Num_SignText(pressures->min));
    capacity_.setValue(Num_SignText(pressures->f));
    ex_.setValue(Num_SignText(pressures->ex));
    ey_.setValue(Num_SignText(0));  // no load acts across the length
  }
  if (const std::optional<Pad>& pad = check.pad) {
    neededDepth_.setValue(Num_SignText(pad->neededDepth));
    barsAlongLength_.setValue(Num_SignText(pad->AsI));
    barsAlongWidth_.setValue(Num_SignText(pad->AsII));
  }
}

}  // namespace kit::foundation
