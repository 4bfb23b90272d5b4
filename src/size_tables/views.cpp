/*
 * Fills the section window's set of callbacks with functions that each show or hide one table
 * window.
 */
#include "size_tables/views.h"

#include "size_tables/viewers.h"

namespace kit::size_tables {

sections::SizeTableViews views() {
  return {
      .showRectangularTubes = [] { showWindow<Section_Tabel>(); },
      .hideRectangularTubes =
          [] {
            // Only a window that already exists is hidden, so hiding never creates one.
            if (Section_Tabel* viewer = existingWindow<Section_Tabel>()) viewer->hide();
          },
      .showHighFrequencyH = [] { showWindow<Section_Tabel3>(); },
      .showRoundTubes = [] { showWindow<Section_Tabel2>(); },
      .showHotRolledH = [] { showWindow<Section_HotRolledH>(); },
  };
}

}  // namespace kit::size_tables
