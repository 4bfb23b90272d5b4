#pragma once

#include "platform/events.h"

namespace kit {

// Each shows one calculator. The launcher knows nothing else of them.
struct Tools {
  Handler beam;
  Handler section;
  Handler joint;
  Handler anchor;
  Handler foundation;
  Handler singleBeam;
  Handler twoWayInterpolation;
  Handler oneWayInterpolation;
};

void showLauncher(const Tools& tools);

}  // namespace kit
