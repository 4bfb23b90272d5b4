// What the section property window may do with the size tables; the program passes it on.
#pragma once

#include "sections/size_table_views.h"

namespace kit::size_tables {

[[nodiscard]] sections::SizeTableViews views();

}  // namespace kit::size_tables
