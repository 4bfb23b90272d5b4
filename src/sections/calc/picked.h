// The section that the pick hands to the single-span beam designer, as the section window shows it.
#pragma once

#include <string>

#include "sections/calc/tables.h"
#include "sections/calc/tubes.h"
#include "sections/calc/welded_h.h"
#include "sections/pick.h"

namespace kit::sections {

// The texts of the input boxes, as typed.
struct WeldedHBoxes {
  std::string h, b1, b2, tw, t1, t2;
};
struct RectangularTubeBoxes {
  std::string b1, b2, t;
};

// Of an unsymmetric section the smaller modulus, so that the designer's stress is not understated.
[[nodiscard]] PickedSection pickedWeldedH(const WeldedHBoxes& in, bool symmetric,
                                          const WeldedHTexts& results);
// Both webs are the wall; equal sides are those typed alike, character for character.
[[nodiscard]] PickedSection pickedRectangularTube(const RectangularTubeBoxes& in,
                                                  const RectangularTubeTexts& results);
[[nodiscard]] PickedSection pickedIBeam(const IBeamRow& row);
[[nodiscard]] PickedSection pickedChannel(const ChannelRow& row);

}  // namespace kit::sections
