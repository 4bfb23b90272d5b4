#pragma once

#include "pictures/picture.h"

namespace kit::anchor {

// Plan of the base plate above, elevation with loads and bearing pressure below.
[[nodiscard]] Picture baseSketch(int boltsPerSide);

}  // namespace kit::anchor
