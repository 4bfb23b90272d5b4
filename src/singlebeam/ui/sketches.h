// The drawings of the designer: a sketch of each load case, with its supports, loads, dimension
// lines and its moment and shear diagrams, and a sketch of each kind of section.
#pragma once

#include <string_view>

#include "pictures/picture.h"
#include "sections/pick.h"

namespace kit::singlebeam {

// Of the case of this code ("1-1" to "4-12"); it serves as the case's icon as well.
[[nodiscard]] Picture caseSketch(std::string_view code);

[[nodiscard]] Picture sectionSketch(sections::SectionSketch sketch);

}  // namespace kit::singlebeam
