#include "size_tables/tables.h"

#include <gtest/gtest.h>
TEST(X, Y) {}
