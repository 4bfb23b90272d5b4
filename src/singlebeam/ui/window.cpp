/*
 * Builds the beam designer's window and carries data between its boxes and the calculation. The
 * constructor lays out the panels and hooks up the handlers, then selects the starting load case.
 * After that, edits drive the window: a load or factor recomputes the totals, a new code switches
 * sketch, load frame and usable dimensions, and a section type locks or frees the section boxes.
 * inputs() gathers the boxes as raw texts; runCheck() passes them to checkBeam and stores them
 * with the outcome in lastCheck_, which saveReport() later asks for a check belonging to the
 * present inputs. Opening a record replays saved texts through the same handlers, so the order of
 * its writes matters.
 */
#include "singlebeam/ui/window.h"

#include "checks/rules.h"
#include "documents/commands.h"
#include "numbers/number_text.h"
#include "pictures/icons.h"
#include "platform/dialogs.h"
#include "platform/placement.h"
#include "shell/about.h"
#include "singlebeam/calc/report.h"
#include "singlebeam/ui/case_sketches.h"
#include "singlebeam/ui/section_sketches.h"

namespace kit::singlebeam {
namespace {

using sections::PickFamily;
using sections::SectionSketch;

// Background of a box the user cannot edit, be it a dimension the load case does not use or a
// section value filled in by a pick.
constexpr QColor kLocked = colour::kGrey;
constexpr QColor kOpen = colour::kWhite;

constexpr int kRow = 300;  // twips, of a box

// The middle and right columns are wider than the window's first design, so that a load or total
// of 11 characters and a result of 11 show whole in the window's own font.
constexpr int kMiddle = 3960;  // twips, the left edge of the middle column and its width
constexpr int kRight = 8040;   // twips, the left edge of the right column
constexpr int kRightWidth = 3960;
// The right column's end plus a margin of 240 twips: 8040 + 3960 + 240 = 12240.
constexpr int kWidth = kRight + kRightWidth + 240;

// Pairs an entry of the section type list with the family to pick from. An empty family means that
// the user types the section's values by hand.
struct SectionFamily {
  std::string_view entry;  // of the list of section types
  std::optional<PickFamily> family;
};

// The list is filled from this table and the chosen text is looked up in it again, so a new row
// here is enough to offer another family.
constexpr std::array<SectionFamily, 5> kSectionTypes{{
    {"H型钢", PickFamily::WeldedH},
    {"工字钢", PickFamily::IBeam},
    {"槽钢", PickFamily::Channel},
    {"矩形管", PickFamily::RectangularTube},
    {"自定义", std::nullopt},
}};

// The sketch that a record's section tag calls for.
struct TaggedSketch {
  std::string_view tag;
  SectionSketch sketch;
};

// Finer than the list of section types: welded H sections and rectangular tubes have two tags
// apiece, because their sketches differ. openRecord() compares the tags with the saved text
// exactly, so changing one here leaves older records without their sketch.
constexpr std::array<TaggedSketch, 7> kTaggedSketches{{
    {"对称H型钢", SectionSketch::SymmetricH},
    {"不对称H型钢", SectionSketch::UnsymmetricH},
    {"工字钢", SectionSketch::IBeam},
    {"槽钢", SectionSketch::Channel},
    {"等边矩形管", SectionSketch::SquareTube},
    {"不等边矩形管", SectionSketch::RectangularTube},
    {"自定义截面", SectionSketch::Custom},
}};

void setBoxColour(TextBox& box, bool open) { setBackColour(box, open ? kOpen : kLocked); }

}  // namespace

// The braces fill LoadTexts by position, so their order has to follow the order of its fields. The
// totals are read back along with the entries.
LoadTexts LoadFrame::texts() const {
  return {dead.value(),       live.value(),           deadFactor.value(),
          liveFactor.value(), characteristic.value(), design.value()};
}

// Writing the loads and factors fires their change handlers, and Total_Load() then rewrites the
// totals of the three frames, not just this one. The totals are therefore written last here, and a
// caller that fills several frames has to write the totals of the earlier ones again afterwards.
void LoadFrame::setTexts(const LoadTexts& texts) {
  dead.setValue(texts.dead);
  live.setValue(texts.live);
  deadFactor.setValue(texts.deadFactor);
  liveFactor.setValue(texts.liveFactor);
  characteristic.setValue(texts.characteristic);
  design.setValue(texts.design);
}

// One pick shared by every window of this class. It is created on the first call and lasts until
// the program ends, so the returned reference stays valid. Its request and release hooks may be
// unset, and callers test them before calling.
sections::SectionPick& SingleBeam_main::sectionPick() {
  static sections::SectionPick pick;
  return pick;
}

// The layout steps have to run before the first case is selected: LoadCase_Select() reaches
// through the label pointers that layOutDimensions() stores, and ShowListView() looks up the
// support form among the entries that layOutCase() offers.
SingleBeam_main::SingleBeam_main()
    : ToolWindow(
          {"SingleBeam_main", "单跨梁设计与计算", kWidth, 9705, Border::Sizable, Start::Centred},
          toolPanels("03-12-22", "单跨梁设计与计算", {2000, 1440, 1440, 1600, 2300, 2000}),
          "Label37") {
  setWindowIcon(toIcon(icons::singleBeam()));
  layOutHead();
  layOutCase();
  layOutDimensions();
  layOutLoads();
  layOutSection();
  layOutParameters();
  layOutResults();
  layOutCommands();

  selectAllOnFocus({&code_, &span_, &a_, &b_, &c_, &point_.dead, &point_.live, &point_.design,
                    &spread_.dead, &spread_.live, &spread_.design, &moment_.dead, &moment_.live,
                    &moment_.design, &point_.characteristic, &spread_.characteristic,
                    &moment_.characteristic});
  // No section has been picked yet, so its values start read-only; choosing the custom type is
  // what opens them.
  lockSection(true);
  sectionSketch_.setDrawing(sectionSketch(SectionSketch::SymmetricH));
  if (const LoadCase* first = findCase(code_.value())) LoadCase_Select(*first);
  ShowListView();
}

void SingleBeam_main::layOutHead() {
  // The left edge moves right by half of what the window has beyond 11505 twips: (12240 - 11505) /
  // 2 = 367, which gives 4567.
  add<Heading>(*this, {4200 + (kWidth - 11505) / 2, 150, 0, 375}, "Label1", "单跨梁设计与计算");
  auto& about = add<Label>(*this, {kWidth - 240 - 1365, 180, 1365, 285}, "Label65", "关于本程序...",
                           italic(songFont(10.5)));
  setLink(about, showSingleBeamAbout);

  add<Label>(*this, {240, 690, 0, kRow}, "Label2", "工程名称：");
  place(*this, project_, {1200, 660, 2280, kRow});
  add<Label>(*this, {3960, 690, 0, kRow}, "Label3", "梁编号：");
  place(*this, beam_, {4800, 660, 1500, kRow});
  add<Button>(*this, {6600, 630, 1260, 360}, "Command6", "打开工程").onClick([this] {
    openRecord();
  });
  add<Line>(*this, {240, 1110, kWidth - 480, 0});
}

void SingleBeam_main::layOutCase() {
  add<Label>(*this, {240, 1260, 0, kRow}, "Label4", "单跨梁形式：");
  place(*this, supportForm_, {1440, 1230, 2280, kRow});
  supportForm_.setEntries(kSupportForms);
  supportForm_.onChoose([this] { ShowListView(); });

  add<Label>(*this, {240, 1680, 0, kRow}, "Label8", "选择荷载受力形式：");
  place(*this, code_, {2520, 1650, 1200, kRow});
  code_.onChange([this] {
    // A text that names no case, such as a half-typed code, leaves the previous case in force.
    if (const LoadCase* loadCase = findCase(code_.value())) LoadCase_Select(*loadCase);
  });

  place(*this, caseSketch_, {240, 2040, 3480, 3000});

  // The lists lie on top of one another in the same place, and ShowListView() shows the one that
  // belongs to the chosen support form.
  for (IconList& list : iconLists_) {
    place(*this, list, {240, 5130, 3480, 3870});
    // The key is the case code given to addItem below. A click just writes it to code_, whose
    // change handler selects the case, so clicking and typing take the same path.
    list.onClick([this](const std::string& key) { code_.setValue(key); });
  }
  for (const LoadCase& loadCase : catalogue()) {
    // Families count from 1 and the lists from 0, so a case of family 1 goes into list 0. A family
    // without a list makes at() throw.
    const auto family = static_cast<std::size_t>(loadCase.family() - 1);
    iconLists_.at(family).addItem(loadCase.code, caseTitle(loadCase), caseSketch(loadCase.code));
  }
}

void SingleBeam_main::layOutDimensions() {
  place(*this, inputFrame_, {kMiddle, 1200, kMiddle, 4215});
  // Adds one line of caption, box and unit, and returns pointers to the two labels so that they
  // can be enabled and disabled with the box. The row for l drops them, since Dimension_Enable()
  // leaves the span alone.
  const auto row = [this](int top, std::string_view labelName, std::string_view caption,
                          TextBox& box, std::string_view unitName) {
    auto& label = add<Label>(inputFrame_, {240, top, 0, kRow}, labelName, caption);
    place(inputFrame_, box, {720, top, 1320, kRow});
    auto& unit = add<Label>(inputFrame_, {2160, top, 0, kRow}, unitName, "(M)");
    box.onLeave([this] { Dimension_Check(); });
    return std::pair{&label, &unit};
  };
  row(300, "Label9", "l：", span_, "Label22(0)");
  const std::array<std::tuple<std::string_view, std::string_view, TextBox*, std::string_view>, 3>
      dimensions{{{"Label5", "a：", &a_, "Label22(1)"},
                  {"Label6", "b：", &b_, "Label22(2)"},
                  {"Label7", "c：", &c_, "Label22(3)"}}};
  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    const auto& [labelName, caption, box, unitName] = dimensions.at(i);
    // The three rows follow the span's at a pitch of 360 twips: 660, 1020 and 1380.
    const auto [label, unit] =
        row(660 + static_cast<int>(i) * 360, labelName, caption, *box, unitName);
    dimensionLabels_.at(i) = label;
    dimensionUnits_.at(i) = unit;
  }
}

