// The game's seed is the local time of day. Run with TZ=JST-9, which both
// Wine and the C runtime read as nine hours east of UTC, so a seed taken
// from UTC would be caught.
#include <gtest/gtest.h>
#include <windows.h>

#include "game/random_source.h"

namespace game {
namespace {

int LocalSecondsFromWindows() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
}

TEST(SecondsSinceMidnightTest, IsTheLocalTimeOfDay) {
  TIME_ZONE_INFORMATION zone;
  GetTimeZoneInformation(&zone);
  ASSERT_EQ(zone.Bias, -9 * 60) << "run with TZ=JST-9";
  const int before = LocalSecondsFromWindows();
  const int seed = static_cast<int>(SecondsSinceMidnight());
  const int after = LocalSecondsFromWindows();
  ASSERT_LT(seed, 86400);
  if (after < before) GTEST_SKIP() << "midnight passed while measuring";
  EXPECT_GE(seed, before);
  EXPECT_LE(seed, after);
}

}  // namespace
}  // namespace game
