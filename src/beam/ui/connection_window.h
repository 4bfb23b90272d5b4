#pragma once

#include <optional>

#include "beam/calc/connection.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace kit::beam {

// The check of the bolted beam end. It may outlive the beam window that opened it.
class beam_Form2 : public Window {
 public:
  beam_Form2();

  void proposePlateFor(double beamHeight);
  // Of the beam window that closes: what its check left, if it was current.
  void keepEnd(std::optional<BeamEnd> end) { keptEnd_ = end; }

 private:
  void layOutInputs();
  void layOutCommands();

  // The beam window's current check while it is open, else what it left.
  [[nodiscard]] std::optional<BeamEnd> beamEnd() const;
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

  std::optional<BeamEnd> keptEnd_;
};

}  // namespace kit::beam