// Lays out one kind of load. It is called once per kind with the same rectangle, so the three
// frames overlap and LoadCase_Select() has to keep just one of them visible.
void SingleBeam_main::layOutLoadFrame(LoadFrame& loads, std::string_view unit,
                                      std::string_view deadName, std::string_view liveName) {
  place(inputFrame_, loads.frame, {120, 2070, kMiddle - 240, 2025});
  Frame& frame = loads.frame;
  constexpr int kBox = 1440;
  constexpr int kBoxWidth = 1080;  // 11 characters
  const auto valueRow = [&frame](int top, std::string_view name, std::string_view caption,
                                 TextBox& box, ComboBox& factor) {
    add<Label>(frame, {120, top, 0, kRow}, name, caption);
    place(frame, box, {kBox, top, kBoxWidth, kRow});
    add<Label>(frame, {kBox + kBoxWidth + 45, top, 0, kRow}, "", "*");
    place(frame, factor, {kBox + kBoxWidth + 165, top, 765, kRow});
    factor.setToolTip("荷载分项系数");
  };
  valueRow(300, deadName, "恒载（" + std::string(unit) + "）：", loads.dead, loads.deadFactor);
  valueRow(690, liveName, "活载（" + std::string(unit) + "）：", loads.live, loads.liveFactor);
  add<Label>(frame, {120, 1230, 0, kRow}, "", "合计（" + std::string(unit) + "）：");
  place(frame, loads.characteristic, {kBox, 1230, kBoxWidth, kRow});
  add<Label>(frame, {kBox + kBoxWidth + 45, 1230, 0, kRow}, "", "— 标准值");
  place(frame, loads.design, {kBox, 1620, kBoxWidth, kRow});
  add<Label>(frame, {kBox + kBoxWidth + 45, 1620, 0, kRow}, "", "— 设计值");

  loads.deadFactor.setEntries({"0.9", "1.0", "1.2", "1.35"});
  loads.liveFactor.setEntries({"1.3", "1.4"});
  // The total boxes get no such handler, so Total_Load() can write to them without calling itself
  // again.
  for (TextBox* box : {&loads.dead, &loads.live}) box->onChange([this] { Total_Load(); });
  for (ComboBox* factor : {&loads.deadFactor, &loads.liveFactor}) {
    factor->onChange([this] { Total_Load(); });
  }
}

