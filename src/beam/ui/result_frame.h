/*
 * Declares the panel that shows the figures and verdicts of a beam check.
 */
#pragma once

#include "beam/calc/check.h"
#include "platform/controls.h"
#include "platform/labels.h"

namespace kit::beam {

class ResultFrame : public Frame {
 public:
  ResultFrame();

  // Figures and verdicts are set separately, so a caller showing a complete check needs both
  // calls.
  void showValues(const Check& check);
  void showVerdicts(const Check& check);
  void clear();

 private:
  void layOutForces();
  void layOutVerdicts();
  // Places the value and, unless the unit is empty, the unit beside it.
  void placeValue(int top, ValueLabel& value, std::string_view unit);
  void addRow(int top, std::string_view caption, ValueLabel& value, std::string_view unit);

  ValueLabel areaLoad_{"Label13"};
  ValueLabel designAreaLoad_{"Label15"};
  ValueLabel lineLoad_{"Label58"};
  ValueLabel designLineLoad_{"Label17"};
  ValueLabel moment_{"Label19"};
  ValueLabel shear_{"Label21"};
  ValueLabel bendingStress_{"Label23"};
  ValueLabel shearStress_{"Label25"};
  ValueLabel deflection_{"Label27"};
  ValueLabel deflectionRatio_{"Label29"};
  // These three words are coloured together with the figures they judge.
  Label bendingVerdict_{"Label50"};
  Label shearVerdict_{"Label51"};
  Label deflectionVerdict_{"Label52"};
};

}  // namespace kit::beam
