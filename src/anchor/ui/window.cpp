/*
 * Builds the column base window and ties its controls to the calculation. Each command reads the
 * controls afresh through inputs(), passes them on, and shows either the outcome or the message
 * that refuses them. runBoltCheck leaves its outcome in lastCheck_, and saveReport goes on only if
 * that outcome belongs to the inputs now on screen. Saving a record needs no check beforehand, and
 * opening one only refills the controls.
 */
#include "anchor/ui/window.h"

#include "anchor/calc/record.h"
#include "anchor/calc/report.h"
#include "anchor/ui/sketch.h"
#include "checks/rules.h"
#include "documents/commands.h"
#include "numbers/number_text.h"
#include "pictures/icons.h"
#include "platform/dialogs.h"
#include "platform/placement.h"
#include "shell/about.h"

namespace kit::anchor {

Anchor_Main::Anchor_Main()
    : ToolWindow(
          {"Anchor_Main", "柱脚锚栓设计", 10590, 9690, Border::SizableNoMaximise, Start::Centred},
          toolPanels("03-12-03", "柱脚锚栓设计", {2000, 1440, 1440, 1600, 2000, 2000}), "Label33") {
  setWindowIcon(toIcon(icons::anchor()));
  layOutHead();
  layOutBase();
  layOutBolts();
  layOutResults();
  layOutCommands();

  selectAllOnFocus({&moment_, &axial_, &length_, &width_, &boltDepth_});
  // The number of bolts is the only input the drawing depends on, so no other control redraws it.
  boltCount_.onChange([this] { showSketch(); });
  // The list got its starting text before the handler was connected, so the first drawing has to
  // be asked for.
  showSketch();
}

void Anchor_Main::layOutHead() {
  add<Heading>(*this, {3600, 240, 2055, 375}, "Label32", "柱脚锚栓设计");
  auto& about =
      add<Label>(*this, {8760, 240, 1170, 255}, "Label15", "关于。。。", italic(songFont(10.5)));
  about.setToolTip("关于主题");
  setLink(about, showAnchorAbout);

  const QFont font = songFont(9.75);
  project_.setFont(font);
  boltMark_.setFont(font);
  add<Label>(*this, {600, 840, 0, 270}, "Label36", "工程名称：", font);
  place(*this, project_, {1680, 840, 2175, 270});
  add<Label>(*this, {600, 1320, 0, 270}, "Label37", "锚栓号：", font);
  place(*this, boltMark_, {1680, 1320, 1335, 270});

  auto& open = add<Button>(*this, {3240, 1200, 1455, 375}, "Command7", "打开已有工程&O");
  open.setFont(font);
  open.onClick([this] { openRecord(); });
}

void Anchor_Main::layOutBase() {
  baseFrame_.setFont(songFont(10.5));
  place(*this, baseFrame_, {480, 1800, 4095, 3255});
  // Lays one line of the form: prompt, input and, if there is one, unit.
  const auto row = [this](int top, std::string_view promptName, std::string_view prompt,
                          QWidget& input, std::string_view unitName, std::string_view unit) {
    add<Label>(baseFrame_, {240, top, 0, 270}, promptName, prompt);
    // Set on the input itself, since a Qt widget without a font of its own takes that of its
    // parent, here the larger one of the frame.
    input.setFont(songFont());
    const int height = unit.empty() ? 300 : 270;  // the drop-down list has no unit
    place(baseFrame_, input, {1920, top, 1095, height});
    if (!unit.empty()) add<Label>(baseFrame_, {3120, top, 0, 270}, unitName, unit, songFont());
  };
  row(360, "Label2", "弯矩 M：", moment_, "Label9", "(KN.M)");
  row(840, "Label1", "轴力 N ：", axial_, "Label8", "(KN)");
  row(1320, "Label3", "底板长 L：", length_, "Label10", "(mm)");
  row(1800, "Label4", "底板宽 B：", width_, "Label11", "(mm)");
  row(2280, "Label6", "锚栓至边距离d：", boltDepth_, "Label13", "(mm)");
  row(2760, "Label7", "混凝土等级：", concrete_, "", "");
  // Filled from the table that checkConcrete searches, so the list and the check cannot drift
  // apart.
  concrete_.setEntries(kConcreteGrades, &ConcreteGrade::name);
}

void Anchor_Main::layOutBolts() {
  place(*this, boltFrame_, {480, 5160, 4095, 2055});
  const QFont font = songFont(10.5);
  add<Label>(boltFrame_, {240, 480, 0, 300}, "Label14", "锚栓大小：", font);
  place(boltFrame_, boltSize_, {1920, 480, 1095, 300});
  add<Label>(boltFrame_, {240, 960, 0, 300}, "Label18", "单侧锚栓颗数：", font);
  place(boltFrame_, boltCount_, {1920, 960, 1095, 300});
  add<Label>(boltFrame_, {240, 1440, 0, 300}, "Label17", "锚栓材质：", font);
  place(boltFrame_, q235_, {1560, 1440, 0, 300});
  place(boltFrame_, q345_, {2760, 1440, 0, 300});
  boltSize_.setEntries(kBoltSizes, &BoltSize::name);
  // The box starts with kInitialBoltCount, which lacks the final blank of the entry's name. The
  // lookups must therefore find the entry from either form.
  boltCount_.setEntries(kBoltCounts, &BoltCount::name);
}

void Anchor_Main::layOutResults() {
  sketchFrame_.setFont(songFont(10.5));
  place(*this, sketchFrame_, {5160, 840, 5055, 5175});
  place(sketchFrame_, sketch_, {120, 270, 4815, 4800});

  place(*this, resultFrame_, {5160, 6120, 5055, 2655});
  // The six values placed with this are the ones runBoltCheck fills from a BoltCheck, and
  // clearResults must name them too.
  const auto row = [this](int top, std::string_view caption, ValueLabel& value,
                          std::string_view unit) {
    add<Label>(resultFrame_, {240, top, 2535, 255}, "", caption);
    place(resultFrame_, value, {2820, top, 1080, 255});
    add<Label>(resultFrame_, {3960, top, 0, 255}, "", unit);
  };
  row(360, "最大压应力           σmax：", maxPressure_, "N/mm2");
  row(720, "最小压应力           σmin：", minPressure_, "N/mm2");
  row(1080, "压应力分布长度           e：", compressedLength_, "mm");
  row(1440, "压应力合力至锚栓距离     x：", armToBolts_, "mm");
  row(1800, "压应力合力至轴心压力距离 a：", armToAxis_, "mm");
  row(2160, "锚栓所受最大拉力        Nt：", boltTension_, "KN");
  // Shares the top of the Nt row, as it judges that figure.
  place(resultFrame_, verdict_, {4320, 2160, 615, 255});
}

void Anchor_Main::layOutCommands() {
  // Returns the button so that the caller can attach its action or give it a special role.
  const auto button = [this](int left, int top, std::string_view name,
                             std::string_view caption) -> Button& {
    auto& added = add<Button>(*this, {left, top, 1935, 375}, name, caption);
    added.setFont(songFont(9.75));
    return added;
  };
  Button& check = button(480, 7320, "Command1", "锚栓验算&C");
  check.onClick([this] { runBoltCheck(); });
  setDefaultButton(check);
  button(2640, 7320, "Command2", "混凝土验算&H").onClick([this] { runConcreteCheck(); });
  setPrintButton(button(480, 7800, "Command4", "界面打印&P"));
  setExitButton(button(2640, 7800, "Command3", "退出&E"));
  button(480, 8280, "Command5", "保存计算文件&S").onClick([this] { saveReport(); });
  button(2640, 8280, "Command6", "保存工程记录&K").onClick([this] { saveRecord(); });

  // A widget hidden explicitly stays hidden when its window is shown. saveReport later hands the
  // caption and the path label to Report_Save.
  pathCaption_.hide();
  path_.setFont(songFont(9.75));
  place(*this, pathCaption_, {480, 8880, 0, 270});
  place(*this, path_, {1920, 8880, 8415, 270});
}

// A box without a number becomes NaN here and is refused later by the checks, not by this method.
// Of the two steel buttons only q345_ is read; when it is off, the bolts count as Q235.
Inputs Anchor_Main::inputs() const {
  return {.moment = Num_ReadOrNaN(moment_.value()),
          .axial = Num_ReadOrNaN(axial_.value()),
          .length = Num_ReadOrNaN(length_.value()),
          .width = Num_ReadOrNaN(width_.value()),
          .boltDepth = Num_ReadOrNaN(boltDepth_.value()),
          .concrete = concrete_.value(),
          .boltSize = boltSize_.value(),
          .boltCount = boltCount_.value(),
          .q345 = q345_.isChecked()};
}

Names Anchor_Main::names() const { return {project_.value(), boltMark_.value()}; }

// A text that matches no entry leaves the former drawing in place.
void Anchor_Main::showSketch() {
  if (const BoltCount* count = findEntry(kBoltCounts, boltCount_.value())) {
    sketch_.setDrawing(baseSketch(count->n));
  }
}

// Empties the labels only; lastCheck_ is not touched.
void Anchor_Main::clearResults() {
  clearAll({&maxPressure_, &minPressure_, &compressedLength_, &armToBolts_, &armToAxis_,
            &boltTension_, &verdict_});
}

void Anchor_Main::runBoltCheck() {
  const std::variant<BoltCheck, Message> outcome = checkBolts(inputs());
  // Stored before the outcome is looked at, so a refusal is recorded as well as a result.
  lastCheck_.store(inputs(), outcome);
  const auto* check = std::get_if<BoltCheck>(&outcome);
  if (check == nullptr) {
    // Figures of an earlier base must not stand beside input that was refused.
    clearResults();
    showMessage(*this, std::get<Message>(outcome));
    return;
  }
  maxPressure_.setValue(Num_Text(check->sigmaMax));
  minPressure_.setValue(Num_Text(check->sigmaMin));
  compressedLength_.setValue(Num_Text(check->e));
  armToBolts_.setValue(Num_Text(check->x));
  armToAxis_.setValue(Num_Text(check->a));
  boltTension_.setValue(Num_Text(check->Nt));
  // With the starting values Nt is about 58 kN against 2 · 49.4 = 98.8 kN, so the verdict is OK.
  verdict_.setValue(check->passes() ? " OK! " : "False!");
  colourVerdict(check->passes(), {&boltTension_, &verdict_});
  // Comes last, so the labels already hold the figures the message speaks of.
  showMessage(*this, messageOf(*check));
}

// A concrete check that can be made changes neither the result labels nor lastCheck_, since both
// belong to the bolt check.
void Anchor_Main::runConcreteCheck() {
  const std::variant<ConcreteCheck, Message> outcome = checkConcrete(inputs());
  if (const auto* check = std::get_if<ConcreteCheck>(&outcome)) {
    showMessage(*this, messageOf(*check));
    return;
  }
  // Results of a base that cannot be judged do not stay on show beside it.
  clearResults();
  showMessage(*this, std::get<Message>(outcome));
}

void Anchor_Main::saveReport() {
  // A change to any member of Inputs calls for a new bolt check. The project name and bolt mark
  // are not among them and may be edited up to the moment of saving.
  const BoltCheck* bolts = lastCheck_.currentFor(inputs());
  // Worked out anew here, so the user need not have pressed the concrete button first. With a
  // current bolt check the pressures are known to be valid, so only an unlisted concrete grade can
  // still be refused.
  const std::variant<ConcreteCheck, Message> concrete = checkConcrete(inputs());
  if (bolts == nullptr) {
    showMessage(*this, notice("锚栓尚未进行验算！"));
  } else if (const auto* refusal = std::get_if<Message>(&concrete)) {
    showMessage(*this, *refusal);
  } else {
    Report_Save(
        *this, reportText(names(), dateTime(), inputs(), *bolts, std::get<ConcreteCheck>(concrete)),
        pathCaption_, path_);
  }
}

void Anchor_Main::saveRecord() {
  // boxTexts stays empty in this record: recordFields writes the numbers from the inputs and does
  // not read it.
  if (const std::optional<RecordFields> fields = recordFields({names(), inputs()})) {
    Record_Save(*this, *fields);
  } else {
    showMessage(*this, badInput());
  }
}

void Anchor_Main::openRecord() {
  const std::optional<Record> record = Record_Open(*this, kRecordBound, parseRecord);
  // Without a record the window keeps everything it shows.
  if (!record) return;
  project_.setValue(record->names.project);
  boltMark_.setValue(record->names.boltMark);

  const Inputs& in = record->inputs;
  // The names must follow the order in which parseRecord fills the array: M, N, L, B, d.
  const auto& [moment, axial, length, width, boltDepth] = record->boxTexts;
  moment_.setValue(moment);
  axial_.setValue(axial);
  length_.setValue(length);
  width_.setValue(width);
  boltDepth_.setValue(boltDepth);
  concrete_.setValue(in.concrete);
  boltSize_.setValue(in.boltSize);
  boltCount_.setValue(in.boltCount);
  (in.q345 ? q345_ : q235_).setChecked(true);
}

}  // namespace kit::anchor
