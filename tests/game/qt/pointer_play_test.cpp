// Mouse play: pressing, dragging, marking, uncovering, winning and losing.
#include <QCoreApplication>

#include "game_window_fixture.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

// A 5 x 4 board with mines at (1, 5) and (4, 1):
//   . . . 1 *
//   . . . 1 1
//   1 1 . . .
//   * 1 . . .
const std::vector<Cell> kTwoMines = {{1, 5}, {4, 1}};

TEST_F(GameWindowTest, LeftPressShowsThePressedLookAndMovesCarryIt) {
  OpenBoard(5, 4, kTwoMines);
  Press(Qt::LeftButton, CentreOf(2, 2));
  EXPECT_TRUE(Shows(2, 2, Tile::Empty));
  EXPECT_EQ(State(2, 2), kCovered) << "pressing uncovers nothing";
  EXPECT_EQ(probe->PressedRow(), 2);
  EXPECT_EQ(probe->PressedCol(), 2);

  Move(CentreOf(2, 3), Qt::LeftButton);
  EXPECT_TRUE(Shows(2, 2, Tile::Covered));
  EXPECT_TRUE(Shows(2, 3, Tile::Empty));
  EXPECT_EQ(probe->PressedCol(), 3);

  Move(CentreOf(2, 4), Qt::LeftButton | Qt::RightButton);  // two buttons held: nothing
  EXPECT_TRUE(Shows(2, 3, Tile::Empty));
  EXPECT_TRUE(Shows(2, 4, Tile::Covered));

  Move(QPoint(10, 60), Qt::LeftButton);  // off the board
  EXPECT_TRUE(Shows(2, 3, Tile::Covered));
  EXPECT_EQ(probe->PressedRow(), 0);
  EXPECT_EQ(probe->PressedCol(), 0);
  Release(Qt::LeftButton, QPoint(10, 60));
  EXPECT_EQ(State(2, 3), kCovered);
}

TEST_F(GameWindowTest, DraggingOntoUncoveredOrFlaggedCellsRestoresThePressedOne) {
  OpenBoard(5, 4, kTwoMines);
  Click(Qt::LeftButton, 1, 4);  // a number: uncovers that cell alone
  ASSERT_EQ(State(1, 4), kUncovered);
  Click(Qt::RightButton, 3, 1);  // a flag
  Click(Qt::RightButton, 4, 2);
  Click(Qt::RightButton, 4, 2);  // a question mark

  Press(Qt::LeftButton, CentreOf(4, 2));
  EXPECT_TRUE(Shows(4, 2, Tile::Empty)) << "a question-marked cell can be pressed";
  Move(CentreOf(3, 1), Qt::LeftButton);  // onto a flag
  EXPECT_TRUE(Shows(4, 2, Tile::QuestionMark));
  EXPECT_TRUE(Shows(3, 1, Tile::Flag));
  EXPECT_EQ(probe->PressedRow(), 0);

  Move(CentreOf(4, 2), Qt::LeftButton);
  Move(CentreOf(1, 4), Qt::LeftButton);  // onto an uncovered cell
  EXPECT_TRUE(Shows(4, 2, Tile::QuestionMark));
  EXPECT_EQ(probe->PressedCol(), 0);
  Release(Qt::LeftButton, CentreOf(1, 4));
  EXPECT_EQ(State(4, 2), kQuestioned);
}

TEST_F(GameWindowTest, LeftPressOnAFlagOrAnUncoveredCellKeepsTheRecord) {
  OpenBoard(5, 4, kTwoMines);
  Click(Qt::RightButton, 3, 2);
  Press(Qt::LeftButton, CentreOf(2, 2));
  Press(Qt::LeftButton, CentreOf(3, 2));  // a flag: nothing drawn, the record stays
  EXPECT_TRUE(Shows(3, 2, Tile::Flag));
  EXPECT_TRUE(Shows(2, 2, Tile::Empty));
  EXPECT_EQ(probe->PressedRow(), 2);
  Release(Qt::LeftButton, CentreOf(3, 2));
  EXPECT_EQ(State(3, 2), kFlagged) << "a flag protects its cell";
}

TEST_F(GameWindowTest, RightPressCyclesFlagQuestionMarkAndNothing) {
  OpenBoard(5, 4, kTwoMines);
  const Tile looks[] = {Tile::Flag, Tile::QuestionMark, Tile::Covered, Tile::Flag};
  const int states[] = {kFlagged, kQuestioned, kCovered, kFlagged};
  for (int press = 0; press < 4; ++press) {
    Click(Qt::RightButton, 2, 3);
    EXPECT_EQ(State(2, 3), states[press]);
    EXPECT_TRUE(Shows(2, 3, looks[press]));
  }
  Click(Qt::LeftButton, 1, 4);
  Click(Qt::RightButton, 1, 4);
  EXPECT_EQ(State(1, 4), kUncovered) << "an uncovered cell takes no mark";
  Click(Qt::MiddleButton, 2, 2);
  EXPECT_EQ(State(2, 2), kCovered);
}

