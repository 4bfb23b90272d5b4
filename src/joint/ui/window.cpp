/*
 * Builds the joint window and carries its data between the boxes, the check, the report and the
 * record. The constructor lays out the controls, connects them and then applies the preset row
 * count. runCheck reads the boxes into one Inputs, keeps it with its outcome in lastCheck_ and
 * fills the result boxes or empties them. saveReport asks lastCheck_ for a result with the inputs
 * read afresh, while saveRecord and openRecord move the raw texts and need no check.
 */
#include "joint/ui/window.h"

#include "checks/rules.h"
#include "documents/commands.h"
#include "joint/calc/message.h"
#include "joint/calc/report.h"
#include "joint/ui/clauses.h"
#include "joint/ui/sketches.h"
#include "pictures/icons.h"
#include "platform/placement.h"
#include "platform/text.h"
#include "shell/about.h"

namespace kit::joint {

Joint_Main::Joint_Main()
    : ToolWindow(
          {"Joint_Main", "拼接节点设计", 12315, 9450, Border::SizableNoMaximise, Start::Centred},
          toolPanels("03-12-03", "拼接节点设计", {2000, 1440, 1440, 1800, 2000, 2000}), "Label4") {
  setWindowIcon(toIcon(icons::joint()));
  layOutHead();
  layOutPictures();
  layOutBolts();
  layOutMembersAndForces();
  layOutResults();
  layOutCommands();

  beamColumn_.onSelect([this] { dimensions_.setPanelZone(true); });
  splice_.onSelect([this] { dimensions_.setPanelZone(false); });
  symmetric_.onSelect([this] { dimensions_.setSymmetric(true); });
  asymmetric_.onSelect([this] { dimensions_.setSymmetric(false); });
  rowCount_.onChange([this] { selectRows(); });
  rowCount_.onChoose([this] { selectRows(); });
  // Met on the way to "验算", a warning answers that click in place of the check: the results of
  // an earlier check go, since they no longer belong to the boxes.
  dimensions_.onWarned([this] {
    // Leaving for another control keeps the results; only the button that checkButton_ points to
    // gets this answer.
    if (focusWidget() != checkButton_) return;
    // The empty result takes the place of the earlier check, so saveReport has none to write.
    lastCheck_.store(inputs(), std::nullopt);
    clearResults();
  });
  // The handlers answer later changes only, so the preset row count is applied here: it sets the
  // caption, the drawing and the open spans.
  selectRows();
}

void Joint_Main::layOutHead() {
  add<Heading>(*this, {4920, 120}, "Label3", "  拼接节点设计");
  setLink(add<Label>(*this, {10440, 240, 1695, 255}, "Label65", "关于本程序...",
                     italic(songFont(10.5))),
          showJointAbout);

  add<Label>(*this, {4800, 720, 0, 270}, "Label1", "工程名称：");
  place(*this, project_, {5760, 720, 2175, 270});
  add<Label>(*this, {8160, 720, 0, 270}, "Label2", "节点号：");
  place(*this, jointMark_, {8940, 720, 1095, 270});
  add<Button>(*this, {10200, 675, 1935, 375}, "Command6", "打开工程(&O)").onClick([this] {
    openRecord();
  });

  place(*this, typePanel_, {4800, 1080, 3855, 330});
  place(typePanel_, beamColumn_, {240, 30, 0, 270});
  place(typePanel_, splice_, {1920, 30, 0, 270});
}

void Joint_Main::layOutPictures() {
  place(*this, layoutFrame_, {240, 360, 4455, 4575});
  place(layoutFrame_, rowCaption_, {150, 240, 1200, 240});
  place(layoutFrame_, layout_, {120, 495, 4215, 3960});

  auto& supports = add<Frame>(*this, {240, 5040, 4455, 3495}, "", "端板支撑条件");
  add<PictureBox>(supports, {120, 270, 4215, 3105}, "Image1", Joint_Bolt::supportConditions());
}

void Joint_Main::layOutBolts() {
  place(*this, boltFrame_, {4800, 1440, 3855, 7095});
  place(boltFrame_, symmetric_, {240, 225, 0, 255});
  place(boltFrame_, asymmetric_, {1920, 225, 0, 255});
  asymmetric_.setEnabled(false);  // only a record selects it

  add<Label>(boltFrame_, {240, 510, 0, 300}, "Label5", "螺栓排数：");
  place(boltFrame_, rowCount_, {1560, 510, 1335, 300});
  rowCount_.setEntries(kRowCounts, &RowCount::name);

  place(boltFrame_, dimensions_, {120, 840, 3615, 5415});

  add<Label>(boltFrame_, {240, 6360, 0, 300}, "Label19", "螺栓选用：");
  place(boltFrame_, boltSize_, {1560, 6360, 1335, 300});
  boltSize_.setEntries(kBoltSizes, &BoltSize::name);

  // The grades get a panel of their own, apart from the arrangement pair, whose buttons stand
  // directly in boltFrame_.
  place(boltFrame_, gradePanel_, {120, 6720, 3615, 300});
  add<Label>(gradePanel_, {120, 0, 0, 300}, "Label20", "螺栓强度等级：");
  place(gradePanel_, grade109_, {1440, 0, 0, 300});
  place(gradePanel_, grade88_, {2520, 0, 0, 300});
}

void Joint_Main::layOutMembersAndForces() {
  place(*this, memberFrame_, {8760, 1440, 3375, 1215});
  add<Label>(memberFrame_, {240, 315, 0, 300}, "Label21", "摩擦面抗滑移系数：");
  // inputs hands the text of this box to the check as it stands, so a typed factor goes the same
  // way as a listed one.
  place(memberFrame_, slipFactor_, {2040, 315, 1095, 300});
  slipFactor_.setEntries({" 0.30", " 0.35", " 0.40", " 0.45", " 0.50"});
  slipFactor_.setToolTip("系数可直接输入");
  add<Label>(memberFrame_, {240, 750, 0, 300}, "Label26", "连接构件材质：");
  place(memberFrame_, q235_, {1560, 750, 0, 300});
  place(memberFrame_, q345_, {2400, 750, 0, 300});

  place(*this, forceFrame_, {8760, 2760, 3375, 1095});
  const auto row = [this](int top, std::string_view prompt, TextBox& box, std::string_view unit) {
    add<Label>(forceFrame_, {240, top, 0, 270}, "", prompt);
    place(forceFrame_, box, {1320, top, 1095, 270});
    add<Label>(forceFrame_, {2520, top, 0, 270}, "", unit);
    box.selectAllOnFocus();
  };
  row(300, "弯矩  M：", moment_, "KN.M");
  row(690, "剪力  V：", shear_, "KN");
}

void Joint_Main::layOutResults() {
  place(*this, resultFrame_, {8760, 3960, 3375, 2295});
  // The value begins 480 from `left` and is 855 wide: at 240 it spans 720 to 1575, so the second
  // column can begin at 1800.
  const auto result = [this](int left, int top, std::string_view caption, ValueLabel& value,
                             std::string_view tip) {
    add<Label>(resultFrame_, {left, top, 450, 255}, "", caption);
    place(resultFrame_, value, {left + 480, top, 855, 255});
    value.setToolTip(qt(tip));
  };
  result(240, 360, "Nt：", boltTension_, "受力最大螺栓承受的拉力");
  result(1800, 360, "P：", pretension_, "高强度螺栓设计预拉力值");
  result(240, 780, "Nv：", boltShear_, "每个高强螺栓承受的剪力");
  result(1800, 780, "Nvb：", slipResistance_, "每个高强螺栓抗剪承载力设计值");
  result(240, 1200, "τ：", panelStress_, "节点域剪应力");
  result(1800, 1200, "t≥", plateThickness_, "比较结果所需端板厚度");
  add<Label>(resultFrame_, {240, 1620}, "Label63", "t--端板所需厚度");
  add<Label>(resultFrame_, {240, 1905}, "Label64", "τ--节点域剪应力 ");
}

void Joint_Main::layOutCommands() {
  const auto button = [this](int left, int top, std::string_view name, std::string_view caption,
                             std::string_view tip) -> Button& {
    return add<Button>(*this, {left, top, 1575, 375}, name, caption, tip);
  };
  Button& check = button(8760, 6360, "Command2", "验算(&C)", "验算");
  // Kept so that the warning handler can compare it with the focus; the constructor sets that
  // handler after this function has run.
  checkButton_ = &check;
  check.onClick([this] { runCheck(); });
  setBackColour(check, colour::kLightGrey);
  setDefaultButton(check);
  setPrintButton(button(10560, 6360, "Command3", "界面打印(&P)", "打印界面"));
  button(8760, 6840, "Command4", "保存计算文件(&S)", "保存计算结果文件").onClick([this] {
    saveReport();
  });
  setExitButton(button(10560, 6840, "Command1", "退出(&E)", "退出程序"));
  button(8760, 7320, "Command5", "保存工程记录(&K)", "").onClick([this] { saveRecord(); });
  // Under the about link: in bold it would reach the edge of the window from the button column.
  setLink(add<Label>(*this, {10440, 7440}, "Label32", "查看规范有关规定...", bold(songFont())),
          showWindow<Joint_Standard0>);

  pathCaption_.hide();
  place(*this, pathCaption_, {8760, 7800, 0, 270});
  place(*this, path_, {9300, 7800, 2955, 270});
}

Inputs Joint_Main::inputs() const {
  // Row count, bolt size and slip factor go in as texts, moment and shear as numbers, with NaN
  // where the box holds none.
  Inputs inputs{.Joint_BeamColumn = beamColumn_.isChecked(),
                .rowCount = rowCount_.value(),
                .boltSize = boltSize_.value(),
                .Joint_Grade109 = grade109_.isChecked(),
                .slipFactor = slipFactor_.value(),
                .Joint_Q235 = q235_.isChecked(),
                .moment = static_cast<float>(Num_ReadOrNaN(moment_.value())),
                .shear = Num_ReadOrNaN(shear_.value())};
  // Must follow the initialiser: read looks at Joint_BeamColumn to decide whether an empty panel
  // box counts as 0 or as NaN.
  dimensions_.read(inputs);
  return inputs;
}

Names Joint_Main::names() const { return {project_.value(), jointMark_.value()}; }

// A text that names no row count changes nothing here; the check refuses it.
void Joint_Main::selectRows() {
  const RowCount* rows = findEntry(kRowCounts, rowCount_.value());
  if (rows == nullptr) return;
  // Drops the first character of the name, a blank in the list: " 四 排" becomes "四 排 ：". A name
  // must therefore not be empty.
  rowCaption_.setValue(std::string(rows->name.substr(1)) + " ：");
  layout_.setDrawing(Joint_Bolt::boltLayout(rows->n));
  dimensions_.setRows(rows->n);
}

void Joint_Main::runCheck() {
  // Read once, so that the values checked and the values stored are the same.
  const Inputs in = inputs();
  const Outcome outcome = checkJoint(in);
  // Stored before the outcome is looked at: a refusal thus replaces an earlier check too, and
  // saveReport can't write results that are no longer shown.
  lastCheck_.store(in, outcome);
  const JointCheck* check = std::get_if<JointCheck>(&outcome);
  if (check == nullptr) {
    clearResults();
    showMessage(*this, std::get<Message>(outcome));
    return;
  }
  boltTension_.setValue(Num_Text(check->Nt));
  // Without a panel result the box is emptied, or the stress of an earlier check would remain.
  panelStress_.setValue(check->panel ? Num_Text(check->panel->tau) : "");
  // The tension and the panel stress are set before the message and the other four results after
  // it; moving this line changes what is filled in when the message appears.
  showMessage(*this, messageOf(*check));
  boltShear_.setValue(Num_Text(check->Nv));
  slipResistance_.setValue(Num_Text(check->Nvb));
  plateThickness_.setValue(Num_Text(check->t));
  pretension_.setValue(Num_Text(check->P));
}

void Joint_Main::clearResults() {
  clearAll({&boltTension_, &pretension_, &boltShear_, &slipResistance_, &panelStress_,
            &plateThickness_});
}

void Joint_Main::saveReport() {
  // The names are not part of Inputs: a new project name or joint mark entered after the check
  // goes into the report without another check.
  if (const JointCheck* check = lastCheck_.currentFor(inputs())) {
    Report_Save(*this, reportText(names(), dateTime(), inputs(), *check), pathCaption_, path_);
  } else {
    showMessage(*this, notice(" 节点尚未进行验算！"));
  }
}

void Joint_Main::saveRecord() {
  // Each flag is true for the second button of its pair: splice, asymmetric, 8.8 and Q345.
  // openRecord reads them the same way round, so both functions must change together. The texts go
  // in unread, so a box without a number is saved as it is.
  Record_Save(*this, recordFields({.names = names(),
                                   .Joint_TypeFlag = splice_.isChecked(),
                                   .Joint_LayoutFlag = asymmetric_.isChecked(),
                                   .rowCount = rowCount_.value(),
                                   .dimensions = dimensions_.texts(),
                                   .boltSize = boltSize_.value(),
                                   .Joint_GradeFlag = grade88_.isChecked(),
                                   .slipFactor = slipFactor_.value(),
                                   .Joint_SteelFlag = q345_.isChecked(),
                                   .moment = moment_.value(),
                                   .shear = shear_.value()}));
}

// Type, arrangement and rows empty or copy boxes, so they go before the dimensions.
void Joint_Main::openRecord() {
  // Nothing in the window changes when no record comes back.
  const std::optional<Record> record = Record_Open(*this, kRecordBound, parseRecord);
  if (!record) return;
  project_.setValue(record->names.project);
  jointMark_.setValue(record->names.jointMark);
  (record->Joint_TypeFlag ? splice_ : beamColumn_).setChecked(true);
  (record->Joint_LayoutFlag ? asymmetric_ : symmetric_).setChecked(true);
  // A changed text runs selectRows through the handler, which closes and clears the spans past the
  // rows; the texts of the next step then fill the boxes.
  rowCount_.setValue(record->rowCount);
  dimensions_.setTexts(record->dimensions);
  boltSize_.setValue(record->boltSize);
  (record->Joint_GradeFlag ? grade88_ : grade109_).setChecked(true);
  slipFactor_.setValue(record->slipFactor);
  (record->Joint_SteelFlag ? q345_ : q235_).setChecked(true);
  moment_.setValue(record->moment);
  shear_.setValue(record->shear);
}

}  // namespace kit::joint
