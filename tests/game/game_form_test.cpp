// The game's Form1 against a window that records what it is asked: which
// tiles reach which cells, how often the window is refreshed, and what
// runs while a loss lets pending events through.
#include "game/game_form.h"

#include <gtest/gtest.h>

#include "common/settings_file.h"
#include "support/fake_media_control.h"
#include "support/fake_wave_player.h"
#include "support/game_form_probe.h"
#include "support/recording_window.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using tobrek::testing::FakeLabel;
using tobrek::testing::FakePushButton;
using tobrek::testing::FakeTimer;

class GameFormTest : public testing::Test {
 protected:
  Form1& Open(tobrek::SettingsRecord settings) {
    EXPECT_EQ(tobrek::WriteSettingsFile(folder.Path(), settings), tobrek::SaveError::None);
    random.ContinueSeeded(7);
    form = std::make_unique<Form1>(GameWindowParts{.window = window,
                                                   .label1 = label1,
                                                   .label2 = label2,
                                                   .command1 = command1,
                                                   .timer1 = timer1,
                                                   .timer2 = timer2},
                                   GameServices{.media = media,
                                                .wavePlayer = wavePlayer,
                                                .random = random,
                                                .systemFolder = folder.Path().string(),
                                                .settingsFolder = folder.Path(),
                                                .identity = {},
                                                .boomSound = {1, 2, 3}});
    form->Load();
    window.Surface().ClearOperations();
    window.refreshes = 0;
    return *form;
  }

  static tobrek::SettingsRecord Board(int width, int height, int mineRate) {
    tobrek::SettingsRecord settings;
    settings.width = width;
    settings.height = height;
    settings.mineIsRate = mineRate > 0;
    settings.mineValue = mineRate;
    settings.mute = 1;
    return settings;
  }

  static float Centre(int cell) { return 32.0f * cell + 16; }

  tobrek::testing::TemporaryFolder folder{"tobrek-game-form"};
  tobrek::testing::RecordingWindow window{64, 64, tobrek::kBlack};
  FakeLabel label1, label2;
  FakePushButton command1;
  FakeTimer timer1, timer2;
  std::vector<std::string> log;
  tobrek::testing::FakeMediaControl media{log};
  tobrek::testing::FakeWavePlayer wavePlayer{log};
  tobrek::testing::ScriptedRandom random;
  std::unique_ptr<Form1> form;
};

TEST_F(GameFormTest, ARightPressOnTheLargestBoardDrawsOneTileAndRefreshesOnce) {
  Form1& game = Open(Board(117, 63, 0));
  game.MouseDown(kRightButton, 0, Centre(100), Centre(50));
  EXPECT_EQ(window.Surface().Operations(), std::vector<std::string>{"copy 96,32 to 3200,1600"}) << "the flag tile";
  EXPECT_EQ(window.refreshes, 1);
}

TEST_F(GameFormTest, ButtonsOtherThanLeftRightAndMiddleAreIgnoredEvenAfterTheEnd) {
  Form1& game = Open(Board(3, 1, 1));  // every cell a mine
  game.MouseUp(kLeftButton, 0, Centre(1), Centre(1));
  ASSERT_EQ(window.Title(), "ゲームオーバー");
  const std::size_t titles = window.titles.size();
  window.Surface().ClearOperations();
  // Side buttons arrive as 8 and 16 on some platforms, as no code at all on others.
  for (std::int16_t button : {0, 8, 16, 3}) {
    game.MouseDown(button, 0, Centre(2), Centre(1));
    game.MouseMove(button, 0, Centre(2), Centre(1));
    game.MouseUp(button, 0, Centre(2), Centre(1));
  }
  EXPECT_EQ(window.titles.size(), titles) << "no new board was dealt: " << window.Title();
  EXPECT_TRUE(window.Surface().Operations().empty()) << "the final board stays as it is";
  game.MouseUp(kMiddleButton, 0, 2, 2);
  EXPECT_EQ(window.Title(), "ゲームスタート") << "a real button still deals the next board";
}

TEST_F(GameFormTest, AClickFloodDuringALossNeverNestsOneLossInAnother) {
  Form1& game = Open(Board(3, 1, 1));  // every board all mines
  // Queued while the first mine goes off: a release after the end (a new
  // board), then a release on a mine (another loss), a thousand times.
  for (int click = 0; click < 1000; ++click) {
    window.Queue([&] { game.MouseUp(kLeftButton, 0, Centre(2), Centre(1)); });
    window.Queue([&] { game.MouseUp(kLeftButton, 0, Centre(2), Centre(1)); });
  }
  game.MouseUp(kLeftButton, 0, Centre(1), Centre(1));
  EXPECT_EQ(window.Pending(), 0u) << "every queued click ran";
  EXPECT_EQ(window.deepest, 1) << "a loss inside the event processing of another processes no events itself";
  EXPECT_EQ(window.Title(), "ゲームオーバー");
  EXPECT_EQ(Form1Probe(game).CurrentBoard().CellState(1, 2), kUncovered) << "the last loss is on the board";
}

TEST_F(GameFormTest, ALossDrawsTheMinesAndTheWrongFlagsOnly) {
  // * . * : the left mine is hit; a wrong flag can only sit in the middle.
  tobrek::SettingsRecord settings = Board(3, 1, 0);
  settings.mineValue = 2;
  random.Push(0.0);  // column 1
  random.Push(0.0);  // row 1
  random.Push(0.9);  // column 3
  random.Push(0.0);
  Form1& game = Open(settings);
  game.MouseDown(kRightButton, 0, Centre(2), Centre(1));
  window.Surface().ClearOperations();
  game.MouseUp(kLeftButton, 0, Centre(1), Centre(1));
  EXPECT_EQ(window.Surface().Operations(),
            (std::vector<std::string>{"copy 0,32 to 32,32", "copy 64,32 to 64,32", "copy 32,32 to 96,32"}))
      << "exploded, wrong flag, plain mine";
}

}  // namespace
}  // namespace game