TEST_F(GameWindowTest, TheBoardEdgesFollowTheCellGeometry) {
  OpenBoard(5, 4, kTwoMines);
  Click(Qt::RightButton, 0, 0);  // in the margin
  Press(Qt::RightButton, QPoint(32, 32));
  EXPECT_EQ(State(1, 1), kFlagged) << "x = 32 lies on column 1";
  Press(Qt::RightButton, QPoint(32 * 5 + 31, 32 * 4 + 31));
  EXPECT_EQ(State(4, 5), kFlagged) << "the last pixel of the board";
  Press(Qt::RightButton, QPoint(32 * 5 + 32, 50));
  Press(Qt::RightButton, QPoint(50, 32 * 4 + 32));
  int flags = 0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 5; ++j) flags += State(i, j) == kFlagged;
  EXPECT_EQ(flags, 2) << "x = 32 * MassX + 32 and y = 32 * MassY + 32 lie outside";
}

TEST_F(GameWindowTest, AnEmptyCellOpensItsAreaClearingMarksAndPlaysOnce) {
  // . . . 1 * 2      (1, 6) lies behind numbers: the area never reaches it.
  // . . . 1 2 *
  // 1 1 . . 1 1
  // * 1 . . . .
  OpenBoard(6, 4, {{1, 5}, {2, 6}, {4, 1}});
  Click(Qt::RightButton, 2, 2);  // a flag inside the area
  Click(Qt::RightButton, 4, 4);
  Click(Qt::RightButton, 4, 4);  // a question mark inside
  Click(Qt::RightButton, 2, 4);  // a flag at the rim, on a number
  log.clear();
  Click(Qt::LeftButton, 1, 1);
  const int expected[4][6] = {{1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(State(i, j), expected[i - 1][j - 1]) << i << "," << j;
  EXPECT_TRUE(Shows(2, 2, Tile::Empty));
  EXPECT_TRUE(Shows(4, 4, Tile::Empty));
  EXPECT_TRUE(Shows(2, 4, Tile::Number1));
  EXPECT_TRUE(Shows(2, 5, Tile::Number2));
  EXPECT_TRUE(Shows(1, 6, Tile::Covered));
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + d[2], "Play " + d[2]}));
  EXPECT_EQ(probe->GameOver(), 0);
}

TEST_F(GameWindowTest, ANumberUncoversItselfAloneWithTheNumberEffect) {
  OpenBoard(5, 4, kTwoMines);
  Click(Qt::LeftButton, 2, 5);
  EXPECT_TRUE(Shows(2, 5, Tile::Number1));
  EXPECT_EQ(State(2, 4), kCovered);
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + d[1], "Play " + d[1]}));
  log.clear();
  Click(Qt::LeftButton, 2, 5);  // already uncovered: nothing at all
  EXPECT_TRUE(log.empty());
}

TEST_F(GameWindowTest, TheLastSafeCellWinsEvenWithAWrongFlagLeft) {
  SettingsRecord settings;
  settings.hints = 2;
  settings.timeLimit = 60;
  GameWindow& game = OpenBoard(4, 1, {{1, 1}, {1, 3}}, settings);  // * 2 * 1
  Click(Qt::RightButton, 1, 2);                                    // a wrong flag on a safe cell
  log.clear();
  Click(Qt::LeftButton, 1, 4);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームクリア"));
  EXPECT_EQ(probe->GameOver(), 1);
  EXPECT_TRUE(Shows(1, 2, Tile::Flag)) << "the flag stays; no mine is shown";
  EXPECT_TRUE(Shows(1, 1, Tile::Covered));
  EXPECT_FALSE(probe->Command1().isVisible());
  EXPECT_FALSE(probe->Timer1().isActive());
  EXPECT_FALSE(probe->Timer2().isActive());
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + d[1], "Play " + d[1], "Stop " + d[0], "SeekToStart " + d[3],
                                           "Play " + d[3]}))
      << "the effect first, then the music stops and the fanfare starts";
  Press(Qt::LeftButton, CentreOf(1, 1));
  Press(Qt::RightButton, CentreOf(1, 1));
  EXPECT_EQ(State(1, 1), kCovered) << "presses do nothing after the end";
}

