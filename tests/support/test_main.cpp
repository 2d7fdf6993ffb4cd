// Shared main of the core's test binaries: GoogleTest alone, no toolkit.
#include <gtest/gtest.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
  tobrek::testing::SetUpTestEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