void SingleBeam_main::layOutLoads() {
  add<Label>(inputFrame_, {240, 1800, 0, 255}, "Label10", "荷载部分：");
  layOutLoadFrame(point_, "KN", "Label11", "Label12");
  layOutLoadFrame(spread_, "KN/M", "Label13", "Label14");
  layOutLoadFrame(moment_, "KN.M", "Label16", "Label23");
}

void SingleBeam_main::layOutSection() {
  place(*this, sectionFrame_, {kMiddle, 5520, kMiddle, 3480});
  add<Label>(sectionFrame_, {120, 330, 0, kRow}, "Label24", "截面类型：");
  place(sectionFrame_, sectionType_, {1080, 300, 2400, kRow});
  sectionType_.setEntries(kSectionTypes, &SectionFamily::entry);
  // The list starts without a choice, in keeping with the section boxes, which hold no pick yet.
  sectionType_.setCurrentIndex(-1);
  sectionType_.onChoose([this] { chooseSection(); });

  place(sectionFrame_, sectionSketch_, {120, 720, 1500, 1650});
  constexpr int kBeside = 1920;  // the captions beside the sketch
  auto& tagCaption = add<Label>(sectionFrame_, {kBeside, 2100, 0, 255}, "Label26", "图片类型：");
  tagCaption.hide();
  // Hidden, yet still working state: the tag is part of inputs(), goes into the record, and
  // decides how Material_ShearStress() reads the web thickness.
  sectionTag_.hide();
  place(sectionFrame_, sectionTag_, {kBeside + 900, 2100, 0, 255});
  place(sectionFrame_, caption_, {kBeside, 750, 1800, 510});

  const auto thickness = [this](int top, std::string_view name, std::string_view caption,
                                TextBox& box) {
    add<Label>(sectionFrame_, {kBeside, top, 0, kRow}, name, caption);
    place(sectionFrame_, box, {kBeside + 870, top, 540, kRow});
    add<Label>(sectionFrame_, {kBeside + 1470, top, 0, kRow}, "", "mm");
  };
  thickness(1320, "Label27", "翼缘厚度:", tf_);
  thickness(1710, "Label38", "腹板厚度:", tw_);

  // The caption's letters are 105 twips wide; a box of 9 digits stands under each of its titles,
  // whose middles lie 3.5, 13.5, 22.5 and 31.5 letters in.
  constexpr int kLetter = 105;
  constexpr int kCaption = 150;
  add<Label>(sectionFrame_, {kCaption, 2460, 0, 255}, "Label39",
             "Ix(cm4)   Wx(cm3)  Sx(cm3)  G(kg/m)", songFont(10.5));
  constexpr int kValueWidth = 870;
  // The second number is the middle of the title in half letters, so that 3.5 letters can be
  // written as the whole number 7.
  const std::array<std::pair<TextBox*, int>, 4> values{
      {{&Ix_, 7}, {&Wx_, 27}, {&Sx_, 45}, {&G_, 63}}};
  for (const auto& [box, halfLetters] : values) {
    // Multiplying before halving keeps the half letter. For Ix, 7 * 105 / 2 = 367 and the middle
    // is 517, so the box runs from 82 to 952; the one for Wx starts at 1132, clear of it.
    const int middle = kCaption + halfLetters * kLetter / 2;
    place(sectionFrame_, *box, {middle - kValueWidth / 2, 2790, kValueWidth, kRow});
  }
  for (TextBox* box : {&Ix_, &Wx_, &Sx_, &G_, &tf_, &tw_}) {
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight);
  }
  // These fire for values set by code as well as typed ones, so a picked section or an opened
  // record can also bring up the thickness warning.
  tf_.onChange([this] { Material_PullStress(); });
  tw_.onChange([this] { Material_ShearStress(); });
}

