// The three short effects the build makes: mono PCM, under a second, audible
// and never clipped.
#include <gtest/gtest.h>

#include "resources/sound_file_readers.h"

namespace tobrek::test {
namespace {

class EffectTest : public testing::TestWithParam<const char*> {};

TEST_P(EffectTest, IsMonoSixteenBitPcm) {
  const Bytes file = ReadWholeFile(MediaFolder() / GetParam());
  ASSERT_FALSE(file.empty()) << "missing " << (MediaFolder() / GetParam()) << "; build the tobrek_media target";
  const WavSound sound = ReadWav(file);
  ASSERT_EQ(sound.error, "");
  EXPECT_EQ(sound.format, 1);
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.bitsPerSample, 16);
  EXPECT_TRUE(sound.sampleRate == 22050 || sound.sampleRate == 44100) << sound.sampleRate;
}

TEST_P(EffectTest, IsShort) {
  const WavSound sound = ReadWav(ReadWholeFile(MediaFolder() / GetParam()));
  ASSERT_EQ(sound.error, "");
  EXPECT_GT(sound.Seconds(), 0.05);
  EXPECT_LE(sound.Seconds(), 1.0);
}

TEST_P(EffectTest, IsAudibleWithoutClipping) {
  const WavSound sound = ReadWav(ReadWholeFile(MediaFolder() / GetParam()));
  ASSERT_EQ(sound.error, "");
  EXPECT_GT(sound.Rms(), 0.03);
  EXPECT_LT(sound.Peak(), 0.99);
  EXPECT_LE(sound.LongestClippedRun(), 2);
}

TEST_P(EffectTest, StartsAndEndsQuietlySoThereIsNoClick) {
  const WavSound sound = ReadWav(ReadWholeFile(MediaFolder() / GetParam()));
  ASSERT_FALSE(sound.samples.empty());
  EXPECT_LT(std::abs(sound.samples.front()), 0.02);
  EXPECT_LT(std::abs(sound.samples.back()), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Media, EffectTest, testing::Values("ir_end.wav", "Ir_begin.wav", "tada.wav"));

}  // namespace
}  // namespace tobrek::test
