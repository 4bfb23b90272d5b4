/*
 * Checks that state is kept at the first usable path of a list and read back up to a given length.
 */
#include "platform/state_file.h"

#include <QDir>

#include "support/window_test.h"

namespace kit {
namespace {

using StateFile = WindowTest;

TEST_F(StateFile, LivesAtTheFirstPlaceThatCanHoldIt) {
  QDir().mkpath(qt(path("folder")));
  const Texts places{path("missing/state"), path("folder"), path("state"), path("spare")};
  EXPECT_EQ(loadState(places, 100), "");
  EXPECT_EQ(fileBytes("state"), "");

  saveState(places, "a long first state");
  // Shorter than the first state, so leftover bytes would show as "second first state".
  saveState(places, "second");
  EXPECT_EQ(fileBytes("state"), "second");
  EXPECT_EQ(loadState(places, 3), "sec");
  EXPECT_FALSE(QFile::exists(qt(path("spare"))));
}

}  // namespace
}  // namespace kit
