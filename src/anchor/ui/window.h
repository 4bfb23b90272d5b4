/*
 * Declares the column base window, which holds its controls as plain members. They are built with
 * their starting texts before the constructor's body runs, and the layOut methods then place them.
 * The remaining methods read these controls, run the checks and write the results back.
 */
#pragma once

#include "anchor/calc/check.h"
#include "checks/last_check.h"
#include "pictures/picture.h"
#include "shell/furniture.h"
#include "shell/tool_window.h"

namespace kit::anchor {

class Anchor_Main : public ToolWindow {
 public:
  Anchor_Main();

 private:
  void layOutHead();
  void layOutBase();
  void layOutBolts();
  void layOutResults();
  void layOutCommands();

  [[nodiscard]] Inputs inputs() const;
  [[nodiscard]] Names names() const;

  void showSketch();
  void clearResults();
  void runBoltCheck();
  void runConcreteCheck();
  void saveReport();
  void saveRecord();
  void openRecord();

  TextBox project_{"Text5", "工程一"};
  TextBox boltMark_{"Text7", "M1"};

  // Each frame is declared before the controls placed in it. Members are destroyed in reverse
  // order, so the controls go before a Qt parent could try to delete them.
  Frame baseFrame_{"Frame1", "基础设计参数"};
  TextBox moment_{"Text2", "50"};
  TextBox axial_{"Text1", "100"};
  TextBox length_{"Text3", "700"};
  TextBox width_{"Text4", "300"};
  TextBox boltDepth_{"Text6", "650"};
  ComboBox concrete_{"Combo1", "C25"};

  Frame boltFrame_{"Frame2", "选用锚栓"};
  ComboBox boltSize_{"Combo2", "M24"};
  ComboBox boltCount_{"Combo3", kInitialBoltCount};
  OptionButton q235_{"Option1", "Q235", true};
  OptionButton q345_{"Option2", "Q345"};

  Frame sketchFrame_{"Frame4", "刚接柱脚形式及尺寸图"};
  PictureBox sketch_{"Picture1"};

  Frame resultFrame_{"frame3", "计算结果"};
  ValueLabel maxPressure_{"Label24"};
  ValueLabel minPressure_{"Label25"};
  ValueLabel compressedLength_{"Label26"};
  ValueLabel armToBolts_{"Label27"};
  ValueLabel armToAxis_{"Label28"};
  ValueLabel boltTension_{"Label23"};
  Label verdict_{"Label31"};

  Label pathCaption_{"Label35", "计算文件路径：", songFont(9.75)};
  PathLabel path_{"Label34"};

  // Links runBoltCheck, which fills it, to saveReport, which asks it for a result that fits the
  // present inputs.
  LastCheck<Inputs, BoltCheck> lastCheck_;
};

}  // namespace kit::anchor
