#pragma once
// What the game's tests share, whichever window they open the game in: a
// program folder for its Data.ini, sound that records what it is asked,
// and boards dealt from scripted draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/settings_codec.h"
#include "common/settings_file.h"
#include "game/game_form.h"
#include "support/fake_media_devices.h"
#include "support/fake_wave_player.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"

namespace game {

// The draws that make count mode lay mines exactly on `mines`: for each
// a column, then a row, as the deal draws them.
inline std::deque<double> DrawsLaying(int width, int height, const std::vector<Cell>& mines) {
  std::deque<double> draws;
  for (const Cell& mine : mines) {
    draws.push_back((mine.column - 0.5) / width);
    draws.push_back((mine.row - 0.5) / height);
  }
  return draws;
}

// A 5 x 4 board with mines at (1, 5) and (4, 1):
//   . . . 1 *
//   . . . 1 1
//   1 1 . . .
//   * 1 . . .
inline const std::vector<Cell> kTwoMines = {{1, 5}, {4, 1}};

class GameTestBed {
 public:
  GameTestBed() {
    // Past the queued draws a fixed value would make count mode search forever.
    random.ContinueSeeded(12345);
    std::filesystem::create_directories(folder_ / "system" / "Media");
  }

  // Puts a Data.ini (or another name) holding this plain text in the
  // game's folder, in the stored form, byte for byte.
  void WriteRawSettings(const std::string& plain, const std::string& name = tobrek::kSettingsFileName) {
    std::filesystem::remove(folder_ / tobrek::kSettingsFileName);
    tobrek::testing::WriteBytesTo(folder_ / name, tobrek::StoredTextToBytes(tobrek::EncodeSettingsText(plain)));
  }

  // What the game is opened with: these settings in Data.ini (none: the
  // folder as it is), the first board dealt from `draws`.
  GameServices Prepare(const std::optional<tobrek::SettingsRecord>& settings, const std::deque<double>& draws) {
    if (settings) {
      EXPECT_EQ(tobrek::WriteSettingsFile(folder_.Path(), *settings), tobrek::SaveError::None);
    }
    for (double draw : draws) random.Push(draw);
    return {.media = media,
            .wavePlayer = wavePlayer,
            .random = random,
            .systemFolder = (folder_ / "system").string(),
            .settingsFolder = folder_.Path(),
            .identity = {.executable = folder_ / "Tobrek"},
            .boomSound = std::vector<std::uint8_t>(100, 0x80)};
  }

  // The settings of a count-mode board with mines exactly where asked.
  static tobrek::SettingsRecord BoardOf(int width, int height, const std::vector<Cell>& mines,
                                        tobrek::SettingsRecord settings) {
    settings.width = width;
    settings.height = height;
    settings.mineIsRate = false;
    settings.mineValue = static_cast<int>(mines.size());
    return settings;
  }

  // Deals the next board of this size with mines exactly here.
  void QueueBoard(int width, int height, const std::vector<Cell>& mines) {
    for (double draw : DrawsLaying(width, height, mines)) random.Push(draw);
  }

  std::vector<std::string> log;
  tobrek::testing::FakeMediaDevices media{log};
  tobrek::testing::FakeWavePlayer wavePlayer{log};
  tobrek::testing::ScriptedRandom random;

 private:
  tobrek::testing::TemporaryFolder folder_{"tobrek-game"};
};

}  // namespace game
