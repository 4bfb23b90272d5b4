#pragma once

#include "foundation/calc/check.h"
#include "platform/controls.h"
#include "platform/labels.h"

namespace kit::foundation {

class ResultFrame : public Frame {
 public:
  ResultFrame();

  // Shows the results that the check reached and empties the others.
  void display(const Check& check);

 private:
  void layOutPressures();
  void layOutPad();

  ValueLabel meanPressure_{"Label25"};
  ValueLabel maxPressure_{"Label27"};
  ValueLabel minPressure_{"Label29"};
  ValueLabel capacity_{"Label13"};
  ValueLabel ex_{"Label31"};
  ValueLabel ey_{"Label33"};
  ValueLabel neededDepth_{"Label39"};
  ValueLabel barsAlongLength_{"Label43"};
  ValueLabel barsAlongWidth_{"Label45"};
};

}  // namespace kit::foundation
