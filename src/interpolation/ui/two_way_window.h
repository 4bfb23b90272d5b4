/*
 * A window for interpolating in two directions at once: ten text boxes take the bounding values of
 * A and B, the inserted Ai and Bj and the four corner values, and five labels take the results.
 * State passes as one TwoWayState in both directions, through shownState and showState, while
 * results have their own way in through showResults.
 */
#pragma once

#include "interpolation/calc/state.h"
#include "shell/tool_window.h"

namespace kit::interpolation {

// Opens with what it showed when it was last left by its exit button.
class Evaluation_Main : public ToolWindow {
 public:
  Evaluation_Main();

 private:
  void layOutSheet();
  void layOutCells();
  void layOutCommands();

  [[nodiscard]] TwoWayState shownState() const;
  void showState(const TwoWayState& state);
  void showResults(const TwoWayResults& results);

  void calculate();
  void refuse(TwoWayRefusal refusal);
  void saveAndClose();

  TextBox A1_{"Text1", "", "输入原值A1"};
  TextBox A2_{"Text2", "", "输入原值A2"};
  TextBox Ai_{"Text9", "", "输入插入的原值Ai"};
  TextBox B1_{"Text3", "", "输入原值B1"};
  TextBox B2_{"Text6", "", "输入原值B2"};
  TextBox Bj_{"Text10", "", "输入插入的原值Bj"};
  // The first index belongs to B and the second to A: X12 is the value at B1 and A2.
  TextBox X11_{"Text4", "", "A1与B1的对应值"};
  TextBox X12_{"Text5", "", "A2与B1的对应值"};
  TextBox X21_{"Text7", "", "A1与B2的对应值"};
  TextBox X22_{"Text8", "", "A2与B2的对应值"};

  ValueLabel X1i_{"Label1"};
  ValueLabel Xj1_{"Label2"};
  ValueLabel Xji_{"Label5"};
  ValueLabel Xj2_{"Label4"};
  ValueLabel X2i_{"Label3"};
};

}  // namespace kit::interpolation
