#include "beam/ui/section_frame.h"

#include "numbers/number_text.h"
#include "platform/placement.h"
#include "platform/text.h"
#include "shell/furniture.h"

namespace kit::beam {

SectionFrame::SectionFrame() : Frame("", "选用截面") {
  layOutDimensions();
  layOutSlenderness();
  layOutProperties();

  for (TextBox* box : {&height_, &width_, &web_, &flange_}) {
    box->selectAllOnFocus();
    box->onChange([this] { Stat(); });
  }
  for (OptionButton* grade : {&q235_, &q345_}) grade->onSelect([this] { Stat(); });
}

void SectionFrame::layOutDimensions() {
  add<Label>(*this, {240, 330, 0, 270}, "Label9", "H 截面高 * 截面宽 * 腹板厚 * 翼缘厚");

  // The boxes lie in the gaps of this caption, whose letters are 105 twips wide. The last box
  // also takes the place of the last star, which separates nothing.
  auto& pattern = add<Label>(*this, {240, 690, 0, 300}, "Label10",
                             "H         *         *        *     *  （mm）", songFont(10.5));
  const auto gap = [&pattern](TextBox& box, int left, int width) {
    box.setFont(songFont());
    place(pattern, box, {left, 0, width, 300});
  };
  gap(height_, 165, 825);
  gap(width_, 1215, 825);
  gap(web_, 2265, 720);
  gap(flange_, 3210, 720);

  add<Label>(*this, {240, 1095, 0, 300}, "Label11", "定义材性：");
  place(*this, q235_, {1455, 1095, 0, 300});
  place(*this, q345_, {2505, 1095, 0, 300});
  q235_.setToolTip("材质Q235B");
  q345_.setToolTip("材质Q345");
}

void SectionFrame::layOutSlenderness() {
  const auto row = [this](int top, std::string_view name, std::string_view caption,
                          ValueLabel& ratio, Label& verdict) {
    add<Label>(*this, {240, top, 0, 255}, name, caption);
    place(*this, ratio, {1455, top, 1080, 255});
    place(*this, verdict, {2625, top, 1500, 255});
  };
  row(1485, "Label56", "构件宽厚比：", flangeRatio_, flangeVerdict_);
  row(1830, "Label61", "构件高厚比：", webRatio_, webAdvice_);
}

void SectionFrame::layOutProperties() {
  add<Label>(*this, {240, 2220, 0, 255}, "Label35", "截面特性：");
  add<Line>(*this, {1200, 2340, 3660, 0});
  // The caption's letters are 105 twips wide; a column stands under each of its four titles.
  constexpr int kLetter = 105;
  constexpr int kCaption = 240;
  add<Label>(*this, {kCaption, 2505, 0, 255}, "Label36",
             "   I(cm4)     W(cm3)     S(cm3)  G(单位重kg/m)", songFont(10.5));
  const auto column = [this](int middle, ValueLabel& value, std::string_view tip) {
    constexpr int kWidth = 1080;  // 11 digits
    value.setAlignment(Qt::AlignCenter);
    value.setToolTip(qt(tip));
    setBackColour(value, colour::kGrey);
    place(*this, value, {kCaption + middle - kWidth / 2, 2805, kWidth, 270});
  };
  // In letters, the middles of "I(cm4)", "W(cm3)", "S(cm3)" and "G(单位重kg/m)".
  column(6 * kLetter, inertia_, "截面惯性矩");
  column(17 * kLetter, modulus_, "截面抵抗矩");
  column(28 * kLetter, firstMoment_, "半截面面积矩");
  column(79 * kLetter / 2, weight_, "单位长度重");
}

SectionTexts SectionFrame::texts() const {
  return {height_.value(), width_.value(), web_.value(), flange_.value(), q345_.isChecked()};
}

void SectionFrame::setTexts(const SectionTexts& texts) {
  height_.setValue(texts.H);
  width_.setValue(texts.B);
  web_.setValue(texts.tw);
  flange_.setValue(texts.tf);
  (texts.q345 ? q345_ : q235_).setChecked(true);
  Stat();
}

void SectionFrame::showProperties(const Properties& properties) {
  inertia_.setValue(Num_Text(properties.I));
  modulus_.setValue(Num_Text(properties.W));
  firstMoment_.setValue(Num_Text(properties.S));
  weight_.setValue(Num_Text(properties.kgPerMetre()));
}

void SectionFrame::clearProperties() { clearAll({&inertia_, &modulus_, &firstMoment_, &weight_}); }

// Dimensions that describe no H have no slenderness to judge: the labels stay empty, as the
// results do until a check, rather than show a ratio of 0 and a verdict on it.
void SectionFrame::Stat() {
  const Section section = sectionOf(texts());
  if (shapeOf(section) != Shape::H) {
    clearAll({&flangeRatio_, &flangeVerdict_, &webRatio_, &webAdvice_});
    return;
  }
  const bool passes = flangePasses(section);
  flangeRatio_.setValue(Num_SignText(flangeRatio(section)));
  flangeVerdict_.setValue(passes ? "满足！" : "不满足！");
  setTextColour(flangeVerdict_, passes ? colour::kBlack : colour::kRed);
  webRatio_.setValue(Num_SignText(webRatio(section)));
  showhtw(section);
}

void SectionFrame::showhtw(const Section& section) {
  webAdvice_.setValue(stiffenerAdvice(section));
}

}  // namespace kit::beam
