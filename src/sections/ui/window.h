// The section property window: eight families on one tab strip, and the section pick that serves
// the single-span beam designer.
#pragma once

#include <QListWidget>
#include <QTabBar>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture.h"
#include "sections/calc/tubes.h"
#include "sections/calc/welded_h.h"
#include "sections/pick.h"
#include "sections/size_table_views.h"
#include "shell/tool_window.h"

namespace kit::sections {

// Tabs that are told apart by their keys.
class TabStrip : public QTabBar {
 public:
  TabStrip(std::string_view name,
           std::initializer_list<std::pair<std::string_view, std::string_view>> tabs);

  [[nodiscard]] std::string key() const;
  // A tab was chosen, by the user or from code.
  void onSelect(Handler handler);

 protected:
  // As wide as the caption with its blanks, so that all eight families fit the window.
  [[nodiscard]] QSize tabSizeHint(int index) const override;
};

// A list whose row pick runs on a click or on a move by the keys.
class ListBox : public QListWidget {
 public:
  explicit ListBox(std::string_view name, std::string_view tip = {});

  template <typename Table>
  void setRows(const Table& table) {
    for (const auto& row : table)
      addItem(QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
  }
  // The selected row, if any.
  [[nodiscard]] std::optional<std::size_t> row() const;
  void onPick(const Handler& handler);
};

// A caption and the label that shows its value.
struct ValueRow {
  Label* caption;
  ValueLabel* value;
};

class Section_Main : public ToolWindow {
 public:
  Section_Main();

  // Called mode: the caller message goes into the banner, the window shows only that family and
  // its family tabs are disabled.
  void call(PickFamily family);
  [[nodiscard]] bool isCalled() const { return caller_.has_value(); }

  // The program's size tables and the designer's side of the pick; empty handlers do nothing.
  static void useSizeTables(SizeTableViews views);
  static void setReceiver(SectionReceiver receiver);

 private:
  enum class Family { WeldedH, LippedC, Z, IBeam, Channel, Angles, Circular, RectangularTube };
  enum class CalcMode { WeldedH = 0, RectangularTube = 1, LippedC = 2, Z = 3 };

  void layOutWeldedH();
  void layOutLippedC();
  void layOutZ();
  void layOutIBeam();
  void layOutChannel();
  void layOutAngles();
  void layOutCircular();
  void layOutRectangularTube();
  void layOutCommands();
  // A caption, its value label and its unit in one line of a frame.
  static ValueRow valueRow(Frame& frame, int left, int top, int captionWidth,
                           std::string_view captionName, std::string_view caption,
                           std::string_view valueName, std::string_view unit);
  static ValueLabel& value(Frame& frame, int left, int top, int captionWidth,
                           std::string_view caption, std::string_view valueName,
                           std::string_view unit = {});

  void showFamily(Family family);
  void switchFamily();
  void setSymmetric(bool symmetric);
  void setEqualAngles(bool equal);
  void setTube(bool tube);
  [[nodiscard]] bool symmetric() const { return symmetry_.key() == "Symmetry"; }
  [[nodiscard]] RectangularTubeInputs tubeInputs() const;
  void calculate();
  WeldedHTexts calculateWeldedH();
  RectangularTubeTexts calculateRectangularTube();
  void calculateLippedC();
  void calculateZ();
  void calculateCircular();
  void showLippedCRow();
  void showZRow();
  void showIBeamRow();
  void showChannelRow();
  void showAngleRow(bool equal);
  void clearWeldedH();
  void leave();
  [[nodiscard]] PickedSection picked();

  static void show(Handler SizeTableViews::*view);

  TabStrip families_;
  std::vector<Frame*> frames_;
  CalcMode calcMode_ = CalcMode::WeldedH;
  std::optional<PickFamily> caller_;  // none while stand-alone
  WeldedH lastWeldedH_;