void SingleBeam_main::layOutParameters() {
  place(*this, parameterFrame_, {kRight, 1200, kRightWidth, 1350});
  const auto row = [this](int top, std::string_view name, std::string_view caption,
                          ComboBox& list) {
    add<Label>(parameterFrame_, {120, top, 0, kRow}, name, caption);
    place(parameterFrame_, list, {kRightWidth - 1425, top, 1305, kRow});
  };
  row(300, "Label40", "材质：", grade_);
  row(630, "Label41", "x轴塑性发展系数：", gammaX_);
  row(960, "Label42", "挠度控制：", deflectionLimit_);
  grade_.setEntries(kSteelGrades);
  grade_.onChoose([this] {
    Material_PullStress();
    Material_ShearStress();
  });
  gammaX_.setEntries({"1.0", "1.05", "1.15", "1.2"});
  // The entries are suggestions: as the tooltip tells the user, the text can be edited, so code
  // that reads this value has to expect limits outside the list.
  deflectionLimit_.setEntries({"L/100", "L/150", "L/180", "L/200", "L/240", "L/250", "L/300",
                               "L/350", "L/400", "L/500", "L/600", "L/750", "L/1000"});
  deflectionLimit_.setToolTip("可直接修改输入");
}

void SingleBeam_main::layOutResults() {
  place(*this, forceFrame_, {kRight, 2640, kRightWidth, 1350});
  const auto force = [this](int top, std::string_view caption, ValueLabel& value) {
    add<Label>(forceFrame_, {120, top, 0, 255}, "", caption);
    place(forceFrame_, value, {kRightWidth - 1335, top, 1215, 255});
  };
  force(300, "支座反力RA（KN）：", RA_);
  force(630, "支座反力RB（KN）：", RB_);
  force(960, "最大弯矩Mmax(KN.M)：", Mmax_);

  place(*this, resultFrame_, {kRight, 4080, kRightWidth, 2160});
  constexpr int kValues = 2070;
  // The verdicts stand 60 twips after the 1080 wide values, at 2070 + 1080 + 60 = 3210, and their
  // 645 twips end at 3855, inside the frame's 3960.
  constexpr int kVerdicts = kValues + 1080 + 60;
  const auto result = [this](int top, std::string_view caption, ValueLabel& value, int width) {
    add<Label>(resultFrame_, {120, top, 0, 255}, "", caption);
    place(resultFrame_, value, {kValues, top, width, 255});
  };
  result(300, "弯曲正应力σmax(N/mm2)", sigma_, 1080);
  result(630, "A处剪应力τA(N/mm2):", tauA_, 1080);
  result(960, "B处剪应力τB(N/mm2):", tauB_, 1080);
  result(1290, "最大挠度  fmax(mm):", fmax_, 1080);
  // No verdict stands beside the relative deflection, which takes the room to its end.
  result(1620, "相对挠度        ν:", ratio_, kRightWidth - 120 - kValues);
  const std::array<Label*, 4> verdicts{&bendingVerdict_, &shearVerdictA_, &shearVerdictB_,
                                       &deflectionVerdict_};
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    // Repeats the pitch of the result rows above, 300, 630, 960 and 1290, so the order of the
    // array has to match theirs: bending, shear at A, shear at B, deflection.
    place(resultFrame_, *verdicts.at(i), {kVerdicts, 300 + static_cast<int>(i) * 330, 645, 255});
  }

  auto& note =
      add<Paragraph>(*this, {kRight, 6330, 3660}, "Label43",
                     "说明：本子程序未计入梁的整体稳定及局部稳       定，在应用时应做进一步验算。");
  note.setHangingIndent(3);
}

