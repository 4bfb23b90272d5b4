#pragma once

#include "foundation/calc/inputs.h"
#include "platform/controls.h"
#include "platform/labels.h"

namespace kit::foundation {

// The bearing capacity of the ground, typed directly or corrected from its characteristic value.
class CapacityFrame : public Frame {
 public:
  CapacityFrame();

  [[nodiscard]] Capacity capacity() const;
  // It also weighs the footing and its cover, so it counts even while it is greyed.
  [[nodiscard]] float gammaM() const;

 private:
  void enableChosenWay();

  OptionButton direct_{"Option1", "直接输入"};
  Label fPrompt_{"Label4", "承载力设计值 f(kPa)："};
  TextBox f_{"Text6", "120"};

  OptionButton corrected_{"Option2", "计算确定", true};
  Label formula_{"Label8", "f=fk+ηb*γ*(b-3)+ηd *γm*(d-0.5)"};
  Label fkPrompt_{"Label9", "承载力标准值fk(kPa)："};
  TextBox fk_{"Text7", "70"};
  Label gammaPrompt_{"Label23", "γ："};
  TextBox gamma_{"Text16", "20", "基础底面以下土的重度，地下水位以下取浮重度"};
  Label etaBPrompt_{"Label10", "宽度修正ηb："};
  ComboBox etaB_{"Combo1", "0"};
  Label gammaMPrompt_{"Label24", "γm："};
  TextBox gammaM_{"Text17", "20", "基础底面以上土的加权平均重度，地下水位以下取浮重度"};
  Label etaDPrompt_{"Label11", "深度修正ηd："};
  ComboBox etaD_{"Combo2", "1.0"};
};

}  // namespace kit::foundation