  // Welded H.
  Frame weldedHFrame_{"Frame1", "H型钢截面特性"};
  TabStrip symmetry_;
  PictureBox weldedHSketch_{"Picture1"};
  PictureBox unsymmetricSketch_{"Picture8"};
  Label weldedHHeading_{"Label23"};
  TextBox h_{"Text1", {}, "截面高"};
  TextBox b1_{"Text2", {}, "截面宽"};
  TextBox tw_{"Text3", {}, "腹板厚"};
  TextBox t1_{"Text4", {}, "翼缘厚"};
  Label b2Caption_{"Label1", "b2："};
  TextBox b2_{"Text7"};
  Label t2Caption_{"Label14", "t2："};
  TextBox t2_{"Text8"};
  ValueLabel* hIx_ = nullptr;
  ValueLabel* hIy_ = nullptr;
  Label* wxmaxCaption_ = nullptr;
  ValueLabel* hWxmax_ = nullptr;
  Label* wxminCaption_ = nullptr;
  ValueLabel* hWxmin_ = nullptr;
  ValueLabel* hWy_ = nullptr;
  ValueLabel* hix_ = nullptr;
  ValueLabel* hiy_ = nullptr;
  Label* sxmaxCaption_ = nullptr;
  ValueLabel* hSxmax_ = nullptr;
  Label* sxminCaption_ = nullptr;
  ValueLabel* hSxmin_ = nullptr;
  ValueLabel* hA_ = nullptr;
  ValueLabel* hg_ = nullptr;
  ValueLabel* hSurface_ = nullptr;
  Label* rolledLink_ = nullptr;
  Label* highFrequencyLink_ = nullptr;

  // Lipped C and Z.
  Frame lippedCFrame_{"Frame10", "C型钢截面特性"};
  TextBox cH_{"Text12"}, cB_{"Text13"}, cC_{"Text14"}, cT_{"Text15"};
  ListBox lippedCs_{"List2", "除3.0厚型号外均参考自CECS102：2002"};
  std::vector<ValueLabel*> lippedCValues_;
  Frame zFrame_{"Frame22", "Z型钢截面特性"};
  TextBox zH_{"Text16"}, zB_{"Text17"}, zC_{"Text18"}, zT_{"Text19"};
  ListBox zSections_{"List6", "列表中型号均参考自CECS102：2002"};
  std::vector<ValueLabel*> zValues_;

  // Rolled sections.
  Frame iBeamFrame_{"Frame5", "工字钢截面特性"};
  ListBox iBeams_{"List1"};
  std::vector<ValueLabel*> iBeamValues_;
  Frame channelFrame_{"Frame18", "槽钢截面特性"};
  ListBox channels_{"List5"};
  std::vector<ValueLabel*> channelValues_;

  // Angles.
  Frame angleFrame_{"Frame12", "角钢截面特性"};
  PictureBox angleSketch_{"Picture4"};
  PictureBox unequalSketch_{"Picture5"};
  OptionButton equalAngles_{"Option1", "等边角钢", true};
  OptionButton unequalAngles_{"Option2", "不等边角钢"};
  ListBox equalAngleList_{"List3"};
  ListBox unequalAngleList_{"List4"};
  std::vector<ValueRow>
      angleRows_;  // R, z0 or zx, zy, Ix, Iy, Wxmax, Wxmin, ix, ix0, iy, iy0, A, g

  // Circular tube and bar.
  Frame circularFrame_{"Frame15", "圆管及圆钢截面特性"};
  PictureBox circularSketch_{"Picture6"};
  OptionButton tubeOption_{"Option3", " 圆管", true};
  OptionButton barOption_{"Option4", " 圆钢"};
  TextBox diameter_{"Text5"};
  Label wallCaption_{"Label163", "壁厚 t："};
  TextBox wall_{"Text6"};
  std::vector<ValueLabel*> circularValues_;

  // Rectangular tube.
  Frame tubeFrame_{"Frame19", "矩形管截面特性"};
  PictureBox tubeSketch_{"Picture9"};
  TextBox tubeB1_{"Text9", {}, "截面高b1"};
  TextBox tubeB2_{"Text10", {}, "截面宽b2"};
  TextBox tubeT_{"Text11", {}, "截面厚度t"};
  std::vector<ValueLabel*> tubeValues_;

  Button calculate_{"Command1", "计算&C", "计算截面特性"};
  Button clear_{"Command3", "刷新&N", "刷新"};
  Button print_{"Command4", "界面打印&P"};
  Button exit_{"Command2", "退出&E", "退出程序"};
  Label banner_{"Label106"};
};

// What the program needs to join the section window to the single-span beam designer and to the
// size tables. The pick request creates the window if need be; the release creates none.
[[nodiscard]] SectionPick sectionPick();
void setSectionReceiver(SectionReceiver receiver);
void useSizeTables(SizeTableViews views);

}  // namespace kit::sections
