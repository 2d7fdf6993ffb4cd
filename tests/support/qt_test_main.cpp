// Shared main of the Qt front ends' test binaries: a QApplication on the
// offscreen platform with the programs' screen scale and font
// substitutions.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/qt/fonts.h"
#include "common/qt/program_setup.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  tobrek::testing::SetUpTestEnvironment();
  testing::InitGoogleTest(&argc, argv);
  // A screen's scale as the programs take it.
  tobrek::qt::SetUpBeforeApplication();
  QApplication app(argc, argv);
  tobrek::qt::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
