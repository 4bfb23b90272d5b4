/*
 * Builds the one-way interpolation window and runs its calculation. The boxes form a table of two
 * rows, the arguments above and their values below, with the wanted point in the middle column.
 * The calculate button reads the five boxes, passes them to interpolate and shows either the value
 * or the message for the refusal. The only state is what the controls hold.
 */
#include "interpolation/ui/one_way_window.h"

#include "interpolation/calc/one_way.h"
#include "numbers/number_text.h"
#include "pictures/icons.h"
#include "platform/dialogs.h"
#include "platform/placement.h"

namespace kit::interpolation {

using Kind = StatusPanel::Kind;

Insert_Main::Insert_Main()
    : ToolWindow({"Insert_Main", "插入法求值", 6465, 3300, Border::Dialog, Start::Centred},
                 {{Kind::Text, 1440},
                  {Kind::Date, 1440},
                  {Kind::Time, 1440},
                  {Kind::Text, 1800, "Brakon之插入法求值"}}) {
  setWindowIcon(toIcon(icons::keypad()));
  setStatusBarHeight(330);
  layOutTable();
  layOutCommands();
}

void Insert_Main::layOutTable() {
  // The middle column is wider than the others by this, to show all 15 digits of the result.
  constexpr int kExtra = 750;

  add<Label>(*this, {360, 240, 1815, 255}, "Label5", "图表插入法求值：", bold(songFont(10.5)));
  const auto head = [this](Place where, std::string_view name, std::string_view text) {
    add<Label>(*this, where, name, text).setAlignment(Qt::AlignCenter);
  };
  // The extra width goes into the middle column, and whatever stands to the right of it moves by
  // the same amount. The column is then 4710 - 2760 = 1950 wide, against 1200 for the one before
  // it.
  head({3000, 480, 615 + kExtra, 255}, "Label4", "插入值");
  head({840, 960, 495, 300}, "Label1", "原值");
  head({720, 1680, 735, 255}, "Label2", "对应值");
  for (const int top : {840, 1440, 2040}) {
    add<Line>(*this, {720, top, 4560 + kExtra, 0}, "", colour::kBlack);
  }
  for (const int left : {1560, 2760, 3960 + kExtra}) {
    add<Line>(*this, {left, 840, 0, 1200}, "", colour::kBlack);
  }

  // Without frames of their own the boxes look like cells of the table that the lines draw.
  for (TextBox* box : {&x1_, &x_, &x2_, &y1_, &y2_}) box->setFrame(false);
  place(*this, x1_, {1680, 960, 975, 390});
  place(*this, x_, {2880, 960, 975 + kExtra, 375});
  place(*this, x2_, {4080 + kExtra, 960, 975, 375});
  place(*this, y1_, {1680, 1560, 975, 375});
  place(*this, y_, {2880, 1560, 975 + kExtra, 375});
  place(*this, y2_, {4080 + kExtra, 1560, 975, 375});
}

void Insert_Main::layOutCommands() {
  auto& find = add<Button>(*this, {2880, 2160, 975, 375}, "Command1", "求对应值", "求所得对应值");
  find.onClick([this] { calculate(); });
  setDefaultButton(find);

  add<Button>(*this, {3960, 2160, 975, 375}, "Command3", "刷新").onClick([this] { clear(); });

  auto& leave = add<Button>(*this, {5160, 2160, 1095, 375}, "Command2", "退出&E", "退出");
  // The same button serves both as the exit button and as the cancel button of the window.
  setExitButton(leave);
  setCancelButton(leave);
}

void Insert_Main::calculate() {
  // The boxes are read across the rows of the table: each point pairs an argument from the upper
  // row with the value below it, and x goes in apart from them.
  const auto outcome =
      interpolate({Num_Read(x1_.value()), Num_Read(y1_.value())},
                  {Num_Read(x2_.value()), Num_Read(y2_.value())}, Num_Read(x_.value()));
  if (const auto* y = std::get_if<double>(&outcome)) {
    y_.setValue(Num_Text(*y));
    return;
  }
  const auto refusal = std::get<OneWayRefusal>(outcome);
  // With equal bases the message asks for data and the earlier result stays; the other refusals
  // empty it, so that no old value stands beside an x it does not belong to.
  if (refusal != OneWayRefusal::EqualBases) y_.clear();
  showMessage(*this, messageOf(refusal));
}

void Insert_Main::clear() {
  // Empties the boxes rather than setting them to 0, unlike the two-way window.
  for (TextBox* box : {&x1_, &x_, &x2_, &y1_, &y2_}) box->clear();
  y_.clear();
}

}  // namespace kit::interpolation
