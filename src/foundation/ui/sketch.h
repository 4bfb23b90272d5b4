#pragma once

#include "pictures/picture.h"

namespace kit::foundation {

// Plan of the base above, section with the loads in their positive directions below.
[[nodiscard]] Picture footingSketch();

}  // namespace kit::foundation
