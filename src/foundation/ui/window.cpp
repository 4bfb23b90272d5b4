/*
 * Builds the window that checks an isolated footing, and runs the check. The constructor lays out
 * the frames, the sketch and the buttons once; after that a press of the check button reads the
 * boxes into Inputs, passes them to checkFooting, shows the results and then the messages. No
 * inputs or results are kept outside the controls, so a check works on what the boxes hold at that
 * moment. Positions and sizes are in twips.
 */
#include "foundation/ui/window.h"

#include "checks/message.h"
#include "foundation/ui/sketch.h"
#include "numbers/number_text.h"
#include "pictures/icons.h"
#include "platform/dialogs.h"
#include "platform/placement.h"
#include "shell/furniture.h"

namespace kit::foundation {
namespace {

// Gives the prompt.
Label& addRow(Frame& frame, int boxLeft, int top, std::string_view promptName,
              std::string_view prompt, TextBox& box) {
  // The box goes in with its left edge given by the frame, while the prompts of both frames start
  // at 240. Handing back the prompt lets the caller give it a tooltip or grey it with its box.
  place(frame, box, {boxLeft, top, 855, 270});
  box.selectAllOnFocus();
  return add<Label>(frame, {240, top, 0, 270}, promptName, prompt);
}

// mm. An empty box takes the depth that punching needs; a text that holds no number is no depth.
float depthTyped(std::string_view text) { return static_cast<float>(Num_ReadEmptyAsZero(text)); }

}  // namespace

Foundation_Main::Foundation_Main()
    : ToolWindow({"Foundation_Main", "基础设计", 10455, 8400, Border::Fixed, Start::Centred},
                 toolPanels("02-08-07", "独立基础设计", {2000, 1440, 1440, 1600, 2000, 2000}),
                 "Label37") {
  setWindowIcon(toIcon(icons::foundation()));
  layOutHead();
  layOutSizes();
  layOutLoads();
  place(*this, ground_, {480, 4320, 3495, 2775});
  layOutGrades();
  // The size is that of the sketch, 209 by 273, at 15 twips a unit: 209 * 15 = 3135 and 273 * 15 =
  // 4095. A change to one needs the same change to the other.
  add<PictureBox>(*this, {7080, 840, 3135, 4095}, "Picture1", footingSketch());
  place(*this, results_, {4080, 4920, 6255, 2280});
  layOutCommands();
}

// The controls added here have no member, because inputs() reads none of them: the project name
// and the footing number do not affect the check.
void Foundation_Main::layOutHead() {
  add<Heading>(*this, {4440, 240, 2055, 375}, "Label2", "独立基础设计");
  add<Label>(*this, {480, 720, 960, 270}, "Label1", "工程名称：");
  add<TextBox>(*this, {1440, 720, 1140, 270}, "Text1", "工程一");
  add<Label>(*this, {2760, 720, 975, 270}, "Label3", "基础编号：");
  add<TextBox>(*this, {3840, 720, 735, 270}, "Text2", "ZJ-1").selectAllOnFocus();

  add<OptionButton>(*this, {600, 1050, 1455, 255}, "Option3", "验算基础尺寸", true);
  // The tool checks given sizes and does not find them, so the side ratio stays greyed as well.
  add<OptionButton>(*this, {2160, 1050, 1815, 255}, "Option4", "自动计算基础尺寸")
      .setEnabled(false);
}

void Foundation_Main::layOutSizes() {
  place(*this, sizeFrame_, {480, 1320, 3495, 2895});
  const auto row = [this](int top, std::string_view name, std::string_view prompt,
                          TextBox& box) -> Label& {
    return addRow(sizeFrame_, 2040, top, name, prompt, box);
  };
  row(360, "Label5", "砼柱截面长ac(mm)：", columnLength_);
  row(720, "Label6", "砼柱截面宽bc(mm)：", columnWidth_);
  // The prompt repeats the tip of its box, so that the hint shows over either of them.
  row(1080, "Label7", "基础埋置深度d(m)：", embedment_).setToolTip(embedment_.toolTip());
  row(1440, "Label14", "基础底面长  L(m)：", length_);
  row(1800, "Label15", "基础底面宽  B(m)：", width_);
  row(2160, "Label38", "基础有效高度h0(mm)：", typedDepth_).setToolTip(typedDepth_.toolTip());
  // Calling row inside the list lays out the pair first and then greys the prompt together with
  // its box.
  enableAll(false, {&row(2520, "Label35", "自动计算时长宽比n：", sideRatio_), &sideRatio_});
}

void Foundation_Main::layOutLoads() {
  place(*this, loadFrame_, {4080, 1080, 2895, 2295});
  const auto row = [this](int top, std::string_view name, std::string_view prompt,
                          TextBox& box) -> Label& {
    return addRow(loadFrame_, 1800, top, name, prompt, box);
  };
  row(360, "Label16", "轴力 N (KN)：", axial_);
  row(720, "Label18", "弯矩 Mx(KN.M)：", moment_);
  row(1080, "Label17", "剪力 Vx (KN)：", shear_);
  // Loads across the length are not checked.
  enableAll(false, {&row(1440, "Label19", "弯矩 My(KN.M)：", crossMoment_), &crossMoment_});
  enableAll(false, {&row(1800, "Label20", "剪力 Vy (KN)：", crossShear_), &crossShear_});
}

void Foundation_Main::layOutGrades() {
  place(*this, gradeFrame_, {4080, 3480, 2895, 1335});
  add<Label>(gradeFrame_, {240, 360, 0, 300}, "Label36", "混凝土强度等级：");
  place(gradeFrame_, concrete_, {1800, 360, 855, 300});
  add<Label>(gradeFrame_, {240, 840, 0, 300}, "Label46", "钢筋等级：");
  place(gradeFrame_, bars_, {1800, 840, 855, 300});
  // The lists are filled from the same grade tables that define the names, so a new grade needs no
  // change here.
  concrete_.setEntries(kConcreteGrades, &ConcreteGrade::name);
  bars_.setEntries(kBarGrades, &BarGrade::name);
}

void Foundation_Main::layOutCommands() {
  const auto button = [this](int left, std::string_view name, std::string_view caption,
                             std::string_view tip) -> Button& {
    return add<Button>(*this, {left, 7320, 2055, 375}, name, caption, tip);
  };
  Button& check = button(480, "Command1", "计算&C", "计算");
  // The handler holds a pointer to this window, whose boxes it reads at each press.
  check.onClick([this] { runCheck(); });
  setDefaultButton(check);
  setPrintButton(button(3120, "Command2", "界面打印&P", "界面打印"));
  button(5640, "Command3", "计算文件保存&S", "计算文件保存").setEnabled(false);
  setExitButton(button(8160, "Command4", "退出&E", "退出"));
}

Inputs Foundation_Main::inputs() const {
  // The designators must keep the order in which Inputs declares its members. The depth alone goes
  // through depthTyped, because an empty box is a valid choice there. The greyed side ratio and
  // the loads across the length are not read, so their texts cannot change a result.
  return {.columnLength = Num_ReadOrNaN(columnLength_.value()),
          .columnWidth = Num_ReadOrNaN(columnWidth_.value()),
          .embedment = static_cast<float>(Num_ReadOrNaN(embedment_.value())),
          .length = Num_ReadOrNaN(length_.value()),
          .width = Num_ReadOrNaN(width_.value()),
          .typedDepth = depthTyped(typedDepth_.value()),
          .axial = Num_ReadOrNaN(axial_.value()),
          .moment = Num_ReadOrNaN(moment_.value()),
          .shear = Num_ReadOrNaN(shear_.value()),
          .capacity = ground_.capacity(),
          .gammaM = ground_.gammaM(),
          .concrete = concrete_.value(),
          .bars = bars_.value()};
}

void Foundation_Main::runCheck() {
  // The results go up before the messages, so that the numbers a message is about already stand
  // behind it. display also empties what this check did not reach, so nothing from an earlier
  // press remains when there are only messages to show.
  const Check check = checkFooting(inputs());
  results_.display(check);
  for (const Message& message : check.messages) showMessage(*this, message);
}

}  // namespace kit::foundation
