// The lettered sketches of the section families: each letters the symbols that its frame shows.
#pragma once

#include "pictures/picture.h"
#include "sections/calc/tables.h"

namespace kit::sections {

[[nodiscard]] Picture symmetricHSketch();
[[nodiscard]] Picture unsymmetricHSketch();
[[nodiscard]] Picture lippedCSketch();
[[nodiscard]] Picture zSketch();
[[nodiscard]] Picture iBeamSketch();
[[nodiscard]] Picture channelSketch();
[[nodiscard]] Picture equalAngleSketch();
// Its principal axes at the row's own angle.
[[nodiscard]] Picture unequalAngleSketch(const UnequalAngleRow& row);
[[nodiscard]] Picture circularTubeSketch();
[[nodiscard]] Picture circularBarSketch();
[[nodiscard]] Picture rectangularTubeSketch();

}  // namespace kit::sections
