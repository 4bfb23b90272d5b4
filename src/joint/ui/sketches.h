#pragma once

#include "pictures/picture.h"

namespace kit::joint::Joint_Bolt {

// The end plate with 2 to 10 rows of bolts, each span labelled where the check takes it.
[[nodiscard]] Picture boltLayout(int rows);

// The four ways in which a region of an end plate is supported.
[[nodiscard]] Picture supportConditions();

}  // namespace kit::joint::Joint_Bolt
