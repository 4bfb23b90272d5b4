/*
 * Lays out and fills the panel of beam results: loads and forces above a dividing line, stresses
 * and deflection with their verdicts below it. The constructor places the labels once; afterwards
 * showValues, showVerdicts and clear change only what they display. Rows are built by addRow and
 * placeValue on shared columns, so a change to a column constant moves the rows together.
 */
#include "beam/ui/result_frame.h"

#include "numbers/number_text.h"
#include "platform/placement.h"
#include "shell/furniture.h"

namespace kit::beam {
namespace {

// The columns, in twips.
constexpr int kCaptions = 240;
constexpr int kValues = 2100;
constexpr int kUnits = 3300;
constexpr int kVerdicts = 4260;

// Width allowed for one letter: captions of two lines get 18 letters, or 1620 twips, and so end at
// 1860, before the values at 2100.
constexpr int kLetter = 90;
constexpr int kRowHeight = 255;

// Colours the figure along with its word. A verdict of AtLimit is coloured as a pass, since passes
// refuses only Beyond.
void showVerdict(Verdict verdict, Label& word, Label& value) {
  word.setValue(verdictWord(verdict));
  colourVerdict(passes(verdict), {&word, &value});
}

}  // namespace

ResultFrame::ResultFrame() : Frame("", "验算结果") {
  layOutForces();
  // The line lies between the last force row, which ends at 2430 + 255 = 2685, and the first
  // verdict row at 2910.
  add<Line>(*this, {kCaptions, 2790, 4680, 0});
  layOutVerdicts();
}

void ResultFrame::layOutForces() {
  // The run of blanks ends the first line of the caption; the value is level with the second.
  const auto twoLineRow = [this](int top, std::string_view caption, ValueLabel& value) {
    // The caption starts 240 twips higher so that its second line meets the value: for a row at
    // 1215 it begins at 975.
    add<Paragraph>(*this, {kCaptions, top - 240, 18 * kLetter}, "", caption);
    placeValue(top, value, "（KN/M）");
  };
  addRow(330, "荷载标准值    qk：", areaLoad_, "（KN/M2）");
  addRow(660, "荷载设计值    qd：", designAreaLoad_, "（KN/M2）");
  twoLineRow(1215, " 单元长度        荷载标准值  qkl：", lineLoad_);
  twoLineRow(1770, " 单元长度         荷载设计值  qdl：", designLineLoad_);
  addRow(2100, "跨中弯矩   M max：", moment_, "（KN.M）");
  addRow(2430, "支座剪力   V max：", shear_, "（ KN ）");
}

void ResultFrame::layOutVerdicts() {
  const auto row = [this](int top, std::string_view caption, ValueLabel& value,
                          std::string_view unit, Label& verdict) {
    // The row is a plain one with a verdict added in the fourth column.
    addRow(top, caption, value, unit);
    place(*this, verdict, {kVerdicts, top, 8 * kLetter, kRowHeight});
  };
  row(2910, "弯曲正应力  σ：", bendingStress_, "（N/mm2）", bendingVerdict_);
  row(3240, "支座剪应力   V：", shearStress_, " （N/mm2）", shearVerdict_);
  row(3570, "跨中挠度     f：", deflection_, "（mm）", deflectionVerdict_);
  addRow(3900, "相对挠度L/［］：", deflectionRatio_, "");
  // Stands just left of the value, at 1875, so that the figure reads as a fraction of the span.
  // This row has no verdict.
  add<Label>(*this, {kValues - 225, 3900, 0, kRowHeight}, "Label34", "L/");
}

void ResultFrame::placeValue(int top, ValueLabel& value, std::string_view unit) {
  place(*this, value, {kValues, top, 1110, kRowHeight});
  if (unit.empty()) return;
  // A unit that begins with a blank moves one letter left, to 3210, so that its visible text stays
  // in line with the other units.
  const int left = unit.starts_with(' ') ? kUnits - kLetter : kUnits;
  add<Label>(*this, {left, top, 0, kRowHeight}, "", unit);
}

void ResultFrame::addRow(int top, std::string_view caption, ValueLabel& value,
                         std::string_view unit) {
  add<Label>(*this, {kCaptions, top, 0, kRowHeight}, "", caption);
  placeValue(top, value, unit);
}

// Sets figures only; their colours come from showVerdicts.
void ResultFrame::showValues(const Check& check) {
  areaLoad_.setValue(Num_Text(check.qk));
  designAreaLoad_.setValue(Num_Text(check.qd));
  lineLoad_.setValue(Num_Text(check.qkl));
  designLineLoad_.setValue(Num_Text(check.qdl));
  moment_.setValue(Num_Text(check.M));
  shear_.setValue(Num_Text(check.V));
  bendingStress_.setValue(Num_Text(check.sigma));
  shearStress_.setValue(Num_Text(check.tau));
  deflection_.setValue(Num_Text(check.f));
  deflectionRatio_.setValue(Num_Text(check.ratio));
}

void ResultFrame::showVerdicts(const Check& check) {
  // Shear is judged by its stress, so shear_, the force, is not coloured; nor is the deflection
  // ratio.
  showVerdict(check.bending, bendingVerdict_, bendingStress_);
  showVerdict(check.shear, shearVerdict_, shearStress_);
  showVerdict(check.deflection, deflectionVerdict_, deflection_);
}

// A label added to the frame must be listed here too, or it keeps its old result after a clear.
void ResultFrame::clear() {
  clearAll({&areaLoad_, &designAreaLoad_, &lineLoad_, &designLineLoad_, &moment_, &shear_,
            &bendingStress_, &shearStress_, &deflection_, &deflectionRatio_, &bendingVerdict_,
            &shearVerdict_, &deflectionVerdict_});
}

}  // namespace kit::beam