void SingleBeam_main::layOutCommands() {
  constexpr int kButtonWidth = 1890;
  constexpr int kSecond = kRight + kRightWidth - kButtonWidth;
  // The return type is spelled out because a lambda would otherwise deduce a plain Button and try
  // to return a copy instead of the button in the window.
  const auto button = [this](int left, int top, std::string_view name,
                             std::string_view caption) -> Button& {
    return add<Button>(*this, {left, top, kButtonWidth, 375}, name, caption);
  };
  Button& check = button(kRight, 7080, "Command1", "计算");
  check.onClick([this] { runCheck(); });
  // Kept so that Dimension_Check() can tell whether the focus left a dimension box for this
  // button.
  checkButton_ = &check;
  setDefaultButton(check);
  setPrintButton(button(kRight, 7560, "Command3", "界面打印"), "确定要打印此界面吗？");
  button(kRight, 8040, "Command5", "保存工程").onClick([this] {
    Record_Save(*this, recordFields(record()));
  });
  button(kSecond, 7080, "Command2", "退出").onClick([this] { leave(); });
  button(kSecond, 7560, "Command4", "保存计算文件").onClick([this] { saveReport(); });

  // The caption and path_ are handed to Report_Save() when a report is saved; until then the
  // caption stays out of sight.
  pathCaption_.hide();
  place(*this, pathCaption_, {240, 9060, 0, 255});
  place(*this, path_, {1920, 9060, kWidth - 240 - 1920, 255});
}

