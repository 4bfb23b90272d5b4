/*
 * Holds the state of the joint window: its controls with their preset entries, and the last check.
 * The controls are members that the layout functions place into panels and frames, called in turn
 * by the constructor. What the user has entered lives in the controls alone and is read from them
 * when needed, through inputs and names.
 */
#pragma once

#include "checks/last_check.h"
#include "joint/calc/check.h"
#include "joint/ui/dimensions.h"
#include "pictures/picture.h"
#include "shell/furniture.h"
#include "shell/tool_window.h"

namespace kit::joint {

class Joint_Main : public ToolWindow {
 public:
  Joint_Main();

 private:
  void layOutHead();
  void layOutPictures();
  void layOutBolts();
  void layOutMembersAndForces();
  void layOutResults();
  void layOutCommands();

  [[nodiscard]] Inputs inputs() const;
  [[nodiscard]] Names names() const;

  void selectRows();
  void runCheck();
  void clearResults();
  void saveReport();
  void saveRecord();
  void openRecord();

  // Null until layOutCommands has added the button.
  Button* checkButton_ = nullptr;
  TextBox project_{"Text1", "工程一"};
  TextBox jointMark_{"Text2", "节点1"};

  Panel typePanel_;
  OptionButton beamColumn_{"Option7", "梁柱连接", true};
  OptionButton splice_{"Option8", "梁梁、柱柱连接"};

  Frame layoutFrame_{"", "高强螺栓布置图"};
  Label rowCaption_{"Label34"};
  PictureBox layout_{"Image2"};

  Frame boltFrame_{"", "高强螺栓布置参数"};
  OptionButton symmetric_{"Option1", "对称布置", true};
  OptionButton asymmetric_{"Option2", "不对称布置"};
  // The preset must be a text that findEntry finds in kRowCounts, or selectRows returns early in
  // the constructor and the layout picture gets no drawing.
  ComboBox rowCount_{"Combo1", " 四 排"};
  DimensionFrame dimensions_;
  ComboBox boltSize_{"Combo2", " M20"};
  Panel gradePanel_;
  OptionButton grade109_{"Option3", "10.9级", true};
  OptionButton grade88_{"Option4", "8.8级"};

  Frame memberFrame_{"", "连接构件参数"};
  ComboBox slipFactor_{"Combo3", " 0.35"};
  OptionButton q235_{"Option5", "Q235", true};
  OptionButton q345_{"Option6", "Q345"};

  Frame forceFrame_{"", "输入节点内力"};
  TextBox moment_{"Text21", "90"};
  TextBox shear_{"Text22", "15"};

  Frame resultFrame_{"", "验算结果"};
  ValueLabel boltTension_{"Label29"};
  ValueLabel pretension_{"Label45"};
  ValueLabel boltShear_{"Label27"};
  ValueLabel slipResistance_{"Label46"};
  ValueLabel panelStress_{"Label60"};
  ValueLabel plateThickness_{"Label55"};

  Label pathCaption_{"Label35", "路径："};
  PathLabel path_{"Label37"};

  // Written by runCheck and by the warning handler of the constructor, read by saveReport.
  LastCheck<Inputs, JointCheck> lastCheck_;
};

}  // namespace kit::joint
