// Shared main of the Qt front ends' test binaries: a QApplication on the
// offscreen platform with the programs' font substitutions.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/qt/fonts.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  tobrek::testing::SetUpTestEnvironment();
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tobrek::qt::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
