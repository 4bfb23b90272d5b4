/*
 * Shows the properties of steel sections, one family's frame at a time, either computed from typed
 * dimensions or copied from table rows. Choosing a tab sets the visible frame and, for families
 * with a calculator, the mode that calculate() follows; picking a list row writes that row's texts
 * into the value labels. When a section is requested through sectionPick(), call() fixes the
 * family, and leave() hands the picked section to the receiver before closing. The receiver and
 * the size table views live outside the window object, so they can be set before a window exists.
 */
#include "sections/ui/window.h"

#include <array>
#include <utility>

#include "numbers/number_text.h"
#include "pictures/icons.h"
#include "platform/placement.h"
#include "platform/text.h"
#include "sections/calc/cold_formed.h"
#include "sections/calc/picked.h"
#include "sections/calc/tables.h"
#include "sections/calc/tubes.h"
#include "sections/ui/sketches.h"
#include "shell/furniture.h"

namespace kit::sections {
namespace {

// A function-local static is built on first use, so the views can be stored before any window is
// constructed and are shared by whichever window reads them.
SizeTableViews& sizeTables() {
  static SizeTableViews views;
  return views;
}

SectionReceiver& receiver() {
  static SectionReceiver receiver;
  return receiver;
}

template <std::size_t N>
void showTexts(const std::vector<ValueLabel*>& labels, const std::array<std::string, N>& texts) {
  // Texts go to labels by position, so both must be in the same order. Surplus labels keep their
  // old text, while too few make at() throw.
  for (std::size_t i = 0; i < N; ++i) labels.at(i)->setValue(texts[i]);
}

// Zero-based positions in the tables, so 5 is the sixth row. The constructor's opening values and
// the fallbacks in picked() depend on them; inserting or reordering table rows means changing
// these too.
constexpr std::size_t kDefaultLippedC = 5;   // C160*60*20*2.5
constexpr std::size_t kDefaultZ = 5;         // Z160*60*20*2.5
constexpr std::size_t kDefaultIBeam = 5;     // I20a
constexpr std::size_t kDefaultChannel = 11;  // [20a

}  // namespace

TabStrip::TabStrip(std::string_view name,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> tabs) {
  setObjectName(qt(name));
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
  // addTab returns the new tab's index, which ties the key to that tab. Selection is later decided
  // by key, so captions can change without touching switchFamily().
  for (const auto& [caption, key] : tabs) setTabData(addTab(qt(caption)), qt(key));
}

std::string TabStrip::key() const { return tabData(currentIndex()).toString().toStdString(); }

// Keeps the height Qt suggests but sets the width to the caption's own plus 16 pixels. The spaces
// that pad the captions count toward that width.
QSize TabStrip::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  size.setWidth(fontMetrics().horizontalAdvance(tabText(index)) + 16);
  return size;
}

void TabStrip::onSelect(Handler handler) {
  connect(this, &QTabBar::currentChanged, this, [handler = std::move(handler)] { handler(); });
}

ListBox::ListBox(std::string_view name, std::string_view tip) {
  setObjectName(qt(name));
  setToolTip(qt(tip));
}

// Qt reports row -1 when there is no current row, and a row can be current without being selected.
// Both cases give an empty result, so callers never index a table with a row that isn't chosen.
std::optional<std::size_t> ListBox::row() const {
  const int row = currentRow();
  return row >= 0 && selectedItems().size() == 1 ? std::optional<std::size_t>(row) : std::nullopt;
}

void ListBox::onPick(const Handler& handler) {
  // A click on the row already chosen picks it again.
  connect(this, &QListWidget::currentRowChanged, this, [handler] { handler(); });
  // A click that also moves to another row runs the handler twice, once for each signal, so
  // handlers must be harmless to repeat.
  connect(this, &QListWidget::clicked, this, [handler] { handler(); });
}