// Takes the texts as they stand, unparsed, including those of disabled dimensions and of hidden
// load frames. The same texts identify a stored check, so a field added here also counts when
// lastCheck_ is asked whether its result is current.
Inputs SingleBeam_main::inputs() const {
  return {.code = code_.value(),
          .L = span_.value(),
          .a = a_.value(),
          .b = b_.value(),
          .c = c_.value(),
          .point = point_.texts(),
          .spread = spread_.texts(),
          .moment = moment_.texts(),
          .sectionTag = sectionTag_.value(),
          .caption = caption_.value(),
          .Ix = Ix_.value(),
          .Wx = Wx_.value(),
          .Sx = Sx_.value(),
          .G = G_.value(),
          .tf = tf_.value(),
          .tw = tw_.value(),
          .grade = grade_.value(),
          .gammaX = gammaX_.value(),
          .deflectionLimit = deflectionLimit_.value()};
}

// Kept apart from inputs(), so renaming the project or beam does not make a finished check out of
// date.
Names SingleBeam_main::names() const { return {project_.value(), beam_.value()}; }

Record SingleBeam_main::record() const { return {names(), supportForm_.value(), inputs()}; }

// Recomputes the three kinds whichever box changed, hidden frames included, so a frame already has
// its totals when a case brings it into view.
void SingleBeam_main::Total_Load() {
  for (auto [loads, kind] :
       {std::pair{&point_, LoadKind::Point}, std::pair{&spread_, LoadKind::Spread},
        std::pair{&moment_, LoadKind::Moment}}) {
    const Totals totals = totalsOf(loads->texts(), kind);
    loads->characteristic.setValue(Num_Text(totals.characteristic));
    loads->design.setValue(Num_Text(totals.design));
  }
}

void SingleBeam_main::ShowListView() {
  // An unknown form gives an empty optional, which equals no index, so the loop then hides every
  // list.
  const std::optional<std::size_t> form = entryIndex(kSupportForms, supportForm_.value());
  for (std::size_t i = 0; i < iconLists_.size(); ++i) iconLists_.at(i).setVisible(form == i);
}

// Puts a case into force: its load frame, its sketch, the catalogue's form of its code and the
// dimensions it uses. Loads typed into the other frames are kept, just hidden.
void SingleBeam_main::LoadCase_Select(const LoadCase& loadCase) {
  point_.frame.setVisible(loadCase.kind == LoadKind::Point);
  spread_.frame.setVisible(loadCase.kind == LoadKind::Spread);
  moment_.frame.setVisible(loadCase.kind == LoadKind::Moment);
  caseSketch_.setDrawing(caseSketch(loadCase.code));
  code_.setValue(loadCase.code);
  Dimension_Enable(loadCase.uses);
}

// The caption and unit follow their box. Disabling a box does not clear it, so its text returns to
// use with a case that needs that dimension.
void SingleBeam_main::Dimension_Enable(const Uses& uses) {
  const std::array<std::pair<bool, TextBox*>, 3> dimensions{
      {{uses.a, &a_}, {uses.b, &b_}, {uses.c, &c_}}};
  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    const auto [enabled, box] = dimensions.at(i);
    enableAll(enabled, {dimensionLabels_.at(i), box, dimensionUnits_.at(i)});
    setBoxColour(*box, enabled);
  }
}

// Runs whenever a dimension box is left. It waits until the span and the enabled dimensions are
// filled in, so the user is not warned halfway through; disabled boxes may stay empty.
void SingleBeam_main::Dimension_Check() {
  for (TextBox* box : {&span_, &a_, &b_, &c_}) {
    if (box->isEnabled() && box->value().empty()) return;
  }
  const std::size_t broken = brokenRules(inputs()).size();
  // One message per broken rule, though the wording is the same: two broken rules show it twice.
  for (std::size_t i = 0; i < broken; ++i) showMessage(*this, badInput());
  // Met on the way to "计算", the warning answers that click in place of the check, which would
  // refuse these dimensions: the results of an earlier check go as a refusal takes them.
  if (broken > 0 && checkButton_ != nullptr && focusWidget() == checkButton_) refuse(inputs());
}

