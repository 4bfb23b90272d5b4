#pragma once

#include <string_view>

#include "fastener/calc/mass.h"
#include "platform/controls.h"
#include "platform/labels.h"
#include "platform/window.h"

namespace kit::fastener {

class Form1 : public Window {
 public:
  Form1();

 private:
  void layOut();
  void Form_Init();
  void Standard_Fill();
  void Standard_Select();
  void Mass_Calculate();

  void setUpInputs(InputMode mode);
  [[nodiscard]] Inputs inputs(InputMode mode) const;
  [[nodiscard]] bool demandChoices();
  void showResult(std::string_view line);

  ComboBox type_{"Combo1"};
  Frame frame_{"Frame1", "连接件类型及规格"};
  ComboBox standard_{"Combo2"};
  ComboBox size_{"Combo3"};

  // The upper row asks for the length of a bolt or stud, or for the count of nuts or washers.
  Label upperPrompt_{"Label1", "螺栓长度（毫米）："};
  TextBox upperBox_{"Text1"};
  Label boltCountPrompt_{"Label3", "螺栓个数："};
  TextBox boltCount_{"Text2"};

  Label result_{"Label2"};
  Button calculate_{"Command1", "确 定"};
  Button exit_{"Command2", "退 出"};
};

}  // namespace kit::fastener
