// The game's resources as its .exe carries them (this test is linked with
// them): the explosion, byte for byte what the generator made, and the icon
// of a board cell with a mine at every size the desktop asks for.
#include <gtest/gtest.h>

#include <vector>

#include "resources/explosion_resource.h"
#include "resources/sound_file_readers.h"
#include "support/temporary_folder.h"
#include "win32/built_resource.h"
#include "win32/resources/program_icon.h"

namespace tobrek::testing {
namespace {

constexpr std::uint32_t kBackground = 0xFF00FF;

TEST(GameResources, TheExplosionIsTheGeneratorsWaveImage) {
  const std::vector<std::uint8_t> image = LoadExplosionResource();
  EXPECT_EQ(image, ReadBytesFrom(BuiltResource(L"explosion.wav")));
  ASSERT_EQ(image.size(), 21734u);
  const test::WavSound sound = test::ReadWav(image);
  ASSERT_EQ(sound.error, "");
  EXPECT_EQ(sound.format, 1);  // PCM
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.sampleRate, 22050);
  EXPECT_EQ(sound.bitsPerSample, 8);
  EXPECT_EQ(sound.dataBytes, 21640u);
}

TEST(GameResources, TheIconHoldsBitmapsAndOneLargePng) {
  const std::vector<IconImageFacts> images = ProgramIconImages(GetModuleHandleW(nullptr));
  ASSERT_EQ(images.size(), std::size(kProgramIconSizes));
  for (std::size_t k = 0; k < images.size(); ++k) {
    const int size = kProgramIconSizes[k];
    EXPECT_EQ(images[k].size, size);
    EXPECT_EQ(images[k].png, size == 256) << size << " px";
    if (size == 256) continue;
    EXPECT_EQ(images[k].width, size);
    EXPECT_EQ(images[k].height, 2 * size) << "colour rows and mask rows";
    EXPECT_EQ(images[k].bitsPerPixel, 32);
  }
}

TEST(GameResources, TheIconIsACellWithAMine) {
  for (const int size : kProgramIconSizes) {
    const std::vector<std::uint32_t> icon = DrawnProgramIcon(GetModuleHandleW(nullptr), size, kBackground);
    ExpectRaisedCell(icon, size, kBackground);
    if (icon.empty()) continue;
    const std::uint32_t centre = icon[(size / 2) * size + size / 2];
    for (const int shift : {0, 8, 16}) EXPECT_LT((centre >> shift) & 0xFF, 0x80u) << size << " px: the mine is dark";
  }
}

}  // namespace
}  // namespace tobrek::testing
