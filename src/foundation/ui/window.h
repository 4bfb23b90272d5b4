/*
 * Declares the footing window, which owns its input boxes, the ground frame and the result frame
 * as members. The texts given here are the values the window opens with, and runCheck takes them
 * through inputs() to the result frame.
 */
#pragma once

#include "foundation/ui/capacity_frame.h"
#include "foundation/ui/result_frame.h"
#include "shell/tool_window.h"

namespace kit::foundation {

class Foundation_Main : public ToolWindow {
 public:
  Foundation_Main();

 private:
  void layOutHead();
  void layOutSizes();
  void layOutLoads();
  void layOutGrades();
  void layOutCommands();

  [[nodiscard]] Inputs inputs() const;
  void runCheck();

  // Each frame is declared before the boxes placed in it and so is destroyed after them; a Qt
  // parent that went first would delete children that are members.
  Frame sizeFrame_{"Frame1", "设计基本参数"};
  TextBox columnLength_{"Text3", "700"};
  TextBox columnWidth_{"Text4", "500"};
  TextBox embedment_{"Text5", "1.2", "一般自室外地面标高算起"};
  TextBox length_{"Text8", "2", "边长应为100的倍数"};
  TextBox width_{"Text9", "2", "边长应为100的倍数"};
  TextBox typedDepth_{"Text15", "", "当不输入时程序将自动计算"};
  TextBox sideRatio_{"Text18", "1.5", "一般为2，最大不应大于3"};

  Frame loadFrame_{"Frame4", "基础内力值"};
  TextBox axial_{"Text10", "100"};
  TextBox moment_{"Text13", "50", "应与图示方向保持一致"};
  TextBox shear_{"Text11", "10", "当与图示方向相反时取负值"};
  TextBox crossMoment_{"Text14", "0", "应与图示方向保持一致"};
  TextBox crossShear_{"Text12", "0", "当与图示方向相反时取负值"};

  CapacityFrame ground_;

  Frame gradeFrame_{"Frame3", "其他选用参数"};
  ComboBox concrete_{"Combo3", "C20"};
  ComboBox bars_{"Combo4", " I 级"};

  ResultFrame results_;
};

}  // namespace kit::foundation
