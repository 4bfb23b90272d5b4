/*
 * Runs the dialog that checks the bolted end of a beam. The user's entries are joined with the
 * shear and web depth that beamEnd supplies, passed to checkConnection, and the answer is shown as
 * a message. The bolt count is also tested on each change, which switches the check button on or
 * off. The beam data comes from the open beam window, or from what that window left through
 * keepEnd.
 */
#include "beam/ui/connection_window.h"

#include "beam/calc/connection.h"
#include "beam/ui/sketches.h"
#include "beam/ui/window.h"
#include "numbers/number_text.h"
#include "platform/dialogs.h"
#include "platform/placement.h"

namespace kit::beam {

beam_Form2::beam_Form2() : Window({"beam_Form2", "连接节点验算", 6225, 6765}) {
  setWindowIcon(toIcon(connectionIcon()));
  add<PictureBox>(*this, {240, 240, 5745, 3630}, "Picture1", connectionSketch());
  layOutInputs();
  layOutCommands();
  // Connected after the layout, so the handler answers changes made from here on.
  count_.onChange([this] { testCount(); });
}

void beam_Form2::layOutInputs() {
  place(*this, inputFrame_, {240, 4050, 4305, 2475});
  const auto row = [this](int top, std::string_view promptName, std::string_view prompt,
                          QWidget& input, std::string_view unitName = {},
                          std::string_view unit = {}) {
    // A row without a unit gets no unit label, which leaves that column free for the second grade
    // button below.
    add<Label>(inputFrame_, {240, top, 0, 300}, promptName, prompt);
    place(inputFrame_, input, {1620, top, 990, 300});
    if (!unit.empty()) add<Label>(inputFrame_, {2700, top, 0, 300}, unitName, unit);
  };
  row(360, "Label1", "高强螺栓选用：", count_, "Label6", "颗");
  place(inputFrame_, boltSize_, {3075, 360, 990, 300});
  row(765, "Label2", "抗滑移系数：", slipFactor_);
  row(1170, "Label3", "连接板厚度：", thickness_, "Label5(0)", "mm");
  row(1575, "Label7", "连接板宽度L：", width_, "Label5(1)", "mm");
  row(1980, "Label4", "连接板材质：", q235_);
  place(inputFrame_, q345_, {2700, 1980, 990, 300});

  // The entries show BoltSize::name, the same text that checkConnection looks up, so a chosen
  // entry finds its bolt.
  boltSize_.setEntries(kBoltSizes, &BoltSize::name);
  slipFactor_.setEntries({"0.30", "0.35", "0.40", "0.45", "0.55"});
}

void beam_Form2::layOutCommands() {
  place(*this, check_, {4725, 5655, 1260, 375});
  check_.onClick([this] { runCheck(); });
  setDefaultButton(check_);

  auto& back = add<Button>(*this, {4725, 6150, 1260, 375}, "Command2", "返回(&R)");
  back.onClick([this] { close(); });
  setCancelButton(back);
}

void beam_Form2::proposePlateFor(double beamHeight) {
  // A beam 300 mm high proposes 240 mm. This overwrites whatever the width box holds.
  width_.setValue(Num_SignText(plateWidthFor(beamHeight)));
}

// Only a number beyond the range stops the check as it is typed. A text that is no count yet,
// such as the empty box of a count being retyped, is left to the check, which refuses it.
void beam_Form2::testCount() {
  const bool inRange = !beyondBoltRange(boltCount(count_.value()));
  // The button comes back as soon as a later change brings the number into range.
  check_.setEnabled(inRange);
  if (!inRange) showMessage(*this, {"数据超出界限！", Icon::Critical, "注意！"});
}

std::optional<BeamEnd> beam_Form2::beamEnd() const {
  // An open beam window decides alone: if it has no current check the result is empty, and an
  // older kept end is not used instead.
  if (const auto* beam = existingWindow<beam_Form1>()) return beam->checkedEnd();
  return keptEnd_;
}

void beam_Form2::runCheck() {
  const std::optional<BeamEnd> end = beamEnd();
  if (!end) {
    showMessage(*this, beamNotChecked());
    return;
  }
  // Unreadable boxes arrive as NaN, and checkConnection answers them with a message, so nothing
  // needs testing here.
  const ConnectionOutcome outcome =
      checkConnection({.V = end->V,
                       .webDepth = end->webDepth,
                       .n = boltCount(count_.value()),
                       .boltSize = boltSize_.value(),
                       .mu = Num_ReadOrNaN(slipFactor_.value()),
                       .t = Num_ReadOrNaN(thickness_.value()),
                       .L = static_cast<float>(Num_ReadOrNaN(width_.value())),
                       .q345 = q345_.isChecked()});
  const auto* check = std::get_if<ConnectionCheck>(&outcome);
  showMessage(*this, check ? messageOf(*check) : std::get<Message>(outcome));
}

}  // namespace kit::beam
