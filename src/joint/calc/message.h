#pragma once

#include "checks/message.h"
#include "joint/calc/check.h"

namespace kit::joint {

// Each comparison with its verdict, the plate thickness, and any advice after an empty line.
[[nodiscard]] Message messageOf(const JointCheck& check);

}  // namespace kit::joint
