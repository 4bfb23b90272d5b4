// Stand-ins for the sketches, for as long as the build has none of its own.
#include <string>

#include "singlebeam/ui/sketches.h"

namespace kit::singlebeam {

Picture caseSketch(std::string_view code) {
  return {"load case " + std::string(code), {200, 200}, [](Sketch& sketch) {
            sketch.line({20, 100}, {180, 100}, stroke::kHeavy);
          }};
}

Picture sectionSketch(sections::SectionSketch sketch) {
  return {"section " + std::to_string(static_cast<int>(sketch)), {165, 182}, [](Sketch& s) {
            s.rect({40, 20, 85, 142}, ink::kSteel);
          }};
}

}  // namespace kit::singlebeam
