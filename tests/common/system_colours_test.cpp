// Colours that stay legible: greyed value text against its box.
#include "common/system_colours.h"

#include <gtest/gtest.h>

namespace tobrek {
namespace {

TEST(SystemColoursTest, ContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0) << "either way round";
  EXPECT_DOUBLE_EQ(ContrastRatio({120, 30, 200}, {120, 30, 200}), 1.0);
  EXPECT_NEAR(ContrastRatio({166, 166, 166}, {245, 245, 245}), 2.2, 0.05) << "a faint grey on a light box";
}

TEST(SystemColoursTest, GreyTextFainterThanFourAndAHalfToOneBecomesWindowsGrey) {
  const struct {
    Rgb grey, box, shown;
  } cases[] = {
      {{166, 166, 166}, {245, 245, 245}, {109, 109, 109}},  // 2.2 : 1
      {{160, 160, 160}, {240, 240, 240}, {109, 109, 109}},
      {{100, 100, 100}, {240, 240, 240}, {100, 100, 100}},  // legible as it is
      {{109, 109, 109}, {255, 255, 255}, {109, 109, 109}},
      {{190, 190, 190}, {239, 239, 239}, {108, 108, 108}},  // Windows' grey gives 4.49 : 1 here
      {{0, 0, 128}, {212, 208, 200}, {0, 0, 128}},          // a dark desktop grey stays
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LegibleGreyText(c.grey, c.box), c.shown) << int(c.grey.red);
    EXPECT_GE(ContrastRatio(LegibleGreyText(c.grey, c.box), c.box), 4.5) << int(c.grey.red);
  }
}

}  // namespace
}  // namespace tobrek
