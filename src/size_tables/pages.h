// The pages of the size tables, drawn from the sizes in tables.h. A page is at least as large as
// the place it is shown in and grows where its rows need more room.
#pragma once

#include <QSize>

#include <array>

#include "pictures/picture.h"

namespace kit::size_tables {

[[nodiscard]] Picture rectangularTubePage(QSize least);
[[nodiscard]] Picture highFrequencyHPage(QSize least);
[[nodiscard]] std::array<Picture, 3> roundTubePages(QSize least);
[[nodiscard]] std::array<Picture, 3> hotRolledPages(QSize least);

}  // namespace kit::size_tables
