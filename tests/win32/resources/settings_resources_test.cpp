// The settings program's icon as its .exe carries it (this test is linked
// with its resources): a board cell with three blue slider knobs, at every
// size the desktop asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "win32/resources/program_icon.h"

namespace tobrek::testing {
namespace {

constexpr std::uint32_t kBackground = 0xFF00FF;

TEST(SettingsResources, TheIconIsACellWithBlueSliders) {
  const std::vector<IconImageFacts> images = ProgramIconImages(GetModuleHandleW(nullptr));
  std::vector<int> sizes;
  for (const IconImageFacts& image : images) sizes.push_back(image.size);
  EXPECT_EQ(sizes, std::vector<int>(std::begin(kProgramIconSizes), std::end(kProgramIconSizes)));

  constexpr std::uint32_t kKnobFace = 0x407CD8, kKnobFaceSwapped = 0xD87C40;
  for (const int size : sizes) {
    const std::vector<std::uint32_t> icon = DrawnProgramIcon(GetModuleHandleW(nullptr), size, kBackground);
    ExpectRaisedCell(icon, size, kBackground);
    EXPECT_GT(std::count(icon.begin(), icon.end(), kKnobFace), 0) << size << " px";
    EXPECT_EQ(std::count(icon.begin(), icon.end(), kKnobFaceSwapped), 0) << size << " px: red and blue swapped";
  }
}

// No explosion here: only the game carries one.
TEST(SettingsResources, CarryNoSound) {
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(TOBREK_EXPLOSION_SOUND), L"CUSTOM"), nullptr);
}

}  // namespace
}  // namespace tobrek::testing
