/*
 * Declares the window in which a user describes one beam, its loads and its section, and reads
 * forces, stresses and verdicts back. The boxes themselves hold what was entered: const methods
 * gather it as Inputs, Names or a Record, and a Check goes back out through showResults and
 * showVerdicts. The three kinds of load share one LoadFrame type and one layout method. The
 * defaults agree with each other, so a changed one needs its dependants changed too.
 */
#pragma once

#include <array>

#include "checks/last_check.h"
#include "pictures/picture.h"
#include "sections/pick.h"
#include "shell/furniture.h"
#include "shell/tool_window.h"
#include "singlebeam/calc/check.h"
#include "singlebeam/calc/record.h"
#include "singlebeam/ui/icon_list.h"

namespace kit::singlebeam {

inline constexpr std::string_view kCharacteristicTip = "荷载标准值";
inline constexpr std::string_view kDesignTip = "荷载设计值";

// The boxes of one kind of load: its frame, the dead and live rows and the two totals.
struct LoadFrame {
  // Stands first because members are destroyed in reverse order: a box parented to the frame is
  // gone before the frame is, so Qt never tries to delete a box that is held here by value. The
  // other frames of the window also precede their boxes.
  Frame frame;
  TextBox dead;
  ComboBox deadFactor;
  TextBox live;
  ComboBox liveFactor;
  TextBox characteristic;
  TextBox design;

  [[nodiscard]] LoadTexts texts() const;
  void setTexts(const LoadTexts& texts);
};

class SingleBeam_main : public ToolWindow {
 public:
  SingleBeam_main();

  // How the designer asks the section window for a section; unset, the four families ask nothing.
  static void setSectionPick(sections::SectionPick pick) { sectionPick() = std::move(pick); }

  // Writes a section into the section boxes, as if each were typed.
  void receiveSection(const sections::PickedSection& section);

 private:
  // Returns a reference so that the public setter can assign through it. Being static, the pick
  // belongs to the class and not to one window.
  static sections::SectionPick& sectionPick();

  void layOutHead();
  void layOutCase();
  void layOutDimensions();
  void layOutLoads();
  void layOutLoadFrame(LoadFrame& loads, std::string_view unit, std::string_view deadName,
                       std::string_view liveName);
  void layOutSection();
  void layOutParameters();
  void layOutResults();
  void layOutCommands();

  [[nodiscard]] Inputs inputs() const;
  [[nodiscard]] Names names() const;
  [[nodiscard]] Record record() const;

  void Total_Load();
  void ShowListView();
  void LoadCase_Select(const LoadCase& loadCase);
  void Dimension_Enable(const Uses& uses);
  void Dimension_Check();
  void Material_PullStress();
  void Material_ShearStress();
  void chooseSection();
  void lockSection(bool locked);

  void runCheck();
  // No verdict stands for these inputs, and none from before them.
  void refuse(const Inputs& checked);
  void clearResults();
  void showResults(const Check& check);
  void showVerdicts(const Check& check);
  void saveReport();
  void openRecord();
  void leave();

  TextBox project_{"Text24", "工程一"};
  TextBox beam_{"Text25", "LL1"};

  ComboBox supportForm_{"Combo11", "简支梁", ComboBox::Kind::Fixed};
  TextBox code_{"Text1", "1-1"};
  PictureBox caseSketch_{"Image1"};
  std::array<IconList, 4> iconLists_{IconList{"ListView1"}, IconList{"ListView2"},
                                     IconList{"ListView3"}, IconList{"ListView4"}};

  Frame inputFrame_{"Frame1", "输入基本参数："};
  TextBox span_{"Text2", "6"};
  TextBox a_{"Text3"};
  TextBox b_{"Text4"};
  TextBox c_{"Text5"};
  // The braces make the pointers null until they are assigned; without them they would be
  // indeterminate. The class declares no destructor, so the labels must be owned elsewhere.
  std::array<Label*, 3> dimensionLabels_{};
  std::array<Label*, 3> dimensionUnits_{};