TEST_F(GameWindowTest, ALossOnAQuestionMarkShowsEveryMineAndTheWrongFlags) {
  // Mines at (1, 1), (1, 3), (2, 3), (3, 1) of a 4 x 3 board.
  GameWindow& game = OpenBoard(4, 3, {{1, 1}, {1, 3}, {2, 3}, {3, 1}});
  Click(Qt::RightButton, 1, 1);
  Click(Qt::RightButton, 1, 1);  // question-marked mine: the one to be hit
  Click(Qt::RightButton, 1, 3);
  Click(Qt::RightButton, 1, 3);  // another question-marked mine
  Click(Qt::RightButton, 2, 3);  // a flagged mine
  Click(Qt::RightButton, 3, 4);  // a wrong flag
  Click(Qt::RightButton, 2, 1);
  Click(Qt::RightButton, 2, 1);  // a question mark on a safe cell
  log.clear();
  Click(Qt::LeftButton, 1, 1);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームオーバー"));
  EXPECT_EQ(probe->GameOver(), 1);
  EXPECT_TRUE(Shows(1, 1, Tile::ExplodedMine));
  EXPECT_EQ(State(1, 1), kUncovered);
  EXPECT_TRUE(Shows(1, 3, Tile::Mine));
  EXPECT_TRUE(Shows(3, 1, Tile::Mine));
  EXPECT_TRUE(Shows(2, 3, Tile::Flag));
  EXPECT_TRUE(Shows(3, 4, Tile::WrongFlag));
  EXPECT_TRUE(Shows(2, 1, Tile::QuestionMark));
  EXPECT_TRUE(Shows(2, 2, Tile::Covered));
  EXPECT_EQ(State(3, 4), kFlagged) << "showing changes no state";
  EXPECT_FALSE(probe->Timer1().isActive());
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log, (std::vector<std::string>{"Stop " + d[0], "PlaySound 100 bytes"})) << "no effect for the mine";
}

TEST_F(GameWindowTest, AReleaseAfterTheEndDealsAPlayableBoard) {
  GameWindow& game = OpenBoard(3, 1, {{1, 1}});
  Click(Qt::LeftButton, 1, 1);
  ASSERT_EQ(probe->GameOver(), 1);
  QueueNextBoard({{1, 3}});
  log.clear();
  Release(Qt::MiddleButton, QPoint(2, 2));
  EXPECT_EQ(probe->GameOver(), 0);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート"));
  EXPECT_TRUE(Shows(1, 1, Tile::Covered));
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + d[0], "Play " + d[0]}));
  EXPECT_TRUE(probe->Timer1().isActive());
  Click(Qt::LeftButton, 1, 1);
  EXPECT_EQ(State(1, 1), kUncovered) << "the new board plays at once";
}

TEST_F(GameWindowTest, SideButtonsNeitherPlayNorDealTheNextBoard) {
  GameWindow& game = OpenBoard(3, 1, {{1, 1}});
  Click(Qt::LeftButton, 1, 1);
  ASSERT_EQ(game.windowTitle(), QStringLiteral("ゲームオーバー"));
  for (Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3}) Click(side, 1, 2);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームオーバー")) << "the final board stays";
  EXPECT_TRUE(Shows(1, 1, Tile::ExplodedMine));
}

TEST_F(GameWindowTest, ABoardDealtDuringTheLossKeepsItsMusic) {
  GameWindow& game = OpenBoard(3, 1, {{1, 1}});
  // A release that is already queued when the mine goes off runs inside
  // the loss and deals the next board.
  QueueNextBoard({{1, 3}});
  QCoreApplication::postEvent(
      &game, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), game.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier));
  log.clear();
  Click(Qt::LeftButton, 1, 1);
  EXPECT_EQ(probe->GameOver(), 0);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート"));
  EXPECT_TRUE(probe->Timer1().isActive()) << "the new game's music loop keeps running";
  for (const std::string& entry : log) EXPECT_NE(entry, "PlaySound 100 bytes") << "no explosion over the new board";
  EXPECT_TRUE(Shows(1, 1, Tile::Covered));
}

TEST_F(GameWindowTest, TheWholeLargestBoardOpensFromOneRelease) {
  SettingsRecord settings;
  settings.width = 117;
  settings.height = 63;
  settings.mineIsRate = false;
  settings.mineValue = 0;
  GameWindow& game = Open(settings);
  Click(Qt::LeftButton, 30, 60);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームクリア"));
  EXPECT_TRUE(Shows(1, 1, Tile::Empty));
  EXPECT_TRUE(Shows(63, 117, Tile::Empty));
}

}  // namespace
}  // namespace game
