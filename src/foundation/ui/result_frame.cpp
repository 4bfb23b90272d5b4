#include "foundation/ui/result_frame.h"

#include "numbers/number_text.h"
#include "platform/placement.h"
#include "shell/furniture.h"

namespace kit::foundation {

namespace {

// In twips. Each caption of the pressures takes two lines, the symbol going to the second one
// together with its unit, so that both columns have room for values of 11 characters.
constexpr int kValueWidth = 1080;
constexpr int kPressures = 1800;
constexpr int kRule = 2925;
constexpr int kPad = 2985;
constexpr int kPadValues = 5085;

}  // namespace

ResultFrame::ResultFrame() : Frame("Frame5", "计算结果") {
  layOutPressures();
  add<Line>(*this, {kRule, 120, 0, 2160}, "Line2");
  layOutPad();
}

void ResultFrame::layOutPressures() {
  // A caption as wide as its first line: the symbol does not fit after it.
  const auto row = [this](int top, std::string_view name, std::string_view caption, int width,
                          ValueLabel& value) {
    add<Paragraph>(*this, {120, top, width}, name, caption);
    place(*this, value, {kPressures, top + 240, kValueWidth, 255});
  };
  row(240, "Label22", "基底平均压力值P(kPa)：", 1275, meanPressure_);
  row(720, "Label26", "基底边缘最大压力值Pmax(kPa)：", 1650, maxPressure_);
  row(1200, "Label28", "基底边缘最小压力值Pmin(kPa)：", 1650, minPressure_);
  row(1680, "Label12", "地基承载力设计值f(kPa)：", 1470, capacity_);
}

void ResultFrame::layOutPad() {
  const auto row = [this](int top, std::string_view name, std::string_view caption,
                          ValueLabel& value) -> Label& {
    place(*this, value, {kPadValues, top, kValueWidth, 255});
    return add<Label>(*this, {kPad, top, 0, 255}, name, caption);
  };
  row(300, "Label30", "x方向偏心矩 ex(m)：", ex_).setToolTip("x方向偏心矩");
  row(690, "Label32", "y方向偏心矩 ey(m)：", ey_).setToolTip("y方向偏心矩");
  row(1080, "Label21", "自动计算基础有效高度:", neededDepth_);
  row(1470, "Label42", "长边方向配筋AsI(mm2)：", barsAlongLength_);
  row(1860, "Label44", "短边方向配筋AsII(mm2)：", barsAlongWidth_);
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
