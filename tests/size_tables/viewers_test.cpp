#include "size_tables/viewers.h"

#include "size_tables/views.h"
#include "support/window_test.h"

namespace kit::size_tables {
namespace {

class SizeTables : public WindowTest {};

TEST_F(SizeTables, EveryPageIsTidy) {
  open<Section_Tabel>();
  expectTidy("rectangular_tubes");
  open<Section_Tabel3>();
  expectTidy("high_frequency_h");
  open<Section_Tabel2>();
  expectTidy("round_tubes_1");
  click("Command1");
  expectTidy("round_tubes_2");
  click("Command1");
  expectTidy("round_tubes_3");
  open<Section_HotRolledH>();
  expectTidy("hot_rolled_1");
  click("Command1");
  expectTidy("hot_rolled_2");
  click("Command1");
  expectTidy("hot_rolled_3");
}

}  // namespace
}  // namespace kit::size_tables
