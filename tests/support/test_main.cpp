// Shared main of every test binary: a QApplication on the offscreen platform
// unless the caller chose another, so window tests need no display.
#include <QApplication>
#include <QFont>
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/ui/fonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tobrek::ui::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
