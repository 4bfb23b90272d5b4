#pragma once

#include "beam/calc/connection.h"
#include "beam/calc/record.h"
#include "beam/ui/result_frame.h"
#include "beam/ui/section_frame.h"
#include "checks/last_check.h"
#include "shell/furniture.h"
#include "shell/tool_window.h"

namespace kit::beam {

class beam_Form1 : public ToolWindow {
 public:
  beam_Form1();

  // What the end connection may be checked against: the beam of a completed check of the inputs
  // on show; nothing before a check, after a refused one, or once an input has changed.
  [[nodiscard]] std::optional<BeamEnd> checkedEnd() const;

 protected:
  // The connection window may outlive this one: it keeps the beam as it stood when it closed.
  void closeEvent(QCloseEvent* event) override;

 private:
  void layOutHead();
  void layOutGeometry();
  void layOutLoads();
  void layOutSketch();
  void layOutCommands();

  [[nodiscard]] Record record() const;

  void runCheck();
  void showConnection();
  void saveReport();
  void openRecord();

  TextBox name_{"Text9", "工程一之LL1"};

  Frame geometryFrame_{"", "几何参数"};
  TextBox span_{"Text1", "6", "简支梁长"};
  TextBox spacing_{"Text2", "3", "简支梁间距"};

  Frame loadFrame_{"", "荷载参数及挠度控制"};
  TextBox deadLoad_{"Text3", "3"};
  TextBox liveLoad_{"Text4", "2"};
  ComboBox deadFactor_{"Combo1", "1.2"};
  ComboBox liveFactor_{"Combo2", "1.4"};
  ComboBox deflectionLimit_{"Combo3", "1/250"};

  SectionFrame section_;
  ResultFrame results_;

  Label pathCaption_{"Label55", "路径:"};
  PathLabel path_{"Label54"};

  LastCheck<Inputs, Check> lastCheck_;
};

}  // namespace kit::beam
