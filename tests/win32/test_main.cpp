// Main of the Windows build's test programs: plain GoogleTest, nothing to
// set up around it.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