Section_Main::Section_Main()
    : ToolWindow({"Section_Main", "截面特性", 10065, 8715, Border::Fixed},
                 toolPanels("04-04-02", "截面特性", {2000, 1440, 1440, 1600, 2000, 1500})),
      families_("TabStrip1", {{"  H型钢  ", "HSteel"},
                              {"  C型钢  ", "CSteel"},
                              {"  Z型钢  ", "ZSteel"},
                              {"   工字钢   ", "ISteel"},
                              {"   槽钢   ", "USteel"},
                              {"  角钢  ", "LSteel"},
                              {"  圆钢及圆管  ", "OSteel"},
                              {"   矩形管     ", "JSteel"}}),
      symmetry_("TabStrip2",
                {{"    对称截面   ", "Symmetry"}, {"   不对称截面   ", "UnSymmetry"}}) {
  setWindowIcon(toIcon(icons::section()));
  place(*this, families_, {120, 120, 9825, 0});
  // The order must follow the values of Family, because showFamily() compares a frame's position
  // here with the enumerator's number.
  frames_ = {&weldedHFrame_, &lippedCFrame_, &zFrame_,        &iBeamFrame_,
             &channelFrame_, &angleFrame_,   &circularFrame_, &tubeFrame_};
  for (Frame* frame : frames_) place(*this, *frame, {120, 540, 9825, 6780});

  // The layouts come before the defaults further down, since showTexts() needs its label lists
  // filled and the setters write through label pointers.
  layOutWeldedH();
  layOutLippedC();
  layOutZ();
  layOutIBeam();
  layOutChannel();
  layOutAngles();
  layOutCircular();
  layOutRectangularTube();
  layOutCommands();

  selectAllOnFocus({&h_, &b1_, &tw_, &t1_, &b2_, &t2_, &diameter_, &wall_, &tubeB1_, &tubeB2_,
                    &tubeT_, &cH_, &cB_, &cC_, &cT_, &zH_, &zB_, &zC_, &zT_});
  // Undoes the disabling done by showLippedCRow() and showZRow(): once the user turns back to the
  // dimensions, calculating from them is possible again.
  for (TextBox* box : {&cH_, &cB_, &cC_, &cT_, &zH_, &zB_, &zC_, &zT_}) {
    box->onEnter([this] { calculate_.setEnabled(true); });
  }
  families_.onSelect([this] { switchFamily(); });
  symmetry_.onSelect([this] { setSymmetric(symmetric()); });
  // In the symmetric case the second flange has no visible boxes, yet calculateWeldedH() still
  // reads them, so they have to follow the first flange.
  b1_.onChange([this] {
    if (symmetric()) b2_.setValue(b1_.value());
  });
  t1_.onChange([this] {
    if (symmetric()) t2_.setValue(t1_.value());
  });
  equalAngles_.onSelect([this] { setEqualAngles(true); });
  unequalAngles_.onSelect([this] { setEqualAngles(false); });
  tubeOption_.onSelect([this] { setTube(true); });
  barOption_.onSelect([this] { setTube(false); });
  diameter_.onChange([this] { calculateCircular(); });
  wall_.onChange([this] { calculateCircular(); });
  lippedCs_.onPick([this] { showLippedCRow(); });
  zSections_.onPick([this] { showZRow(); });
  iBeams_.onPick([this] { showIBeamRow(); });
  channels_.onPick([this] { showChannelRow(); });
  equalAngleList_.onPick([this] { showAngleRow(true); });
  unequalAngleList_.onPick([this] { showAngleRow(false); });

  // The defaults of every family.
  h_.setValue("300");
  b1_.setValue("200");
  tw_.setValue("6");
  t1_.setValue("8");
  // Comes after b1 and t1 are filled, because it copies them into b2 and t2, here 200 and 8.
  setSymmetric(true);
  hSxmin_->setValue("");

  cH_.setValue("160");
  cB_.setValue("60");
  cC_.setValue("20");
  cT_.setValue("2.5");
  showTexts(lippedCValues_, rowTexts(kLippedCs[kDefaultLippedC]));
  std::array<std::string, 16> channel = rowTexts(kChannels[kDefaultChannel]);
  // Replaces the third text of the row for the opening display alone; picking the same row in the
  // list shows the table's own text.
  channel[2] = "7.0";
  showTexts(channelValues_, channel);
  showTexts(iBeamValues_, rowTexts(kIBeams[kDefaultIBeam]));
  setEqualAngles(true);
  // No angle row is chosen at the start, so every value shows dashes until showAngleRow() fills
  // it.
  for (const ValueRow& row : angleRows_) row.value->setValue("--");

  diameter_.setValue("89");
  wall_.setValue("2.5");
  // Same order as in calculateCircular(). For D = 89 and t = 2.5 the area is π/4 · (89² − 84²),
  // about 679.4 mm², which is the 6.793 shown in cm²; Ip is twice Ix, 2 · 63.593 = 127.186.
  showTexts(circularValues_, std::array<std::string, 7>{"63.593", "3.059", "127.186", "28.581",
                                                        "6.793", "5.332", ".28"});
  setTube(true);

  tubeB1_.setValue("120");
  tubeB2_.setValue("80");
  tubeT_.setValue("6");
  // Same order as in calculateRectangularTube(). For 120 × 80 × 6 the area is 120 · 80 − 108 · 68
  // = 2256 mm², shown as 22.56 cm², and the surface is 2 · (0.12 + 0.08) = 0.4 m² per metre.
  showTexts(tubeValues_,
            std::array<std::string, 11>{"438.16", "73.03", "4.41", "229.01", "57.25", "3.18",
                                        "22.56", "17.71", "44.86", "33.58", "0.4"});

  zH_.setValue("160");
  zB_.setValue("60");
  zC_.setValue("20");
  zT_.setValue("2.5");
  showTexts(zValues_, rowTexts(kZSections[kDefaultZ]));

  showFamily(Family::WeldedH);
  // Each frame's inputs as they read, its list after them; the buttons below come last.
  setTabSequence({&h_, &b1_, &tw_, &t1_, &b2_, &t2_});
  setTabOrder(&zT_, &zSections_);
}

