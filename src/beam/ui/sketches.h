#pragma once

#include "pictures/picture.h"

namespace kit::beam {

// A bay of the floor with the strip that one beam carries, and below it that beam under its load.
[[nodiscard]] Picture floorSketch();

// Two floor beams bolted to a main beam, and their cope enlarged.
[[nodiscard]] Picture connectionSketch();

[[nodiscard]] Picture beamIcon();
[[nodiscard]] Picture connectionIcon();

}  // namespace kit::beam
