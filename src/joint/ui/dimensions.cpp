/*
 * Builds the frame of length boxes, decides which of them can be typed in, and turns their texts
 * into numbers for the check. The layout functions place each box and also enter it in boxes_,
 * whose order texts and setTexts rely on. Row count, arrangement and joint type then open, close,
 * copy or empty boxes; closing greys a box but does not by itself remove its text. Spans are
 * numbered from 1, in pairs of an odd number and the even one after it, and in a symmetric
 * arrangement the even one repeats the odd one.
 */
#include "joint/ui/dimensions.h"

#include "platform/placement.h"

namespace kit::joint {
namespace {

constexpr int kSizesTop = 2880;  // twips

// The place of the box at `index` in a table of two columns, and that of its prompt.
Place boxPlace(int top, int index) {
  // Index 0 goes left and index 1 right on the same line; index 2 starts the next line, 360 lower.
  return {index % 2 == 0 ? 720 : 2400, top + 360 * (index / 2), 735, 270};
}

Place promptPlace(const Place& box) { return {box.left - 510, box.top, 450, 270}; }

void setOpen(TextBox& box, bool open) {
  box.setEnabled(open);
  setBackColour(box, open ? colour::kWhite : colour::kGrey);
  // A copied span counts in the check, so it must stay legible on the grey.
  QPalette palette = box.palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, colour::kDarkGrey.darker());
  box.setPalette(palette);
}

}  // namespace

DimensionFrame::DimensionFrame() : Frame("", "螺栓位置（单位：mm）") {
  // Spans first, then sizes: both append to boxes_, and swapping them would put the texts of a
  // record into the wrong boxes.
  layOutSpans();
  layOutSizes();
  for (TextBox* box : boxes_) box->selectAllOnFocus();
  const auto notPositive = [](double size) { return size <= 0; };
  warnOnLeaving(plateWidth_, "截面宽不应 ≤ 0 ", notPositive);
  warnOnLeaving(boltToWeb_, "ew 不应 ≤ 0 ", notPositive);
  for (TextBox* box : {&boltToFlange_, &panelDepth_, &panelWidth_, &panelThickness_}) {
    warnOnLeaving(*box, "不应≤0", [](double size) { return size == 0; });
  }

  // The strict bound keeps span(odd + 1) inside the array.
  for (int odd = 1; odd < kSpanCount; odd += 2) {
    span(odd).box.onChange([this, odd] { copyToTwin(odd); });
  }
  // The edge distances take no part in the check.
  setSpanOpen(1, false);
  setSpanOpen(2, false);
  setRows(rows_);
}

void DimensionFrame::layOutSpans() {
  for (int i = 0; i < kSpanCount; ++i) {
    const Place where = boxPlace(240, i);
    place(*this, spans_[i].prompt, promptPlace(where));
    place(*this, spans_[i].box, where);
    boxes_.push_back(&spans_[i].box);
  }
  add<Line>(*this, {120, 2775, 3375, 0});
}

void DimensionFrame::layOutSizes() {
  const std::pair<std::string_view, TextBox*> sizes[] = {
      {"b:", &plateWidth_},      {"bs:", &stiffenerWidth_}, {"ew:", &boltToWeb_},
      {"ef:", &boltToFlange_},   {"db:", &panelDepth_},     {"dc:", &panelWidth_},
      {"tc:", &panelThickness_}, {"tw:", &webThickness_},   {"a:", &pitch_}};
  for (int i = 0; const auto& [prompt, box] : sizes) {
    const Place where = boxPlace(kSizesTop, i++);
    add<Label>(*this, promptPlace(where), "", prompt);
    place(*this, *box, where);
    boxes_.push_back(box);
  }

  add<Paragraph>(*this, {1560, 4275, 1935}, "Label33", "(当不存在无加劲肋类端板时a 值输入为 0 )");
  add<Line>(*this, {120, 4815, 3375, 0});
  const QFont small = songFont(8.25);
  add<Label>(*this, {120, 4875}, "Label28", "dc、tc、tw-节点域宽度和厚度、梁腹板厚度", small);
  add<Label>(*this, {120, 5115}, "Label61", "db -- 斜梁端部高度或节点域高度", small);
}

