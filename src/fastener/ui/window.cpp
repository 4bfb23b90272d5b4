#include "fastener/ui/window.h"

#include <algorithm>
#include <array>
#include <utility>

#include "checks/message.h"
#include "fastener/ui/pictures.h"
#include "numbers/number_text.h"
#include "platform/dialogs.h"
#include "platform/placement.h"

namespace kit::fastener {
namespace {

struct NamedType {
  std::string_view name;
  ConnectionType type;
};

constexpr std::array<NamedType, 3> kTypes{{
    {"螺栓", ConnectionType::Bolt},
    {"螺母", ConnectionType::Nut},
    {"垫圈", ConnectionType::Washer},
}};

// What a list shows until an entry is chosen, and the message that asks for the choice.
struct Unchosen {
  std::string_view text;
  const char* reminder;
};

constexpr Unchosen kNoType{"选择联结类型", "请选择联结类型！"};
constexpr Unchosen kNoStandard{"请选择类别", "请选择类别！"};
constexpr Unchosen kNoSize{"请选择规格", "请选择规格！"};

constexpr double kListPoints = 9.75;
constexpr double kLabelPoints = 12;
constexpr double kBoxPoints = 14.25;

void showRow(Label& prompt, TextBox& box, std::string_view caption, int preset) {
  prompt.setValue(caption);
  box.setValue(Num_SignText(preset));
  prompt.show();
  box.show();
}

void hideRow(Label& prompt, TextBox& box) {
  prompt.hide();
  box.hide();
}

}  // namespace

Form1::Form1()
    : Window({"Form1", "Coravel", 6945, 4485, Border::SizableNoMaximise, Start::Centred}) {
  setWindowIcon(toIcon(programIcon()));
  layOut();
  Form_Init();

  type_.onChoose([this] { Standard_Fill(); });
  standard_.onChoose([this] { Standard_Select(); });
  calculate_.onClick([this] { Mass_Calculate(); });
  exit_.onClick([this] { close(); });
  setDefaultButton(calculate_);
  setCancelButton(exit_);
}

void Form1::layOut() {
  const auto placeRed = [](QWidget& parent, QWidget& control, double points, Place where) {
    control.setFont(songFont(points));
    place(parent, control, where);
    setTextColour(control, colour::kRed);
  };
  placeRed(*this, type_, kListPoints, {480, 120, 2295, 315});
  placeRed(*this, frame_, kListPoints, {240, 600, 6495, 1455});
  placeRed(frame_, standard_, kListPoints, {240, 360, 6015, 315});
  placeRed(frame_, size_, kListPoints, {240, 960, 2055, 315});
  placeRed(*this, upperPrompt_, kLabelPoints, {240, 2280, 3015, 375});
  placeRed(*this, upperBox_, kBoxPoints, {3960, 2160, 2295, 405});
  placeRed(*this, boltCountPrompt_, kLabelPoints, {240, 2760, 3135, 375});
  placeRed(*this, boltCount_, kBoxPoints, {3960, 2760, 2295, 375});
  // A right margin like the left one.
  placeRed(*this, result_, kLabelPoints, {240, 3240, 6945 - 2 * 240, 495});
  upperPrompt_.setContentsMargins(0, 0, 0, 7);  // lifts its text towards the level of its box

  const QCursor arrow = buttonCursor();
  for (const auto& [button, left] : {std::pair{&calculate_, 1605}, {&exit_, 4365}}) {
    button->setFont(songFont(kLabelPoints));
    button->setCursor(arrow);
    place(*this, *button, {left, 3915, 975, 495});
  }
  setTabSequence({&type_, &upperBox_, &calculate_, &exit_, &standard_, &size_, &boltCount_});
}

void Form1::Form_Init() {
  type_.setValue(kNoType.text);
  standard_.setValue(kNoStandard.text);
  size_.setValue(kNoSize.text);
  type_.setEntries(kTypes, &NamedType::name);
}

void Form1::Standard_Fill() {
  const auto chosen = std::ranges::find(kTypes, type_.value(), &NamedType::name);
  if (chosen == kTypes.end()) {
    showMessage(*this, {kNoType.reminder});
    type_.setValue(kNoType.text);
    return;
  }
  standard_.setValue(kNoStandard.text);
  standard_.setEntries(Catalogue_List(chosen->type));
}

void Form1::Standard_Select() {
  size_.setValue(kNoSize.text);
  if (const FastenerStandard* standard = Catalogue_Find(standard_.value())) {
    setUpInputs(standard->mode);
    size_.setEntries(standard->sizes, &SizeEntry::text);
  }
}

void Form1::Mass_Calculate() {
  if (!demandChoices()) return;
  const FastenerStandard* standard = Catalogue_Find(standard_.value());
  if (standard == nullptr) return;
  const std::optional<std::string> line =
      massLine(*standard, size_.value(), inputs(standard->mode));
  showResult(line.value_or(""));
  if (!line) showMessage(*this, badInput());
}

void Form1::setUpInputs(InputMode mode) {
  using enum InputMode;
  switch (mode) {
    case NutCount: showRow(upperPrompt_, upperBox_, "请输入螺母个数：", 1); break;
    case WasherCount: showRow(upperPrompt_, upperBox_, "请输入垫圈个数：", 1); break;
    case BoltLength: showRow(upperPrompt_, upperBox_, "请输入螺栓长度（毫米）：", 100); break;
    case StudLength: showRow(upperPrompt_, upperBox_, "请输入螺柱长度（毫米）：", 100); break;
    case UBoltCount: hideRow(upperPrompt_, upperBox_); break;
  }
  if (mode == NutCount || mode == WasherCount) {
    hideRow(boltCountPrompt_, boltCount_);
  } else {
    showRow(boltCountPrompt_, boltCount_, "请输入螺栓个数：", 1);
  }
}

// A box that must hold a number and holds none reads as NaN, which the calculation refuses. Only an
// empty length keeps a meaning: it weighs nothing, as a length of 0 does.
Inputs Form1::inputs(InputMode mode) const {
  const double boltCount = Num_ReadOrNaN(boltCount_.value());
  switch (mode) {
    case InputMode::NutCount:
    case InputMode::WasherCount: return {.count = Num_ReadOrNaN(upperBox_.value())};
    case InputMode::UBoltCount: return {.count = boltCount};
    default: return {.length = Num_ReadEmptyAsZero(upperBox_.value()), .count = boltCount};
  }
}

// False once it has sent the user to the first list that lacks a choice.
bool Form1::demandChoices() {
  for (const auto& [list, unchosen] :
       {std::pair{&type_, kNoType}, {&standard_, kNoStandard}, {&size_, kNoSize}}) {
    if (list->value().empty() || list->value() == unchosen.text) {
      showMessage(*this, {unchosen.reminder});
      list->setFocus();
      return false;
    }
  }
  return true;
}

// A line too long for the window keeps its font: it ends in an ellipsis and its tooltip shows it
// whole.
void Form1::showResult(std::string_view line) { result_.setValue(line); }

}  // namespace kit::fastener
