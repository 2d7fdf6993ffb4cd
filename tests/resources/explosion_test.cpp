// The explosion compiled into the game: a complete 8-bit mono WAV image of
// a little under a second that actually makes a noise.
#include <gtest/gtest.h>

#include "resources/explosion_resource.h"
#include "resources/sound_file_readers.h"

namespace tobrek::test {
namespace {

TEST(ExplosionResource, IsAnEightBitMonoWavImageAt22050Hz) {
  const Bytes image = LoadExplosionResource();
  EXPECT_EQ(image.size(), 21734u);
  const WavSound sound = ReadWav(image);
  ASSERT_EQ(sound.error, "");
  EXPECT_EQ(sound.format, 1);
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.sampleRate, 22050);
  EXPECT_EQ(sound.bitsPerSample, 8);
  EXPECT_EQ(sound.dataBytes, 21640u);
  EXPECT_NEAR(sound.Seconds(), 0.98, 0.01);
}

TEST(ExplosionResource, IsLoudAtFirstAndFadesOut) {
  const WavSound sound = ReadWav(LoadExplosionResource());
  ASSERT_EQ(sound.error, "");
  EXPECT_GT(sound.Rms(), 0.05);
  EXPECT_LE(sound.LongestClippedRun(), 2);
  auto rmsOf = [&](std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += sound.samples[i] * sound.samples[i];
    return std::sqrt(sum / double(to - from));
  };
  const std::size_t n = sound.samples.size();
  EXPECT_GT(rmsOf(0, n / 4), 4 * rmsOf(3 * n / 4, n));
  EXPECT_LT(std::abs(sound.samples.back()), 0.02);
}

TEST(ExplosionResource, GivesTheSameImageEachTime) { EXPECT_EQ(LoadExplosionResource(), LoadExplosionResource()); }

}  // namespace
}  // namespace tobrek::test
