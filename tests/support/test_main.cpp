// Shared main of every test binary. It sets the environment the tests
// expect, unless the caller chose otherwise: windows on the offscreen
// platform, no sound device, and where the source and build trees lie.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/ui/fonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TOBREK_SOURCE_DIR", TOBREK_SOURCE_DIR_DEFAULT, 0);
  setenv("TOBREK_BINARY_DIR", TOBREK_BINARY_DIR_DEFAULT, 0);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tobrek::ui::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
