/*
 * Builds the main window of the beam tool and connects its buttons to the check, the connection
 * window, the report and the saved record. The boxes hold the input, and record() takes a fresh
 * snapshot of them whenever a command needs it. runCheck stores inputs and outcome together in
 * lastCheck_; the report and the connection window then get a check only if it still matches the
 * boxes. So a changed input needs no handler to cancel old results, but a new check has to be run
 * before either command works again.
 */
#include "beam/ui/window.h"

#include "beam/calc/report.h"
#include "beam/ui/connection_window.h"
#include "beam/ui/sketches.h"
#include "documents/commands.h"
#include "platform/dialogs.h"
#include "platform/placement.h"

namespace kit::beam {
namespace {

// Inputs share one column, so boxes in different frames line up when the frames have the same left
// edge. The unit starts 135 to the right of the box, and a ratio or factor simply leaves it out.
void placeInput(Frame& frame, int top, QWidget& input, std::string_view unit = {}) {
  place(frame, input, {2505, top, 1200, 300});
  if (!unit.empty()) add<Label>(frame, {3840, top, 0, 300}, "", unit);
}

void addRow(Frame& frame, int top, std::string_view promptName, std::string_view prompt,
            QWidget& input, std::string_view unit = {}) {
  add<Label>(frame, {240, top, 0, 300}, promptName, prompt);
  placeInput(frame, top, input, unit);
}

}  // namespace

beam_Form1::beam_Form1()
    : ToolWindow(
          {"beam_Form1", "简支梁设计验算", 10905, 9840, Border::SizableNoMaximise, Start::Centred},
          toolPanels("03-12-03", "简支梁设计验算", {2000, 1440, 1440, 1600, 2200, 2000}),
          "Label48") {
  setWindowIcon(toIcon(beamIcon()));
  layOutHead();
  layOutGeometry();
  layOutLoads();
  place(*this, section_, {240, 4770, 5100, 3240});
  layOutSketch();
  place(*this, results_, {5520, 4650, 5160, 4335});
  layOutCommands();

  // These four boxes are the plain numbers, usually typed over as a whole.
  selectAllOnFocus({&span_, &spacing_, &deadLoad_, &liveLoad_});
}

void beam_Form1::layOutHead() {
  add<Heading>(*this, {240, 150, 0, 375}, "Label28", "简支梁设计验算：");
  add<Label>(*this, {480, 690, 0, 300}, "Label60", "简支梁名称:");
  place(*this, name_, {1590, 690, 2355, 300});
  add<Button>(*this, {4080, 660, 1260, 360}, "Command7", "打开工程&O").onClick([this] {
    openRecord();
  });
}

void beam_Form1::layOutGeometry() {
  place(*this, geometryFrame_, {240, 1140, 5100, 1260});
  addRow(geometryFrame_, 300, "Label1", "简支梁长（l）：", span_, "( M )");
  // This prompt is a Paragraph of limited width rather than a Label, so the row cannot go through
  // addRow. Its box still sits in the common column, 375 below that of the span.
  add<Paragraph>(geometryFrame_, {240, 705, 1620}, "Label2", "简支梁间距（b）：（受荷面宽）");
  placeInput(geometryFrame_, 675, spacing_, "( M )");
}

void beam_Form1::layOutLoads() {
  place(*this, loadFrame_, {240, 2490, 5100, 2205});
  addRow(loadFrame_, 300, "Label4", "恒载标准值（g）：", deadLoad_, "(KN/M2)");
  addRow(loadFrame_, 660, "Label5", "活载标准值（q）：", liveLoad_, "(KN/M2)");
  addRow(loadFrame_, 1020, "Label6", "恒载分项系数   （γG）：", deadFactor_);
  addRow(loadFrame_, 1380, "Label7", "活载分项系数   （γQ）：", liveFactor_);
  addRow(loadFrame_, 1740, "Label37", "挠度控制：", deflectionLimit_);

  // The starting choices 1.2, 1.4 and 1/250 from the header are among these entries. The entries
  // are texts, and record() passes them on as they stand.
  deadFactor_.setEntries({"0.9", "1.0", "1.2", "1.35"});
  liveFactor_.setEntries({"1.3", "1.4"});
  for (ComboBox* factor : {&deadFactor_, &liveFactor_}) factor->setToolTip("系数可直接输入");
  deflectionLimit_.setEntries(
      {"1/150", "1/200", "1/250", "1/300", "1/350", "1/400", "1/500", "1/600", "1/750", "1/1000"});
}

void beam_Form1::layOutSketch() {
  auto& frame = add<Frame>(*this, {5520, 210, 5160, 4365}, "", "简支梁布置简图");
  add<PictureBox>(frame, {90, 270, 4980, 4005}, "Picture2", floorSketch());
}

void beam_Form1::layOutCommands() {
  auto& check = add<Button>(*this, {240, 8130, 1530, 375}, "Command1", "构件验算(&C)", "验算截面");
  check.onClick([this] { runCheck(); });
  setDefaultButton(check);
  auto& connection = add<Button>(*this, {1860, 8130, 1860, 375}, "Command5", " 连接节点验算..(&J)");
  connection.onClick([this] { showConnection(); });
  setPrintButton(
      add<Button>(*this, {3810, 8130, 1530, 375}, "Command2", "界面打印(&P)", "界面打印"));

  auto& report = add<Button>(*this, {240, 8610, 1530, 375}, "Command4", "保存计算文件(&S)",
                             "保存计算结果文件");
  report.onClick([this] { saveReport(); });
  auto& save = add<Button>(*this, {1860, 8610, 1860, 375}, "Command6", "保存工程记录(&K)");
  // Takes the boxes as they are at the click, so a record can be saved without a check.
  save.onClick([this] { Record_Save(*this, recordFields(record())); });
  setExitButton(add<Button>(*this, {3810, 8610, 1530, 375}, "Command3", "退出(&E)", "退出程序"));

  // An explicit hide() keeps a child hidden when Qt shows its parent. The caption and the path
  // label are both handed to Report_Save.
  pathCaption_.hide();
  place(*this, pathCaption_, {240, 9090, 0, 270});
  place(*this, path_, {750, 9090, 9930, 270});
}

// The one place where the boxes are read together: saving, checking and the test for a current
// check all start here. A new input has to be added here and in openRecord, or it is lost on the
// way out or back. The designated initialisers must keep the order in which Record declares its
// fields.
Record beam_Form1::record() const {
  return {.name = name_.value(),
          .span = span_.value(),
          .spacing = spacing_.value(),
          .deadLoad = deadLoad_.value(),
          .liveLoad = liveLoad_.value(),
          .deadFactor = deadFactor_.value(),
          .liveFactor = liveFactor_.value(),
          .deflectionLimit = deflectionLimit_.value(),
          .section = section_.texts()};
}

void beam_Form1::runCheck() {
  const Inputs inputs = inputsOf(record());
  const Outcome outcome = checkBeam(inputs);
  // Stored before the outcome is examined, so that a refused check replaces an earlier success
  // instead of leaving it in force.
  lastCheck_.store(inputs, outcome);
  // Points into the local outcome, which lives until the end of the method, so it stays valid
  // while the message is shown.
  const Check* check = std::get_if<Check>(&outcome);
  if (check == nullptr) {
    section_.clearProperties();
    results_.clear();
    showMessage(*this, std::get<Message>(outcome));
    return;
  }
  section_.showProperties(check->properties);
  results_.showValues(*check);
  // The values are in place before the message is shown, and the verdicts follow only after that
  // call returns.
  showMessage(*this, messageOf(*check));
  results_.showVerdicts(*check);
}

std::optional<BeamEnd> beam_Form1::checkedEnd() const {
  // The boxes are read anew and compared with the stored inputs. After a check with a span of 6,
  // typing 7 gives null here, and typing 6 again makes the same check count once more.
  const Check* check = lastCheck_.currentFor(inputsOf(record()));
  if (check == nullptr) return std::nullopt;
  const Section& section = check->inputs.section;
  return BeamEnd{.V = check->V, .H = section.H, .webDepth = webDepth(section)};
}

void beam_Form1::closeEvent(QCloseEvent* event) {
  // The end is taken before the base class handles the event, while the boxes can certainly still
  // be read. Without a connection window there is nobody to keep it.
  if (auto* connection = existingWindow<beam_Form2>()) connection->keepEnd(checkedEnd());
  ToolWindow::closeEvent(event);
}

void beam_Form1::showConnection() {
  const std::optional<BeamEnd> end = checkedEnd();
  if (!end) {
    showMessage(*this, beamNotChecked());
    return;
  }
  const double beamHeight = end->H;
  // A plate is proposed only when no connection window exists yet, so coming back to an open one
  // does not replace what was entered there.
  if (existingWindow<beam_Form2>() == nullptr) theWindow<beam_Form2>().proposePlateFor(beamHeight);
  showWindow<beam_Form2>();
}

void beam_Form1::saveReport() {
  if (const Check* check = lastCheck_.currentFor(inputsOf(record()))) {
    // The name comes from its box at this moment, while the figures come from the stored check.
    Report_Save(*this, reportText(name_.value(), dateTime(), *check), pathCaption_, path_);
  } else {
    showMessage(*this, notice(" 次梁尚未进行验算！"));
  }
}

void beam_Form1::openRecord() {
  const std::optional<Record> opened = Record_Open(*this, kRecordBound, parseRecord);
  // A cancelled or failed opening ends here, before the first box is touched, so the form is never
  // left half filled. After a successful one no check is run; the previous check counts only if
  // the loaded inputs equal its own.
  if (!opened) return;
  name_.setValue(opened->name);
  span_.setValue(opened->span);
  spacing_.setValue(opened->spacing);
  deadLoad_.setValue(opened->deadLoad);
  liveLoad_.setValue(opened->liveLoad);
  deadFactor_.setValue(opened->deadFactor);
  liveFactor_.setValue(opened->liveFactor);
  deflectionLimit_.setValue(opened->deflectionLimit);
  section_.setTexts(opened->section);
}

}  // namespace kit::beam