void Section_Main::useSizeTables(SizeTableViews views) { sizeTables() = std::move(views); }
void Section_Main::setReceiver(SectionReceiver receiver) {
  // The parameter hides the function of the same name, so the call has to be qualified to reach
  // the stored receiver.
  sections::receiver() = std::move(receiver);
}

// Takes a pointer to a member so that one function can run whichever view is named. A view that
// was never set is empty and is skipped.
void Section_Main::show(Handler SizeTableViews::*view) {
  if (const Handler& shows = sizeTables().*view) shows();
}

void Section_Main::showFamily(Family family) {
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    frames_[i]->setVisible(i == static_cast<std::size_t>(family));
  }
}

void Section_Main::switchFamily() {
  struct Choice {
    std::string_view key;
    Family family;
    std::optional<CalcMode> mode;
    bool calculates;
  };
  // Families without a mode are not computed by calculate(): their button is disabled, and
  // calcMode_ keeps its earlier value meanwhile.
  static constexpr std::array<Choice, 8> kChoices{{
      {"HSteel", Family::WeldedH, CalcMode::WeldedH, true},
      {"CSteel", Family::LippedC, CalcMode::LippedC, true},
      {"ZSteel", Family::Z, CalcMode::Z, true},
      {"ISteel", Family::IBeam, std::nullopt, false},
      {"USteel", Family::Channel, std::nullopt, false},
      {"LSteel", Family::Angles, std::nullopt, false},
      {"OSteel", Family::Circular, std::nullopt, false},
      {"JSteel", Family::RectangularTube, CalcMode::RectangularTube, true},
  }};
  const std::string key = families_.key();
  for (const Choice& choice : kChoices) {
    if (choice.key != key) continue;
    showFamily(choice.family);
    calculate_.setEnabled(choice.calculates);
    clear_.setEnabled(choice.family == Family::WeldedH);
    if (choice.mode) calcMode_ = *choice.mode;
    if (choice.family != Family::RectangularTube) show(&SizeTableViews::hideRectangularTubes);
    // Opening the angle tab checks the equal angles again, whichever kind was checked before.
    if (choice.family == Family::Angles) equalAngles_.setChecked(true);
  }
}

