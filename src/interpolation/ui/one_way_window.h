/*
 * Declares the one-way window: five boxes for the two known points and the wanted argument, and a
 * label for the value that calculate finds.
 */
#pragma once

#include "shell/tool_window.h"

namespace kit::interpolation {

class Insert_Main : public ToolWindow {
 public:
  Insert_Main();

 private:
  void layOutTable();
  void layOutCommands();

  void calculate();
  void clear();

  TextBox x1_{"Text1", "", "输入原数值1"};
  TextBox x_{"Text5", "", "输入值应介于两原值之间"};
  TextBox x2_{"Text3", "", "输入数值2"};
  TextBox y1_{"Text2", "", "输入数值1对应值"};
  ValueLabel y_{"Label3"};
  TextBox y2_{"Text4", "", "输入数值2对应值"};
};

}  // namespace kit::interpolation
