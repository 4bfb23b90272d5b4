#pragma once

#include "pictures/picture.h"

namespace kit::interpolation {

// The table behind the two-way window's boxes. Each cell is named at its left, beside its box.
[[nodiscard]] Picture tableGrid();

}  // namespace kit::interpolation