void Section_Main::call(PickFamily family) {
  const std::string_view message = callerMessage(family);
  // The banner text doubles as a record of the current request. A repeated request for the same
  // family skips the setup and so leaves the frame and the mode as they are.
  if (banner_.value() != message) {
    banner_.setValue(message);
    caller_ = family;
    const bool computed = family == PickFamily::WeldedH || family == PickFamily::RectangularTube;
    switch (family) {
      case PickFamily::WeldedH:
        showFamily(Family::WeldedH);
        calcMode_ = CalcMode::WeldedH;
        break;
      case PickFamily::IBeam: showFamily(Family::IBeam); break;
      case PickFamily::Channel: showFamily(Family::Channel); break;
      case PickFamily::RectangularTube:
        showFamily(Family::RectangularTube);
        calcMode_ = CalcMode::RectangularTube;
        break;
    }
    // The welded H and the tube go back computed from their boxes, so their calculator is at
    // hand; the buttons are otherwise left as the stand-alone window had them.
    if (computed) calculate_.setEnabled(true);
    show(&SizeTableViews::hideRectangularTubes);
  }
  banner_.show();
  // The strip is not moved to the requested family, as the frame is switched directly. Disabling
  // it keeps the user from choosing a tab and leaving the family that picked() will return.
  families_.setEnabled(false);
}

void Section_Main::setSymmetric(bool symmetric) {
  weldedHSketch_.setVisible(symmetric);
  unsymmetricSketch_.setVisible(!symmetric);
  weldedHHeading_.setValue(symmetric ? "H   h*b*tw*t(mm)" : "H   h*b1*(b2)*tw*t1*(t2)(mm)");
  for (QWidget* control : std::initializer_list<QWidget*>{&b2Caption_, &b2_, &t2Caption_, &t2_}) {
    control->setVisible(!symmetric);
  }
  // Symmetric mode copies the first flange, because the calculation reads both flanges in either
  // mode. Unsymmetric mode starts the second flange at 150 × 10, replacing whatever was there.
  b2_.setValue(symmetric ? b1_.value() : "150");
  t2_.setValue(symmetric ? t1_.value() : "10");
  wxmaxCaption_->setValue(symmetric ? "   Wx：" : "Wxmax：");
  wxminCaption_->setValue(symmetric ? "----" : "Wxmin：");
  sxmaxCaption_->setValue(symmetric ? "   Sx：" : "Sxmax：");
  sxminCaption_->setValue(symmetric ? "----" : "Sxmin：");
  // The minimum values come from the last calculateWeldedH() result; switching the mode does not
  // compute anew.
  hWxmin_->setValue(symmetric ? "--" : wxminText(lastWeldedH_));
  hSxmin_->setValue(symmetric ? "--" : sxminText(lastWeldedH_));
  hWxmin_->setEnabled(!symmetric);
  hSxmin_->setEnabled(!symmetric);
}

void Section_Main::setEqualAngles(bool equal) {
  angleSketch_.setVisible(equal);
  unequalSketch_.setVisible(!equal);
  equalAngleList_.setEnabled(equal);
  unequalAngleList_.setEnabled(!equal);
  // Rows: R, z0 or zx, zy, Ix, Iy, Wxmax, Wxmin, ix, ix0, iy, iy0, A, g.
  const auto caption = [this](std::size_t row, std::string_view text, bool unused) {
    angleRows_[row].caption->setValue(text);
    if (unused) angleRows_[row].value->setValue("--");
  };
  if (equal) {
    caption(1, "重心距 z0：", false);
    caption(2, "      -----", true);
    caption(4, "      -----", true);
    caption(9, "      -----", true);
    caption(5, "     Wxmax：", false);
    caption(6, "     Wxmin：", false);
    caption(8, "       ix0：", false);
  } else {
    caption(5, "     -----", true);
    caption(6, "     -----", true);
    caption(8, "     -----", true);
    caption(1, "重心距 zx：", false);
    caption(2, "重心距 zy：", false);
    caption(4, "       Iy：", false);
    caption(9, "       iy：", false);
  }
}

