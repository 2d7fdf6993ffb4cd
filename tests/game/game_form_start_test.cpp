// Opening the game: the settings into the window, the first board, a new
// board after a game, closing.
#include "game_form_fixture.h"
#include "support/case_name.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

// The plain text of a settings record, one line per value.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += (text.empty() ? "" : "\r\n") + std::string(line);
  return text;
}

struct OpenCase {
  const char* what;
  std::optional<std::string> stored;  // Data.ini's plain text; none: no file
  const char* fileName;
  int columns, rows;
  const char* label1;
  const char* label2;  // the countdown; nullptr: hidden
  const char* hint;    // the hint button; nullptr: hidden
  int mineRate, mineCount;
  bool soundOff;
};

class GameOpens : public GameFormTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(GameOpens, WithTheBoardCaptionsButtonAndTimersTheSettingsGive) {
  const OpenCase& c = GetParam();
  if (c.stored) WriteRawSettings(*c.stored, c.fileName);
  Open(std::nullopt);
  const int height = 32 * (c.rows + 2);
  EXPECT_EQ(window->clientWidth, 32 * (c.columns + 2));
  EXPECT_EQ(window->clientHeight, height);
  EXPECT_EQ(window->Title(), "ゲームスタート");
  EXPECT_EQ(label1.caption, c.label1);
  EXPECT_EQ(label1.at, (tobrek::Point{6, 6}));
  EXPECT_EQ(label2.visible, c.label2 != nullptr);
  EXPECT_EQ(timer2.enabled, c.label2 != nullptr);
  if (c.label2) {
    EXPECT_EQ(label2.caption, c.label2);
    EXPECT_EQ(label2.at, (tobrek::Point{210, 6}));
    EXPECT_EQ(timer2.interval, 1000);
  }
  EXPECT_EQ(command1.visible, c.hint != nullptr);
  if (c.hint) {
    EXPECT_EQ(command1.caption, c.hint);
    EXPECT_EQ(command1.geometry, (tobrek::Box{6, height - 30, 88, height})) << "in the bottom margin";
  }
  EXPECT_EQ(probe->MineRate(), c.mineRate);
  EXPECT_EQ(probe->MineCount(), c.mineCount);
  EXPECT_EQ(probe->SoundOff(), c.soundOff);
  EXPECT_EQ(timer1.enabled, !c.soundOff) << "the music loop runs with sound on";
  EXPECT_EQ(timer1.interval, 1000);
  // Every cell covered, drawn once; the margin is not drawn at all.
  EXPECT_EQ(window->Surface().Operations().size(), std::size_t(c.columns) * c.rows + 1) << "a resize, then the cells";
  for (int i = 1; i <= c.rows; ++i)
    for (int j = 1; j <= c.columns; ++j) ASSERT_EQ(Shown(i, j), Picture(Tile::Covered)) << i << "," << j;
}

const char* const kName = "Data.ini";