// Computes no stress: it warns when the working flange thickness exceeds kThickestPlate, and
// leaves the value in its box.
void SingleBeam_main::Material_PullStress() {
  if (workingFlange(tf_.value()) > kThickestPlate) showMessage(*this, thicknessOutOfRange());
}

void SingleBeam_main::Material_ShearStress() {
  // The web's working thickness depends on the section tag too, so the tag has to be set before
  // tw_ changes.
  if (workingWeb(tw_.value(), sectionTag_.value()) > kThickestPlate) {
    showMessage(*this, thicknessOutOfRange());
  }
}

// Read-only rather than disabled, with the background colour showing which state the boxes are in.
void SingleBeam_main::lockSection(bool locked) {
  for (TextBox* box : {&tw_, &Ix_, &Wx_, &Sx_, &G_, &tf_}) {
    box->setReadOnly(locked);
    setBoxColour(*box, !locked);
  }
}

// Runs when a section type is chosen. The custom type opens the boxes for typing, while the others
// lock them and ask for a pick. Neither branch clears the section's values, so the former ones
// stay until they are typed over or receiveSection() replaces them.
void SingleBeam_main::chooseSection() {
  const std::optional<std::size_t> index =
      entryIndex(kSectionTypes, sectionType_.value(), &SectionFamily::entry);
  if (!index) return;
  const std::optional<PickFamily> family = kSectionTypes.at(*index).family;
  if (!family) {
    sectionSketch_.setDrawing(sectionSketch(SectionSketch::Custom));
    caption_.setValue(kCustomTag);
    sectionTag_.setValue(kCustomTag);
    grade_.setLocked(false);
    grade_.setToolTip("");
    lockSection(false);
    return;
  }
  lockSection(true);
  // Set for every listed family, replacing what the user had chosen; the custom branch above
  // leaves the factor as it was.
  gammaX_.setValue("1.05");
  if (*family == PickFamily::WeldedH) {
    grade_.setLocked(false);
    grade_.setToolTip("");
  } else {
    // Families other than welded H are held to Q235. The thickness warnings are repeated just when
    // this changes the grade, so a user already on Q235 does not see them again.
    if (grade_.value() != "Q235") {
      grade_.setValue("Q235");
      Material_PullStress();
      Material_ShearStress();
    }
    grade_.setLocked(true);
    grade_.setToolTip("材质不可改动");
  }
  // The request hook is optional; without one, the choice still locks the boxes and sets the
  // factor.
  if (sectionPick().request) sectionPick().request(*family);
}

// Fills the window from a picked section. It writes to the locked boxes too, since the lock stops
// typing and not setValue().
void SingleBeam_main::receiveSection(const sections::PickedSection& section) {
  sectionSketch_.setDrawing(sectionSketch(section.sketch));
  // The tag goes in before the web thickness, because writing tw_ fires Material_ShearStress(),
  // which reads the tag; in the other order it would judge the new web by the old section.
  sectionTag_.setValue(section.tag);
  caption_.setValue(section.caption);
  tw_.setValue(section.webThickness);
  tf_.setValue(section.flangeThickness);
  Ix_.setValue(section.ix);
  Wx_.setValue(section.wx);
  Sx_.setValue(section.sx);
  G_.setValue(section.weight);
}

void SingleBeam_main::clearResults() {
  clearAll({&RA_, &RB_, &Mmax_, &sigma_, &tauA_, &tauB_, &fmax_, &ratio_, &bendingVerdict_,
            &shearVerdictA_, &shearVerdictB_, &deflectionVerdict_});
}

// Stores the inputs without an outcome and empties the results, so that figures of an earlier
// check neither stay on screen nor pass for a check of these inputs.
void SingleBeam_main::refuse(const Inputs& checked) {
  lastCheck_.store(checked, std::nullopt);
  clearResults();
}

void SingleBeam_main::runCheck() {
  // Read once, so that the texts checked and the texts stored beside the outcome are the same.
  const Inputs checked = inputs();
  const Outcome outcome = checkBeam(checked);
  lastCheck_.store(checked, outcome);
  // An outcome holds either a refusal or a check. The return below matters, since std::get would
  // throw if it were asked for a Check while a Message is held.
  if (const auto* refusal = std::get_if<Message>(&outcome)) {
    clearResults();
    showMessage(*this, *refusal);
    return;
  }
  const Check& check = std::get<Check>(outcome);
  for (const Message& notice : check.notices) showMessage(*this, notice);
  showResults(check);
  showMessage(*this, messageOf(check));
  showVerdicts(check);
}

