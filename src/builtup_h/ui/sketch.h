#pragma once

#include "pictures/picture.h"

namespace kit::builtup_h {

// The section with its dimensions, its axes and the junctions 1 and 2.
[[nodiscard]] Picture sectionSketch();

[[nodiscard]] Picture programIcon();

}  // namespace kit::builtup_h
