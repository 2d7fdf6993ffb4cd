// The Windows folder as the game finds its media: the system's own folder,
// and the sound paths below it joined with backslashes.
#include "game/win32/windows_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/win32/wide_text.h"
#include "game/sound/game_sound.h"
#include "support/fake_media_control.h"
#include "support/fake_wave_player.h"
#include "support/scripted_random.h"
#include "win32/windows_temporary_folder.h"

namespace game {
namespace {

TEST(WindowsFolder, IsTheSystemsWindowsFolder) {
  const std::string folder = WindowsFolder();
  std::wstring root(MAX_PATH, L'\0');
  root.resize(GetEnvironmentVariableW(L"SystemRoot", root.data(), MAX_PATH));
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(CompareStringOrdinal(tobrek::win32::WideFromUtf8(folder).c_str(), -1, root.c_str(), -1, TRUE), CSTR_EQUAL)
      << folder;
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(root) / L"system32"));
}

TEST(WindowsFolder, GameSoundJoinsItsMediaPathsWithBackslashes) {
  const tobrek::testing::WindowsTemporaryFolder system(L"tobrek-windows");
  std::filesystem::create_directory(system / L"Media");
  std::ofstream(system / L"Media" / L"town.mid") << "x";
  const std::string root = tobrek::win32::Utf8FromWide(system.Path().native());

  tobrek::testing::FakeMediaControl media;
  tobrek::testing::FakeWavePlayer wavePlayer;
  GameSound sound(media, wavePlayer);
  sound.SetUpFirstHalf(root);
  const std::string mediaFolder = root + "\\Media";
  EXPECT_EQ(sound.MediaFolder, mediaFolder);
  EXPECT_EQ(sound.MusicCandidates, std::vector<std::string>{mediaFolder + "\\town.mid"});

  tobrek::testing::ScriptedRandom random({0.5});
  sound.SetUpSecondHalf(random, {});
  EXPECT_EQ(sound.MciDevices[0], mediaFolder + "\\town.mid");
  EXPECT_EQ(sound.MciDevices[1], mediaFolder + "\\ir_end.wav");
  EXPECT_EQ(sound.MciDevices[2], mediaFolder + "\\Ir_begin.wav");
  EXPECT_EQ(sound.MciDevices[3], mediaFolder + "\\tada.wav");
}

}  // namespace
}  // namespace game