INSTANTIATE_TEST_SUITE_P(
    Settings, GameOpens,
    testing::Values(
        OpenCase{"no file: the defaults", std::nullopt, kName, 16, 16, "爆弾の出現率 1/5", nullptr, nullptr, 5, 0,
                 false},
        OpenCase{"a rate", Lines({"16", "16", "0", "0", "1/8", "1", "1", "0"}), kName, 16, 16, "爆弾の出現率 1/8",
                 nullptr, nullptr, 8, 0, false},
        OpenCase{"a count", Lines({"16", "16", "0", "0", "40", "1", "1", "0"}), kName, 16, 16, "爆弾の数 40", nullptr,
                 nullptr, 0, 40, false},
        OpenCase{"the caption comes from the member", Lines({"20", "10", "0", "0", "1/05", "1", "0", "1"}), kName, 20,
                 10, "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, true},
        OpenCase{"only the text after the slash counts", Lines({"20", "10", "0", "1", "3/5", "1", "1", "1"}), kName, 20,
                 10, "爆弾の出現率 1/5", "時間 001/001", nullptr, 5, 0, true},
        OpenCase{"line 7 means nothing to the game", Lines({"20", "10", "0", "0", "040", "1", "7", "1"}), kName, 20, 10,
                 "爆弾の数 40", nullptr, nullptr, 0, 40, true},
        OpenCase{"the smallest board the settings offer", Lines({"9", "9", "0", "0", "1/5", "1", "1", "0"}), kName, 9,
                 9, "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, false},
        OpenCase{"one cell", Lines({"1", "1", "0", "0", "1/5", "1", "1", "0"}), kName, 1, 1, "爆弾の出現率 1/5",
                 nullptr, nullptr, 5, 0, false},
        OpenCase{"the largest board", Lines({"117", "63", "0", "0", "1/5", "1", "1", "0"}), kName, 117, 63,
                 "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, false},
        OpenCase{"one peek", Lines({"16", "16", "-1", "0", "1/5", "1", "1", "0"}), kName, 16, 16, "爆弾の出現率 1/5",
                 nullptr, "ヒント", 5, 0, false},
        OpenCase{"three hints", Lines({"30", "16", "3", "0", "1/5", "1", "1", "0"}), kName, 30, 16, "爆弾の出現率 1/5",
                 nullptr, "ヒント 3", 5, 0, false},
        OpenCase{"ten hints", Lines({"16", "16", "10", "0", "1/5", "1", "1", "0"}), kName, 16, 16, "爆弾の出現率 1/5",
                 nullptr, "ヒント 10", 5, 0, false},
        OpenCase{"a minute", Lines({"16", "16", "0", "60", "1/5", "1", "1", "0"}), kName, 16, 16, "爆弾の出現率 1/5",
                 "時間 060/060", nullptr, 5, 0, false},
        OpenCase{"the longest limit offered", Lines({"16", "16", "0", "999", "1/5", "1", "1", "0"}), kName, 16, 16,
                 "爆弾の出現率 1/5", "時間 999/999", nullptr, 5, 0, false},
        OpenCase{"a longer one shows its last three digits", Lines({"16", "16", "0", "1234", "1/5", "1", "1", "0"}),
                 kName, 16, 16, "爆弾の出現率 1/5", "時間 234/234", nullptr, 5, 0, false},
        OpenCase{"seven lines: the defaults", Lines({"20", "10", "0", "0", "1/5", "1", "1"}), kName, 16, 16,
                 "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, false},
        OpenCase{"a width of 0: the defaults", Lines({"0", "10", "0", "0", "1/5", "1", "1", "0"}), kName, 16, 16,
                 "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, false},
        OpenCase{"a width that is no number: the defaults", Lines({"2x", "10", "0", "0", "1/5", "1", "1", "0"}), kName,
                 16, 16, "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, false},
        OpenCase{"a file named in other letter case: the defaults", Lines({"20", "10", "0", "0", "40", "1", "1", "1"}),
                 "data.ini", 16, 16, "爆弾の出現率 1/5", nullptr, nullptr, 5, 0, false}),
    tobrek::testing::CaseName<OpenCase>);

TEST_F(GameFormTest, MuteSendsOnlyTheSetUpAndTheShutdown) {
  SettingsRecord settings;
  settings.mute = 1;
  Open(settings);
  Click(kLeftButton, 1, 1);  // a rate board: win, lose or reveal, all silent
  EXPECT_TRUE(log.empty()) << log.front();
  form->Unload();
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log.front(), "PlaySound none");
}

TEST_F(GameFormTest, ClosingStopsBothTimersAndShutsTheSoundDown) {
  SettingsRecord settings;
  settings.timeLimit = 30;
  Open(settings);
  form->Unload();
  EXPECT_FALSE(timer1.enabled);
  EXPECT_FALSE(timer2.enabled);
  const std::string d[] = {Device(0), Device(1), Device(2), Device(3)};
  EXPECT_EQ(
      log, (std::vector<std::string>{"PlaySound none", "Stop " + d[0], "Close " + d[0], "Stop " + d[1], "Close " + d[1],
                                     "Stop " + d[2], "Close " + d[2], "Stop " + d[3], "Close " + d[3]}));
  form->Unload();
  EXPECT_EQ(log.size(), 9u) << "closing twice closes once";
}

TEST_F(GameFormTest, ANewBoardCoversEverythingAgainAndResetsTheGame) {
  SettingsRecord settings;
  settings.hints = 2;
  settings.timeLimit = 60;
  OpenBoard(4, 4, {{4, 4}}, settings);
  Click(kLeftButton, 1, 1);  // opens all but the mine: a win
  ASSERT_EQ(window->Title(), "ゲームクリア");
  form->Timer2Tick();
  QueueNextBoard({{1, 1}});
  window->Surface().ClearOperations();
  form->MouseUp(kRightButton, 0, 5, 5);  // any release, anywhere, deals anew
  EXPECT_FALSE(probe->GameOver());
  EXPECT_EQ(window->Title(), "ゲームスタート");
  EXPECT_EQ(window->clientWidth, 192);
  EXPECT_EQ(window->clientHeight, 192);
  EXPECT_EQ(probe->HintsLeft(), 2);
  EXPECT_EQ(probe->TimeLeft(), 60);
  EXPECT_EQ(label2.caption, "時間 060/060");
  EXPECT_TRUE(command1.visible);
  EXPECT_TRUE(probe->CurrentBoard().MineGrid(1, 1));
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(Shown(i, j), Picture(Tile::Covered));
  EXPECT_EQ(window->Surface().Operations().size(), 15u) << "only the uncovered cells are drawn again";
}

}  // namespace
}  // namespace game
