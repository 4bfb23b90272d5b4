#pragma once

#include <QCursor>

#include "pictures/picture.h"

namespace kit::fastener {

// Two yellow rulers that cross, on a light grey square.
[[nodiscard]] Picture programIcon();

// A red arrow with a white outline.
[[nodiscard]] QCursor buttonCursor();

}  // namespace kit::fastener
