#include "game/sdl/sdl_wave_player.h"

#include <gtest/gtest.h>

#include "game/sdl/sdl_sound.h"
#include "sound_test_media.h"

namespace {

using namespace sound_test;

class SdlWavePlayerTest : public testing::Test {
 protected:
  std::unique_ptr<game::WavePlayer> Start() {
    output_ = UseDiskAudio(folder_);
    return game::MakeSdlWavePlayer(game::MakeSdlAudioDevice());
  }
  std::vector<std::int16_t> Finish(std::unique_ptr<game::WavePlayer>& player) {
    player.reset();
    return ReadSamples(output_);
  }

  TemporaryFolder folder_;
  fs::path output_;
};

TEST_F(SdlWavePlayerTest, TheExplosionSounds) {
  // Shaped like the game's explosion: mono, 8 bits, 22,050 Hz, about a second.
  auto boom = ToneWave(0.98, 110, 0.5, 8);
  auto player = Start();
  player->Play(boom);
  EXPECT_GT(PeakOnceHeard(output_, 8000), 8000);
}

TEST_F(SdlWavePlayerTest, StopOnlyStops) {
  auto tone = ToneWave(3.0, 440);
  auto player = Start();
  player->Play(tone);
  ASSERT_GT(PeakOnceHeard(output_, 4000), 4000);
  player->Stop();
  player->Stop();
  Wait(0.4);
  auto samples = Finish(player);
  EXPECT_GT(Peak(samples), 4000);
  EXPECT_EQ(TailPeak(samples, 0.2), 0);
}

TEST_F(SdlWavePlayerTest, ANewRequestReplacesTheOldSound) {
  auto loud = ToneWave(3.0, 440, 0.5);
  auto quiet = ToneWave(3.0, 440, 0.05);
  auto player = Start();
  player->Play(loud);
  ASSERT_GT(PeakOnceHeard(output_, 12000), 12000);
  player->Play(quiet);
  Wait(0.4);
  auto samples = Finish(player);
  EXPECT_GT(Peak(samples), 12000);
  int tail = TailPeak(samples, 0.2);
  EXPECT_GT(tail, 800);
  EXPECT_LT(tail, 2500);
}

TEST_F(SdlWavePlayerTest, TheSameImageAgainStartsOver) {
  auto boom = ToneWave(0.3, 440);
  auto player = Start();
  player->Play(boom);
  Wait(0.2);
  player->Play(boom);  // would have ended at 0.3 s without the restart
  Wait(0.2);
  auto samples = Finish(player);
  EXPECT_GT(TailPeak(samples, 0.05), 4000);
}

TEST_F(SdlWavePlayerTest, NoImageAndABrokenImageStaySilent) {
  auto player = Start();
  player->Play({});
  player->Play({'R', 'I', 'F', 'F', 0, 0});
  Wait(0.15);
  EXPECT_EQ(Peak(Finish(player)), 0);
}

}  // namespace
