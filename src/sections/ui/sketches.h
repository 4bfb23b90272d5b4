// The lettered sketches of the section families: each letters the symbols that its frame shows.
#pragma once

#include "pictures/picture.h"

namespace kit::sections {

[[nodiscard]] Picture symmetricHSketch();
[[nodiscard]] Picture unsymmetricHSketch();
[[nodiscard]] Picture lippedCSketch();
[[nodiscard]] Picture zSketch();
[[nodiscard]] Picture iBeamSketch();
[[nodiscard]] Picture channelSketch();
[[nodiscard]] Picture equalAngleSketch();
[[nodiscard]] Picture unequalAngleSketch();
[[nodiscard]] Picture circularTubeSketch();
[[nodiscard]] Picture circularBarSketch();
[[nodiscard]] Picture rectangularTubeSketch();

}  // namespace kit::sections