void Section_Main::setTube(bool tube) {
  circularSketch_.setDrawing(tube ? circularTubeSketch() : circularBarSketch());
  wallCaption_.setValue(tube ? "壁厚 t：" : "   ---：");
  wall_.setEnabled(tube);
  setBackColour(wall_, tube ? colour::kWhite : colour::kGrey);
  // A bar has no wall, so the box is set to 0. Going back to a tube replaces exactly "0" with 2.5,
  // which means a thickness typed before switching to a bar is not restored.
  if (!tube) {
    wall_.setValue("0");
  } else if (wall_.value() == "0") {
    wall_.setValue("2.5");
  }
}

void Section_Main::calculate() {
  switch (calcMode_) {
    case CalcMode::WeldedH: calculateWeldedH(); break;
    case CalcMode::RectangularTube: calculateRectangularTube(); break;
    case CalcMode::LippedC: calculateLippedC(); break;
    case CalcMode::Z: calculateZ(); break;
  }
}

// Returns the very texts it puts in the labels, so picked() passes on what the window shows. The
// numeric result is kept in lastWeldedH_ for setSymmetric().
WeldedHTexts Section_Main::calculateWeldedH() {
  lastWeldedH_ = weldedH({.h = Num_Read(h_.value()),
                          .b1 = Num_Read(b1_.value()),
                          .b2 = Num_Read(b2_.value()),
                          .tw = Num_Read(tw_.value()),
                          .t1 = Num_Read(t1_.value()),
                          .t2 = Num_Read(t2_.value())});
  WeldedHTexts texts = weldedHTexts(lastWeldedH_, symmetric());
  hA_->setValue(texts.A);
  hg_->setValue(texts.g);
  hIx_->setValue(texts.Ix);
  hIy_->setValue(texts.Iy);
  hWxmax_->setValue(texts.Wxmax);
  hWxmin_->setValue(texts.Wxmin);
  hWy_->setValue(texts.Wy);
  hix_->setValue(texts.ix);
  hiy_->setValue(texts.iy);
  hSxmax_->setValue(texts.Sxmax);
  hSurface_->setValue(texts.surface);
  hSxmin_->setValue(texts.Sxmin);
  return texts;
}

RectangularTubeInputs Section_Main::tubeInputs() const {
  return {.b1 = Num_Read(tubeB1_.value()),
          .b2 = Num_Read(tubeB2_.value()),
          .t = static_cast<float>(Num_Read(tubeT_.value()))};
}

RectangularTubeTexts Section_Main::calculateRectangularTube() {
  RectangularTubeTexts t = rectangularTubeTexts(rectangularTube(tubeInputs()));
  showTexts(tubeValues_,
            std::array{t.Ix, t.Wx, t.ix, t.Iy, t.Wy, t.iy, t.A, t.g, t.Sx, t.Sy, t.surface});
  return t;
}

void Section_Main::calculateLippedC() {
  // The same labels also receive table rows through rowTexts(), so both sources must give their
  // texts in one order. The inputs are positional: h, b, c, t.
  showTexts(lippedCValues_, lippedCTexts(lippedC({Num_Read(cH_.value()), Num_Read(cB_.value()),
                                                  Num_Read(cC_.value()), Num_Read(cT_.value())})));
}

void Section_Main::calculateZ() {
  showTexts(zValues_, zTexts(zSection({Num_Read(zH_.value()), Num_Read(zB_.value()),
                                       Num_Read(zC_.value()), Num_Read(zT_.value())})));
}

void Section_Main::calculateCircular() {
  const double D = Num_Read(diameter_.value());
  const CircularInputs in =
      tubeOption_.isChecked() ? CircularInputs{D, Num_Read(wall_.value())} : solidBar(D);
  const CircularTexts c = circularTexts(circular(in));
  showTexts(circularValues_, std::array{c.Ix, c.ix, c.Ip, c.Wt, c.A, c.g, c.surface});
}

void Section_Main::showLippedCRow() {
  // The labels are about to show table values rather than results from the boxes, so calculating
  // is disabled until onEnter of a dimension box enables it again.
  calculate_.setEnabled(false);
  if (const auto row = lippedCs_.row()) showTexts(lippedCValues_, rowTexts(kLippedCs.at(*row)));
}

void Section_Main::showZRow() {
  calculate_.setEnabled(false);
  if (const auto row = zSections_.row()) showTexts(zValues_, rowTexts(kZSections.at(*row)));
}

