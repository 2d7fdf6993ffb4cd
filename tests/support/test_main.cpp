// Shared main of every test binary. It sets the environment the tests
// expect, unless the caller chose otherwise: windows on the offscreen
// platform, no sound device, and where the source and build trees lie.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "common/ui/fonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TOBREK_SOURCE_DIR", TOBREK_SOURCE_DIR_DEFAULT, 0);
  setenv("TOBREK_BINARY_DIR", TOBREK_BINARY_DIR_DEFAULT, 0);
  if (!getenv("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder and complains without one.
    const std::string runtime = "/tmp/tobrek-test-runtime-" + std::to_string(getuid());
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tobrek::ui::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