void SingleBeam_main::showResults(const Check& check) {
  const ResultTexts texts = resultTexts(check);
  RA_.setValue(texts.RA);
  RB_.setValue(texts.RB);
  Mmax_.setValue(texts.Mmax);
  sigma_.setValue(texts.sigma);
  tauA_.setValue(texts.tauA);
  tauB_.setValue(texts.tauB);
  fmax_.setValue(texts.fmax);
  ratio_.setValue(texts.ratio);
}

void SingleBeam_main::showVerdicts(const Check& check) {
  bendingVerdict_.setValue(verdictWord(check.bending.passes));
  shearVerdictA_.setValue(verdictWord(check.shear.passes));
  // Shear has a single verdict for the beam, so A and B show the same word and colour even where
  // their stresses differ.
  shearVerdictB_.setValue(verdictWord(check.shear.passes));
  deflectionVerdict_.setValue(verdictWord(check.deflection.passes));
  colourVerdict(check.bending.passes, {&bendingVerdict_, &sigma_});
  colourVerdict(check.shear.passes, {&shearVerdictA_, &shearVerdictB_, &tauA_, &tauB_});
  colourVerdict(check.deflection.passes, {&deflectionVerdict_, &fmax_});
}

void SingleBeam_main::saveReport() {
  // Any input changed since the last check leaves no current one, and the user is told to run the
  // check instead of getting a report that does not match the window.
  if (const Check* check = lastCheck_.currentFor(inputs())) {
    Report_Save(*this, reportText(names(), dateTime(), *check), pathCaption_, path_);
  } else {
    showMessage(*this, notice(" 单跨梁尚未进行验算！"));
  }
}

void SingleBeam_main::openRecord() {
  const std::optional<Record> opened = Record_Open(*this, kRecordBound, parseRecord);
  // Without a record nothing has been touched yet, so the window keeps its contents.
  if (!opened) return;
  const Inputs& in = opened->inputs;
  project_.setValue(opened->names.project);
  beam_.setValue(opened->names.beam);
  supportForm_.setValue(opened->supportForm);
  ShowListView();
  // Goes in before the dimensions and loads: its change handler selects the case, which sets up
  // the right load frame and enabled boxes for the values that follow.
  code_.setValue(in.code);
  span_.setValue(in.L);
  a_.setValue(in.a);
  b_.setValue(in.b);
  c_.setValue(in.c);
  moment_.setTexts(in.moment);
  spread_.setTexts(in.spread);
  point_.setTexts(in.point);
  // Set ahead of tw_ for the same reason as in receiveSection(): the web's thickness warning reads
  // it.
  sectionTag_.setValue(in.sectionTag);
  const auto* tagged = std::ranges::find(kTaggedSketches, in.sectionTag, &TaggedSketch::tag);
  // A tag outside the table, an empty one for instance, leaves the present sketch in place.
  if (tagged != kTaggedSketches.end()) sectionSketch_.setDrawing(sectionSketch(tagged->sketch));
  caption_.setValue(in.caption);
  Ix_.setValue(in.Ix);
  Wx_.setValue(in.Wx);
  Sx_.setValue(in.Sx);
  G_.setValue(in.G);
  tf_.setValue(in.tf);
  tw_.setValue(in.tw);
  grade_.setValue(in.grade);
  gammaX_.setValue(in.gammaX);
  deflectionLimit_.setValue(in.deflectionLimit);
  // Each load value recomputed the totals; the record's own stand, as they were saved.
  for (auto [loads, texts] : {std::pair{&moment_, &in.moment}, std::pair{&spread_, &in.spread},
                              std::pair{&point_, &in.point}}) {
    loads->characteristic.setValue(texts->characteristic);
    loads->design.setValue(texts->design);
  }
}

void SingleBeam_main::leave() {
  // The hook is optional, and is called while the window is still open.
  if (sectionPick().release) sectionPick().release();
  close();
}

}  // namespace kit::singlebeam
