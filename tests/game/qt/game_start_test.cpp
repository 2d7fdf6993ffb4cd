// Opening the game: settings into the window, the first board, closing.
#include <QCloseEvent>

#include "game_window_fixture.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

TEST_F(GameWindowTest, DefaultsOpenASixteenBySixteenBoardAllCovered) {
  GameWindow& game = Open(std::nullopt);
  EXPECT_EQ(game.size(), QSize(576, 576));
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート"));
  EXPECT_EQ(probe->Label1().text(), QStringLiteral("爆弾の出現率 1/5"));
  EXPECT_EQ(probe->Label1().pos(), QPoint(6, 6));
  EXPECT_TRUE(probe->Label1().isVisible());
  // On screen the label is an opaque box in the system colours over the margin.
  const QImage shown = game.grab().toImage();
  const QRect label = probe->Label1().geometry();
  EXPECT_GT(label.width(), 100);
  EXPECT_EQ(shown.pixel(label.left() + 1, label.top() + 1), QApplication::palette().color(QPalette::Window).rgb());
  EXPECT_FALSE(probe->Label2().isVisible());
  EXPECT_FALSE(probe->Command1().isVisible());
  EXPECT_EQ(probe->MineRate(), 5);
  EXPECT_EQ(probe->SoundOff(), 0);
  EXPECT_TRUE(probe->Timer1().isActive()) << "the music loop runs with sound on";
  EXPECT_FALSE(probe->Timer2().isActive());
  for (int i = 1; i <= 16; ++i)
    for (int j = 1; j <= 16; ++j) ASSERT_TRUE(Shows(i, j, Tile::Covered)) << i << "," << j;
  const QImage screen = Screen();
  for (QPoint margin : {QPoint(3, 300), QPoint(300, 20), QPoint(560, 100), QPoint(100, 570), QPoint(575, 575)})
    EXPECT_EQ(screen.pixel(margin), qRgb(0, 0, 0)) << margin.x() << "," << margin.y();
}

TEST_F(GameWindowTest, TheClientAreaFitsTheBoardWithItsMargin) {
  for (auto [width, height] : {std::pair{9, 9}, {30, 16}, {1, 1}, {117, 63}}) {
    SettingsRecord settings;
    settings.width = width;
    settings.height = height;
    GameWindow& game = Open(settings);
    EXPECT_EQ(game.size(), QSize(32 * (width + 2), 32 * (height + 2)));
    EXPECT_TRUE(Shows(height, width, Tile::Covered));
  }
}

struct MineLineCase {
  bool rate;
  int value;
  const char* caption;
};

class GameMineLine : public GameWindowTest, public testing::WithParamInterface<MineLineCase> {};

