// The sketches of the 55 load cases, drawn from the loads the beam carries and their statics, so
// that their moment and shear diagrams are true.
#pragma once

#include <string_view>

#include "pictures/picture.h"

namespace kit::singlebeam {

// The sketch of case `code` ("1-1" to "4-12"), about 200 by 200; it also serves as the case's icon.
// A code that is none of the 55 gives a picture that draws nothing.
[[nodiscard]] Picture caseSketch(std::string_view code);

}  // namespace kit::singlebeam
