// The seven section sketches of the designer, each lettered with the dimensions it is given by.
#pragma once

#include "pictures/picture.h"
#include "sections/pick.h"

namespace kit::singlebeam {

[[nodiscard]] Picture sectionSketch(sections::SectionSketch sketch);

}  // namespace kit::singlebeam
