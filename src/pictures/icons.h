// The icons of the launcher and its tools, on a sheet of 32 by 32, legible at half that.
#pragma once

#include "pictures/picture.h"

namespace kit::icons {

[[nodiscard]] Picture suite();
[[nodiscard]] Picture beamForm();
[[nodiscard]] Picture section();
[[nodiscard]] Picture joint();
[[nodiscard]] Picture anchor();
[[nodiscard]] Picture foundation();
[[nodiscard]] Picture singleBeam();
[[nodiscard]] Picture keypad();
[[nodiscard]] Picture stopwatch();

// For an icon that only one tool uses.
[[nodiscard]] Picture icon(std::string name, std::function<void(Sketch&)> draw);

}  // namespace kit::icons
