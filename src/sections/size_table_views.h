// The four size tables that the section property window opens beside itself. They are windows of
// their own, joined to it by the program.
#pragma once

#include "platform/events.h"

namespace kit::sections {

struct SizeTableViews {
  Handler showRectangularTubes;  // Section_Tabel
  Handler hideRectangularTubes;  // hides Section_Tabel if it is open; creates nothing
  Handler showHighFrequencyH;    // Section_Tabel3
  Handler showRoundTubes;        // Section_Tabel2
  Handler showHotRolledH;        // Section_HotRolledH
};

}  // namespace kit::sections