  // The initialisers follow the field order of LoadFrame. Dead and live boxes have the same type,
  // so swapping them would still compile. The totals match the parts: 36 + 36 = 72 and 1.2 × 36 +
  // 1.4 × 36 = 93.6.
  LoadFrame point_{Frame{"Frame3", "集中力："},         TextBox{"Text6", "36", kCharacteristicTip},
                   ComboBox{"Combo1", "1.2"},           TextBox{"Text7", "36", kCharacteristicTip},
                   ComboBox{"Combo2", "1.4"},           TextBox{"Text16", "72", kCharacteristicTip},
                   TextBox{"Text8", "93.6", kDesignTip}};
  LoadFrame spread_{Frame{"Frame4", "均布荷载："},
                    TextBox{"Text9", "6", kCharacteristicTip},
                    ComboBox{"Combo3", "1.2"},
                    TextBox{"Text10", "6", kCharacteristicTip},
                    ComboBox{"Combo4", "1.4"},
                    TextBox{"Text17", "12", kCharacteristicTip},
                    TextBox{"Text11", "15.6", kDesignTip}};
  // Same pattern: 108 + 108 = 216 and 1.2 × 108 + 1.4 × 108 = 280.8.
  LoadFrame moment_{Frame{"Frame5", "集中弯矩："}, TextBox{"Text12", "108", kCharacteristicTip},
                    ComboBox{"Combo5", "1.2"},     TextBox{"Text13", "108", kCharacteristicTip},
                    ComboBox{"Combo6", "1.4"},     TextBox{"Text18", "216", kCharacteristicTip},
                    TextBox{"Text14", "280.8"}};

  Frame sectionFrame_{"Frame7", "选择受荷截面"};
  ComboBox sectionType_{"Combo7", "", ComboBox::Kind::Fixed};
  PictureBox sectionSketch_{"Picture1"};
  Label sectionTag_{"Label34", "H型钢"};
  Paragraph caption_{"Label25", "H型钢：350*200*6*8"};  // an unsymmetric H takes two lines
  // These defaults belong to the section in the caption, 350*200*6*8: (200 × 350³ - 194 × 334³) /
  // 12 gives 11221.81 cm⁴, and dividing by half the height, 17.5 cm, gives 641.24 cm³. Change the
  // caption and these boxes together.
  TextBox Ix_{"Text19", "11221.81"};
  TextBox Wx_{"Text20", "641.24"};
  TextBox Sx_{"Text21", "357.26"};
  TextBox G_{"Text22", "40.85", "梁的自重尚未计入"};
  TextBox tf_{"Text23", "8"};
  TextBox tw_{"Text15", "6", "腹板厚度"};

  Frame parameterFrame_{"Frame8", "相关参数"};
  ComboBox grade_{"Combo10", "Q235", ComboBox::Kind::Fixed};
  ComboBox gammaX_{"Combo8", "1.05"};
  ComboBox deflectionLimit_{"Combo9", "L/250"};

  Frame forceFrame_{"Frame2", "内力计算结果"};
  ValueLabel RA_{"Label17"};
  ValueLabel RB_{"Label18"};
  ValueLabel Mmax_{"Label19"};

  Frame resultFrame_{"Frame6", "强度及刚度验算结果"};
  ValueLabel sigma_{"Label15"};
  ValueLabel tauA_{"Label20"};
  ValueLabel tauB_{"Label21"};
  ValueLabel fmax_{"Label28"};
  ValueLabel ratio_{"Label29"};
  Label bendingVerdict_{"Label30"};
  Label shearVerdictA_{"Label31"};
  Label shearVerdictB_{"Label32"};
  Label deflectionVerdict_{"Label33"};

  Label pathCaption_{"Label35", "计算文件保存路径："};
  PathLabel path_{"Label36"};

  // Null until it is assigned, and not deleted by this class.
  Button* checkButton_ = nullptr;
  LastCheck<Inputs, Check> lastCheck_;
};

}  // namespace kit::singlebeam