void Section_Main::showIBeamRow() {
  if (const auto row = iBeams_.row()) showTexts(iBeamValues_, rowTexts(kIBeams.at(*row)));
}

void Section_Main::showChannelRow() {
  if (const auto row = channels_.row()) showTexts(channelValues_, rowTexts(kChannels.at(*row)));
}

void Section_Main::showAngleRow(bool equal) {
  // The label rows that each table writes, in the order of its texts.
  static constexpr std::array<std::size_t, 10> kEqual{0, 1, 3, 5, 6, 7, 8, 10, 11, 12};
  static constexpr std::array<std::size_t, 10> kUnequal{0, 1, 2, 3, 4, 7, 9, 10, 11, 12};
  const auto show = [this](const std::array<std::size_t, 10>& rows,
                           const std::array<std::string, 10>& texts) {
    for (std::size_t i = 0; i < rows.size(); ++i) angleRows_[rows[i]].value->setValue(texts[i]);
  };
  if (equal) {
    if (const auto row = equalAngleList_.row()) show(kEqual, rowTexts(kEqualAngles.at(*row)));
  } else if (const auto row = unequalAngleList_.row()) {
    show(kUnequal, rowTexts(kUnequalAngles.at(*row)));
    // The principal axes turn with the proportions of the angle, so the sketch is replaced for
    // each row picked.
    unequalSketch_.setDrawing(unequalAngleSketch(kUnequalAngles.at(*row)));
  }
}

void Section_Main::clearWeldedH() {
  for (TextBox* box : {&h_, &b1_, &tw_, &t1_}) box->setValue("");
  clearAll({hA_, hg_, hIx_, hIy_, hWxmax_, hWy_, hix_, hiy_, hSxmax_});
}

// Needs a caller: value() throws when caller_ is empty, which leave() checks beforehand. The
// welded H and the tube are recomputed from their boxes, so the result matches them even if
// calculate() was not run after the last edit.
PickedSection Section_Main::picked() {
  switch (caller_.value()) {
    case PickFamily::WeldedH: {
      const WeldedHTexts texts = calculateWeldedH();
      return pickedWeldedH(
          {h_.value(), b1_.value(), b2_.value(), tw_.value(), t1_.value(), t2_.value()},
          symmetric(), texts);
    }
    case PickFamily::RectangularTube: {
      const RectangularTubeTexts texts = calculateRectangularTube();
      return pickedRectangularTube({tubeB1_.value(), tubeB2_.value(), tubeT_.value()}, texts);
    }
    case PickFamily::IBeam:
      // With nothing chosen, the default row is made current so that the list agrees with what is
      // returned; value_or still supplies that row if the list has no single selection.
      if (!iBeams_.row()) iBeams_.setCurrentRow(static_cast<int>(kDefaultIBeam));
      return pickedIBeam(kIBeams.at(iBeams_.row().value_or(kDefaultIBeam)));
    case PickFamily::Channel:
      if (!channels_.row()) channels_.setCurrentRow(static_cast<int>(kDefaultChannel));
      return pickedChannel(kChannels.at(channels_.row().value_or(kDefaultChannel)));
  }
  return {};
}

void Section_Main::leave() {
  // The section is read and delivered before the window closes. A window that nobody called, or
  // one without a receiver, just closes.
  if (caller_ && receiver()) receiver()(picked());
  close();
}

SectionPick sectionPick() {
  return {.request =
              [](PickFamily family) {
                Section_Main& window = theWindow<Section_Main>();
                window.call(family);
                window.present();
              },
          .release =
              [] {
                Section_Main* window = existingWindow<Section_Main>();
                // Closes a window that is serving a request and leaves one opened on its own
                // alone. With no existing window there is nothing to release.
                if (window != nullptr && window->isCalled()) window->close();
              }};
}

void setSectionReceiver(SectionReceiver receiver) {
  Section_Main::setReceiver(std::move(receiver));
}
void useSizeTables(SizeTableViews views) { Section_Main::useSizeTables(std::move(views)); }

}  // namespace kit::sections
