#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/application.h"

// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT
  return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);

  // No display, and nothing of the user's is read or written.
  const QTemporaryDir home;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(folder, home.path().toLocal8Bit());
  }

  const kit::Application application(argc, argv, "Brakon");
  return RUN_ALL_TESTS();
}
