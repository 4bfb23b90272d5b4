/*
 * Builds the two-way interpolation window, runs its calculation and carries its contents over from
 * one run to the next. The controls themselves hold the state: shownState reads them into a
 * TwoWayState and showState writes one back. The constructor lays out the sheet, the cells and the
 * buttons, then shows what the state file held. calculate replaces the results or hands the
 * refusal to refuse, and the leave button saves before it closes.
 */
#include "interpolation/ui/two_way_window.h"

#include "interpolation/ui/grid.h"
#include "numbers/number_text.h"
#include "pictures/icons.h"
#include "platform/dialogs.h"
#include "platform/placement.h"
#include "platform/state_file.h"
#include "platform/text.h"
#include "shell/furniture.h"

namespace kit::interpolation {
namespace {

constexpr QColor kActiveBorder{0xD4, 0xD0, 0xC8};

double numberIn(const auto& control) { return Num_Read(control.value()); }

// Also when the box had the focus already.
void offerForRetyping(TextBox& box) {
  box.setFocus();
  box.selectAll();
}

}  // namespace

Evaluation_Main::Evaluation_Main()
    : ToolWindow({"Evaluation_Main", "双向插入法求值", 9480, 6135, Border::Sizable, Start::Centred},
                 toolPanels("03-09-16", "双向插入法求值", {2000, 1440, 1200, 1600, 2200, 1200})) {
  setWindowIcon(toIcon(icons::keypad()));
  // The sheet goes first, because Qt stacks later siblings on top and the grid has to lie beneath
  // the boxes.
  layOutSheet();
  layOutCells();
  layOutCommands();
  // parseState accepts any text and puts 0 for a missing or damaged field, so a short or spoilt
  // file still fills every box with a number.
  showState(parseState(loadState(statePlaces(kStateFileName), kStateFileLimit)));
}

void Evaluation_Main::layOutSheet() {
  // The grid is 591 by 299 units at 15 twips each, 8865 by 4485. The boxes in layOutCells are
  // placed to fit this origin and scale, so moving or resizing the picture means moving them too.
  add<PictureBox>(*this, {360, 240, 8865, 4485}, "Image1", tableGrid());
  add<Heading>(*this, {3270, 510, 3375, 495}, "Label6", "双向插入法求值", 21.75);
  add<Line>(*this, {3240, 1080, 3120, 0}, "Line1(0)", colour::kBlue);
  add<Line>(*this, {3240, 1200, 3120, 0}, "Line1(1)", colour::kBlue);

  auto& legend = *new Paragraph("Label7",
                                "说明：A1、A2、B1、B2为输入的原值；                  "
                                "X11、X12、X21、X22为对应值。                  "
                                "Ai、Bj分别为插入A、B之间的原值；              "
                                "X1i、Xj1、Xji、Xj2、X2i为求出的对应值。");
  legend.setHangingIndent(6);
  place(*this, legend, {360, 4755, 4095, 855});
}

// Row by row, which is also the tab order.
void Evaluation_Main::layOutCells() {
  // Columns are 128 grid units apart, which is 1920 twips: the boxes of a row start at 1560, 3480,
  // 5400 and 7320. The grey background marks Ai and Bj, the arguments to interpolate at.
  const auto input = [this](TextBox& box, int left, int top, const QColor& back = kActiveBorder) {
    box.setFont(songFont(12));
    box.selectAllOnFocus();
    setBackColour(box, back);
    place(*this, box, {left, top, 1215, 375});
  };
  // Between the name that the grid writes in a cell and the cell's right edge there is room for
  // 11 characters of 12 points; a longer result shows whole in its tooltip.
  const auto result = [this](ValueLabel& label, int left, int top, std::string_view tip) {
    label.setFont(songFont(12));
    label.setToolTip(qt(tip));
    label.setAutoFillBackground(false);
    setTextColour(label, colour::kBlue);
    place(*this, label, {left, top, 1380, 375});
  };
  input(A1_, 3480, 1440);
  input(Ai_, 5400, 1440, colour::kGrey);
  input(A2_, 7320, 1440);

  input(B1_, 1560, 2160);
  input(X11_, 3480, 2160);
  result(X1i_, 5295, 2160, "求得Ai与B1的对应值");
  input(X12_, 7320, 2160);

  input(Bj_, 1560, 2760, colour::kGrey);
  result(Xj1_, 3375, 2760, "求得A1与Bj的对应值");
  result(Xji_, 5295, 2760, "求得Ai与Bj的对应值");
  result(Xj2_, 7215, 2760, "求得A2与Bj的对应值");

  input(B2_, 1560, 3360);
  input(X21_, 3480, 3360);
  result(X2i_, 5295, 3360, "求得Ai与B2的对应值");
  input(X22_, 7320, 3360);
}

void Evaluation_Main::layOutCommands() {
  const auto button = [this](int left, std::string_view name, std::string_view caption,
                             Handler handler) -> Button& {
    auto& added = add<Button>(*this, {left, 4920, 1335, 495}, name, caption);
    added.setFont(songFont(10.5));
    added.onClick(std::move(handler));
    return added;
  };
  setDefaultButton(button(4560, "Command1", "计 算", [this] { calculate(); }));
  // An empty state has all its numbers at 0, so this writes zeros into the boxes and the results.
  // It does not touch the state file.
  button(6120, "Command2", "清 零", [this] { showState({}); });
  setCancelButton(button(7680, "Command3", "退 出", [this] { saveAndClose(); }));
}

// The designators have to follow the order of the struct, A1, A2, Ai, and not the order on screen,
// A1, Ai, A2. The results are read back from their labels, so what is saved is what is shown.
TwoWayState Evaluation_Main::shownState() const {
  return {.inputs = {.A1 = numberIn(A1_),
                     .A2 = numberIn(A2_),
                     .Ai = numberIn(Ai_),
                     .B1 = numberIn(B1_),
                     .B2 = numberIn(B2_),
                     .Bj = numberIn(Bj_),
                     .X11 = numberIn(X11_),
                     .X12 = numberIn(X12_),
                     .X21 = numberIn(X21_),
                     .X22 = numberIn(X22_)},
          .results = {.X1i = numberIn(X1i_),
                      .Xj1 = numberIn(Xj1_),
                      .Xji = numberIn(Xji_),
                      .Xj2 = numberIn(Xj2_),
                      .X2i = numberIn(X2i_)}};
}

// Serves both the start and the clear button. Results come from the state as they are and are not
// calculated again, so a saved sheet returns as it was left.
void Evaluation_Main::showState(const TwoWayState& state) {
  const TwoWayInputs& in = state.inputs;
  A1_.setValue(Num_Text(in.A1));
  A2_.setValue(Num_Text(in.A2));
  Ai_.setValue(Num_Text(in.Ai));
  B1_.setValue(Num_Text(in.B1));
  B2_.setValue(Num_Text(in.B2));
  Bj_.setValue(Num_Text(in.Bj));
  X11_.setValue(Num_Text(in.X11));
  X12_.setValue(Num_Text(in.X12));
  X21_.setValue(Num_Text(in.X21));
  X22_.setValue(Num_Text(in.X22));
  showResults(state.results);
}

void Evaluation_Main::showResults(const TwoWayResults& results) {
  X1i_.setValue(Num_Text(results.X1i));
  Xj1_.setValue(Num_Text(results.Xj1));
  Xji_.setValue(Num_Text(results.Xji));
  Xj2_.setValue(Num_Text(results.Xj2));
  X2i_.setValue(Num_Text(results.X2i));
}

void Evaluation_Main::calculate() {
  // Only the inputs are used; the results still on screen from before play no part. showResults
  // writes X2i as a double first, and the next line replaces it with the text of the single: a
  // single of 1.1 would otherwise show as 1.10000002384186.
  const auto outcome = interpolate(shownState().inputs);
  if (const auto* results = std::get_if<TwoWayResults>(&outcome)) {
    showResults(*results);
    X2i_.setValue(Num_Text(single(results->X2i)));  // it has only seven digits to show
  } else {
    refuse(std::get<TwoWayRefusal>(outcome));
  }
}

void Evaluation_Main::refuse(TwoWayRefusal refusal) {
  // Only a result that is not finite empties the labels. After the other refusals the earlier
  // results stay on screen, and would be saved with the inputs on leaving.
  if (refusal == TwoWayRefusal::NotFinite) clearAll({&X1i_, &Xj1_, &Xji_, &Xj2_, &X2i_});
  showMessage(*this, messageOf(refusal));
  // The box at fault is offered after the message, with its text selected, so that typing replaces
  // the value. An inconsistent table points to no single box, so the focus is left alone.
  if (refusal == TwoWayRefusal::AiOutside) offerForRetyping(Ai_);
  if (refusal == TwoWayRefusal::BjOutside) offerForRetyping(Bj_);
}

void Evaluation_Main::saveAndClose() {
  // The state is taken from the controls before the window closes. No calculation is run first, so
  // inputs changed since the last one are saved beside the results then shown.
  saveState(statePlaces(kStateFileName), stateText(shownState()));
  close();
}

}  // namespace kit::interpolation