void DimensionFrame::warnOnLeaving(TextBox& box, std::string warning, bool (*fails)(double)) {
  box.onLeave([this, &box, fails, message = notice(std::move(warning))] {
    // Num_Read makes 0 of a text without a number, so leaving an empty box warns too.
    if (!fails(Num_Read(box.value()))) return;
    showMessage(*box.window(), message);
    if (warned_) warned_();
  });
}

void DimensionFrame::setSpanOpen(int number, bool open) {
  span(number).prompt.setEnabled(open);
  setOpen(span(number).box, open);
}

void DimensionFrame::copyToTwin(int odd) {
  // Outside the rows in use the twin gets an empty text instead of the copy; in an asymmetric
  // arrangement it is left alone.
  if (Joint_Symmetric) span(odd + 1).box.setValue(inUse(odd + 1) ? span(odd).box.value() : "");
}

void DimensionFrame::setRows(int rows) {
  // inUse reads rows_, so the new count must be in place before the copying and opening below.
  rows_ = rows;
  for (int odd = 1; odd < kSpanCount; odd += 2) copyToTwin(odd);
  // Spans 1 and 2 are the edge distances, which this function neither opens nor closes.
  for (int number = 3; number <= kSpanCount; ++number) {
    setSpanOpen(number, inUse(number) && (number % 2 != 0 || !Joint_Symmetric));
    if (!inUse(number)) span(number).box.clear();
  }
}

void DimensionFrame::setSymmetric(bool symmetric) {
  Joint_Symmetric = symmetric;
  // Stops at the first pair whose even span is not in use, so a middle span without a twin keeps
  // its state.
  for (int odd = 1; inUse(odd + 1); odd += 2) {
    setSpanOpen(odd + 1, !symmetric);
    copyToTwin(odd);
    if (symmetric) setBackColour(span(odd).box, colour::kWhite);
  }
}

void DimensionFrame::setPanelZone(bool present) {
  for (TextBox* box : std::array<TextBox*, 3>{&panelDepth_, &panelWidth_, &panelThickness_}) {
    // Emptied boxes stay empty when the zone comes back, and read then gives NaN for them until a
    // number is entered.
    if (!present) box->clear();
    setOpen(*box, present);
  }
}

void DimensionFrame::read(Inputs& inputs) const {
  for (int number = 1; number <= kSpanCount; ++number) {
    const std::string& text = span(number).box.value();
    inputs.spans[number - 1] = number >= 3 && inUse(number) ? Num_ReadOrNaN(text) : Num_Read(text);
  }
  const auto panel = [&inputs](const TextBox& box) {
    return inputs.Joint_BeamColumn ? Num_ReadOrNaN(box.value()) : Num_Read(box.value());
  };
  inputs.b = Num_ReadOrNaN(plateWidth_.value());
  inputs.bs = static_cast<float>(Num_ReadOrNaN(stiffenerWidth_.value()));
  inputs.ew = Num_ReadOrNaN(boltToWeb_.value());
  inputs.ef = Num_ReadOrNaN(boltToFlange_.value());
  inputs.db = panel(panelDepth_);
  inputs.dc = panel(panelWidth_);
  inputs.tc = static_cast<float>(panel(panelThickness_));
  inputs.tw = static_cast<float>(Num_ReadOrNaN(webThickness_.value()));
  inputs.a = Num_ReadOrNaN(pitch_.value());
}

DimensionTexts DimensionFrame::texts() const {
  DimensionTexts texts;
  // Closed boxes are included, so a record keeps their texts as well.
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = boxes_[i]->value();
  return texts;
}

// A twin follows its original, so it ends with its own text and not with the copy.
void DimensionFrame::setTexts(const DimensionTexts& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) boxes_[i]->setValue(texts[i]);
}

}  // namespace kit::joint
