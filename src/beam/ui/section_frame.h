#pragma once

#include "beam/calc/section.h"
#include "platform/controls.h"
#include "platform/labels.h"

namespace kit::beam {

// The section and its steel, with the slenderness that follows the typing and the properties that
// a check fills in.
class SectionFrame : public Frame {
 public:
  SectionFrame();

  [[nodiscard]] SectionTexts texts() const;
  void setTexts(const SectionTexts& texts);

  void showProperties(const Properties& properties);
  void clearProperties();

 private:
  void layOutDimensions();
  void layOutSlenderness();
  void layOutProperties();

  void Stat();
  void showhtw(const Section& section);

  TextBox height_{"Text5", "300", "截面高"};
  TextBox width_{"Text6", "150", "截面宽"};
  TextBox web_{"Text7", "6", "腹板厚"};
  TextBox flange_{"Text8", "8", "翼缘厚"};
  OptionButton q235_{"Option1", " Q235", true};
  OptionButton q345_{"Option2", " Q345"};

  ValueLabel flangeRatio_{"Label62", "9"};
  Label flangeVerdict_{"Label64", "满足！"};
  ValueLabel webRatio_{"Label63", "47.3"};
  Label webAdvice_{"Label65", "可不配加劲肋！"};

  ValueLabel inertia_{"Label30"};
  ValueLabel modulus_{"Label31"};
  ValueLabel firstMoment_{"Label32"};
  ValueLabel weight_{"Label33"};
};

}  // namespace kit::beam