TEST_P(GameMineLine, CaptionComesFromTheMember) {
  SettingsRecord settings;
  settings.mineIsRate = GetParam().rate;
  settings.mineValue = GetParam().value;
  Open(settings);
  EXPECT_EQ(probe->Label1().text(), QString::fromUtf8(GetParam().caption));
  EXPECT_EQ(probe->MineRate(), GetParam().rate ? GetParam().value : 0);
  EXPECT_EQ(probe->MineCount(), GetParam().rate ? 0 : GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Lines, GameMineLine,
                         testing::Values(MineLineCase{true, 8, "爆弾の出現率 1/8"},
                                         MineLineCase{false, 40, "爆弾の数 40"},
                                         MineLineCase{true, 2, "爆弾の出現率 1/2"}));

TEST_F(GameWindowTest, ReadsHandWrittenLinesAndIgnoresLineSeven) {
  struct Case {
    const char* plain;
    const char* caption;
    int timeLimit;
  };
  for (const Case& c : {Case{"20\r\n10\r\n0\r\n0\r\n1/05\r\n1\r\n0\r\n1", "爆弾の出現率 1/5", 0},
                        Case{"20\r\n10\r\n0\r\n1\r\n3/5\r\n1\r\n1\r\n1", "爆弾の出現率 1/5", 1},
                        Case{"20\r\n10\r\n0\r\n0\r\n040\r\n1\r\n7\r\n1", "爆弾の数 40", 0}}) {
    WriteRawSettings(c.plain);
    GameWindow& game = Open(std::nullopt);
    EXPECT_EQ(probe->Label1().text(), QString::fromUtf8(c.caption)) << c.plain;
    EXPECT_EQ(game.size(), QSize(32 * 22, 32 * 12));
    EXPECT_EQ(probe->SoundOff(), 1);
    EXPECT_EQ(probe->Label2().isVisible(), c.timeLimit > 0);
    if (c.timeLimit > 0) {
      EXPECT_EQ(probe->Label2().pos(), QPoint(210, 6));
      EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 001/001"));
      EXPECT_TRUE(probe->Timer2().isActive());
    } else {
      EXPECT_FALSE(probe->Timer2().isActive());
    }
  }
}

TEST_F(GameWindowTest, ADamagedOrMiscasedFileMeansTheDefaults) {
  for (const char* plain : {"20\r\n10\r\n0\r\n0\r\n1/5\r\n1\r\n1", "0\r\n10\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0",
                            "2x\r\n10\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0"}) {
    WriteRawSettings(plain);
    GameWindow& game = Open(std::nullopt);
    EXPECT_EQ(game.size(), QSize(576, 576)) << plain;
    EXPECT_EQ(probe->Label1().text(), QStringLiteral("爆弾の出現率 1/5"));
  }
  WriteRawSettings("20\r\n10\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0", "data.ini");
  EXPECT_EQ(Open(std::nullopt).size(), QSize(576, 576));
}

TEST_F(GameWindowTest, TheHintButtonSitsInTheBottomMargin) {
  for (auto [hints, caption] : {std::pair{-1, "ヒント"}, {3, "ヒント 3"}, {10, "ヒント 10"}}) {
    SettingsRecord settings;
    settings.hints = hints;
    Open(settings);
    EXPECT_TRUE(probe->Command1().isVisible());
    EXPECT_EQ(probe->Command1().text(), QString::fromUtf8(caption));
    EXPECT_EQ(probe->Command1().geometry(), QRect(6, 546, 82, 30));
    EXPECT_EQ(probe->HintsLeft(), hints);
  }
}

TEST_F(GameWindowTest, MuteSendsOnlyTheSetUpAndTheShutdown) {
  SettingsRecord settings;
  settings.mute = 1;
  GameWindow& game = Open(settings);
  EXPECT_FALSE(probe->Timer1().isActive());
  Click(Qt::LeftButton, 1, 1);  // a rate board: win, lose or reveal, all silent
  EXPECT_TRUE(log.empty()) << log.front();
  game.close();
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log.front(), "PlaySound none");
}

TEST_F(GameWindowTest, ClosingStopsBothTimersAndShutsTheSoundDown) {
  SettingsRecord settings;
  settings.timeLimit = 30;
  GameWindow& game = Open(settings);
  game.close();
  EXPECT_FALSE(probe->Timer1().isActive());
  EXPECT_FALSE(probe->Timer2().isActive());
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(
      log, (std::vector<std::string>{"PlaySound none", "Stop " + d[0], "Close " + d[0], "Stop " + d[1], "Close " + d[1],
                                     "Stop " + d[2], "Close " + d[2], "Stop " + d[3], "Close " + d[3]}));
}

TEST_F(GameWindowTest, ANewBoardCoversEverythingAgainAndKeepsTheWindow) {
  SettingsRecord settings;
  settings.hints = 2;
  settings.timeLimit = 60;
  GameWindow& game = OpenBoard(4, 4, {{4, 4}}, settings);
  game.move(40, 50);
  const QPoint where = game.pos();
  Click(Qt::LeftButton, 1, 1);  // opens all but the mine: a win
  ASSERT_EQ(game.windowTitle(), QStringLiteral("ゲームクリア"));
  QueueNextBoard({{1, 1}});
  Release(Qt::RightButton, QPoint(5, 5));  // any release, anywhere, deals anew
  EXPECT_EQ(probe->GameOver(), 0);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート"));
  EXPECT_EQ(game.pos(), where);
  EXPECT_EQ(game.size(), QSize(192, 192));
  EXPECT_EQ(probe->HintsLeft(), 2);
  EXPECT_EQ(probe->TimeLeft(), 60);
  EXPECT_TRUE(probe->Command1().isVisible());
  EXPECT_EQ(probe->CurrentBoard().MineGrid(1, 1), 1);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(Shows(i, j, Tile::Covered));
}

}  // namespace
}  // namespace game
