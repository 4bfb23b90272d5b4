#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace kit::joint {

// The clauses of CECS 102:2002 that govern end-plate joints.
class Joint_Standard0 : public Window {
 public:
  Joint_Standard0();
};

}  // namespace kit::joint
