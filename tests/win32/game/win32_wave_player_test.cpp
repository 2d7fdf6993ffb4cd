// The wave player on Windows plays our explosion from memory, lets a new
// request replace it and stops it, all without waiting: checked in a child
// process of the test, which must end normally once the player's own
// thread has had time to read the image.
#include "game/win32/win32_wave_player.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "support/temporary_folder.h"
#include "win32/built_resource.h"

namespace game {
namespace {

std::vector<std::uint8_t> Explosion() {
  return tobrek::testing::ReadBytesFrom(tobrek::testing::BuiltResource(L"explosion.wav"));
}

// Long enough for the player's thread to open the image, far shorter than the sound.
constexpr DWORD kPlayerStartMs = 300;

TEST(Win32WavePlayerDeathTest, PlaysReplacesAndStopsFromMemory) {
  const std::vector<std::uint8_t> explosion = Explosion();
  ASSERT_EQ(explosion.size(), 21734u);
  EXPECT_EXIT(
      {
        Win32WavePlayer player;
        player.Play(explosion);
        Sleep(kPlayerStartMs);
        player.Play(explosion);  // a new request while the first still sounds
        Sleep(kPlayerStartMs);
        player.Stop();
        player.Stop();  // stopping silence is no error
        Sleep(kPlayerStartMs);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Win32WavePlayerDeathTest, AnImageThatFailedToLoadOnlyStops) {
  const std::vector<std::uint8_t> explosion = Explosion();
  EXPECT_EXIT(
      {
        Win32WavePlayer player;
        player.Play(explosion);
        Sleep(kPlayerStartMs);
        player.Play({});
        Sleep(kPlayerStartMs);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace game
