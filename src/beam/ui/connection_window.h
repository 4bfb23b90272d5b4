#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace kit::beam {

// The check of the bolted beam end. It may outlive the beam window that opened it.
class beam_Form2 : public Window {
 public:
  beam_Form2();

  // kN, of the latest completed beam check.
  void setShear(float shear) { shear_ = shear; }
  void proposePlateFor(double beamHeight);

 private:
  void layOutInputs();
  void layOutCommands();

  void testCount();
  void runCheck();

  Frame inputFrame_{"", "节点参数："};
  TextBox count_{"Text1", "3"};
  ComboBox boltSize_{"Combo2", "M20"};
  ComboBox slipFactor_{"Combo1", "0.35"};
  TextBox thickness_{"Text2", "10"};
  TextBox width_{"Text3"};
  OptionButton q235_{"Option1", "Q235", true};
  OptionButton q345_{"Option2", "Q345"};

  Button check_{"Command1", "验算(&C)"};

  float shear_ = 0;
};

}  // namespace kit::beam
