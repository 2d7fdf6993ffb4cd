// The hint button in both modes, and the countdown with its time-out.
#include <QAccessible>
#include <QTimer>

#include "game_window_fixture.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

SettingsRecord WithHints(int hints) {
  SettingsRecord settings;
  settings.hints = hints;
  return settings;
}

SettingsRecord WithTimeLimit(int seconds) {
  SettingsRecord settings;
  settings.timeLimit = seconds;
  return settings;
}

TEST_F(GameWindowTest, ThePeekBlendsTheMinesThenRestoresEveryLook) {
  // Mines at (1, 1) flagged, (1, 3) question-marked, (2, 2) covered.
  OpenBoard(3, 2, {{1, 1}, {1, 3}, {2, 2}}, WithHints(-1));
  Click(Qt::RightButton, 1, 1);
  Click(Qt::RightButton, 1, 3);
  Click(Qt::RightButton, 1, 3);
  Click(Qt::LeftButton, 2, 1);  // a number, left alone by the peek
  const QImage before = Screen();

  // Look at the screen halfway through the pause.
  QImage during;
  bool enabledDuring = true;
  QImage labelBefore = probe->Label1().grab().toImage(), labelDuring;
  QTimer::singleShot(100, [&] {
    during = Screen();
    enabledDuring = window->isEnabled();
    labelDuring = probe->Label1().grab().toImage();
  });
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);

  ASSERT_FALSE(during.isNull()) << "events run during the pause";
  EXPECT_FALSE(enabledDuring) << "the window takes no input while peeking";
  EXPECT_EQ(labelDuring, labelBefore) << "the caption keeps its look";
  for (Cell mine : {Cell{1, 1}, Cell{1, 3}, Cell{2, 2}}) {
    const QRgb blended = during.pixel(32 * mine.column + 16, 32 * mine.row + 20);
    const QRgb old = before.pixel(32 * mine.column + 16, 32 * mine.row + 20);
    EXPECT_EQ(qRed(blended), (0 * 128 + qRed(old) * 127) / 255) << "a mine shows at half strength";
  }
  EXPECT_EQ(during.copy(32, 64, 32, 32), before.copy(32, 64, 32, 32)) << "uncovered cells are untouched";

  EXPECT_EQ(Screen(), before) << "flags, question marks and covers come back";
  EXPECT_TRUE(window->isEnabled());
  EXPECT_FALSE(probe->Command1().isVisible());
  EXPECT_EQ(probe->HintsLeft(), -1);
  EXPECT_EQ(probe->GameOver(), 0);
  EXPECT_EQ(State(1, 1), kFlagged);
  EXPECT_EQ(State(1, 3), kQuestioned);
  EXPECT_EQ(State(2, 2), kCovered);
}

// A screen reader hears the board as the window under its title, which
// tells how the game stands, and the hint button by its caption.
TEST_F(GameWindowTest, ScreenReadersHearTheBoardByItsTitleAndTheHintByItsCaption) {
  OpenBoard(4, 1, {{1, 1}}, WithHints(3));
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Window);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("ゲームスタート"));
  QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(&probe->Command1());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(QAccessible::Name), QStringLiteral("ヒント 3"));
  Click(Qt::LeftButton, 1, 1);  // the mine
  EXPECT_EQ(board->text(QAccessible::Name), window->windowTitle());
  EXPECT_NE(window->windowTitle(), QStringLiteral("ゲームスタート"));
}

TEST_F(GameWindowTest, CountHintsUncoverRandomSafeCellsUntilSpent) {
  // * 1 . . : the candidates are (1, 2), (1, 3), (1, 4) in row order.
  OpenBoard(4, 1, {{1, 1}}, WithHints(3));
  Click(Qt::RightButton, 1, 2);  // a flag on a safe cell
  random.Push(0.0);              // picks the first candidate: the flagged cell
  log.clear();
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  EXPECT_EQ(State(1, 2), kFlagged) << "the release ignores a flag, yet the hint is spent";
  EXPECT_EQ(probe->Command1().text(), QStringLiteral("ヒント 2"));
  EXPECT_TRUE(log.empty());

  random.Push(0.99);  // the last candidate, (1, 4): opens the area and wins
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  EXPECT_EQ(State(1, 4), kUncovered);
  EXPECT_EQ(State(1, 2), kUncovered) << "the area reaches the flagged cell";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ゲームクリア"));
  EXPECT_EQ(probe->Command1().text(), QStringLiteral("ヒント 1"));
  EXPECT_FALSE(probe->Command1().isVisible());
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log.front(), "SeekToStart " + d[2]) << "a hint plays the same effect as a hand";
}

TEST_F(GameWindowTest, TheButtonHidesWhenTheLastHintIsUsed) {
  OpenBoard(5, 1, {{1, 1}, {1, 3}, {1, 5}}, WithHints(1));  // * 2 * 2 *
  random.Push(0.0);
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  EXPECT_EQ(State(1, 2), kUncovered);
  EXPECT_TRUE(Shows(1, 2, Tile::Number2));
  EXPECT_EQ(probe->HintsLeft(), 0);
  EXPECT_EQ(probe->Command1().text(), QStringLiteral("ヒント 0"));
  EXPECT_FALSE(probe->Command1().isVisible());
  EXPECT_EQ(probe->GameOver(), 0);
}

TEST_F(GameWindowTest, AHintOnABoardAllOfMinesUncoversNothing) {
  SettingsRecord settings = WithHints(2);
  settings.mineValue = 1;  // rate 1: every cell a mine
  Open(settings);
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  EXPECT_EQ(probe->HintsLeft(), 1);
  EXPECT_EQ(probe->GameOver(), 0) << "a hint never loses";
  EXPECT_TRUE(probe->Command1().isVisible());
}

TEST_F(GameWindowTest, TheCountdownCaptionShowsThreeDigitsOfEachNumber) {
  Open(WithTimeLimit(60));
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 060/060"));
  EXPECT_EQ(probe->Timer2().interval(), 1000);
  for (int tick = 0; tick < 51; ++tick) window->Form().Timer2Tick();
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 009/060"));
  EXPECT_EQ(probe->GameOver(), 0);

  Open(WithTimeLimit(1234));
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 234/234"));
  window->Form().Timer2Tick();
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 233/234"));
  EXPECT_EQ(probe->TimeLeft(), 1233) << "the count runs the full number of seconds";
}

TEST_F(GameWindowTest, TimeRunningOutExplodesEveryUnflaggedMine) {
  // Mines at (1, 1) flagged, (1, 3) question-marked, (2, 3) covered.
  SettingsRecord settings = WithTimeLimit(1);
  settings.hints = 2;
  GameWindow& game = OpenBoard(4, 2, {{1, 1}, {1, 3}, {2, 3}}, settings);
  Click(Qt::RightButton, 1, 1);
  Click(Qt::RightButton, 1, 3);
  Click(Qt::RightButton, 1, 3);
  Click(Qt::RightButton, 2, 1);  // a wrong flag
  Click(Qt::RightButton, 1, 4);
  Click(Qt::RightButton, 1, 4);  // a question mark on a safe cell
  log.clear();
  window->Form().Timer2Tick();
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 000/001"));
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームオーバー"));
  EXPECT_EQ(probe->GameOver(), 1);
  EXPECT_TRUE(Shows(1, 1, Tile::Flag));
  EXPECT_TRUE(Shows(1, 3, Tile::ExplodedMine));
  EXPECT_TRUE(Shows(2, 3, Tile::ExplodedMine));
  EXPECT_TRUE(Shows(2, 1, Tile::WrongFlag));
  EXPECT_TRUE(Shows(1, 4, Tile::QuestionMark));
  EXPECT_TRUE(Shows(2, 2, Tile::Covered));
  EXPECT_EQ(State(1, 3), kQuestioned) << "no state changes";
  EXPECT_FALSE(probe->Timer2().isActive()) << "no further tick";
  EXPECT_FALSE(probe->Timer1().isActive());
  EXPECT_FALSE(probe->Command1().isVisible());
  const auto& d = probe->Sound().MciDevices;
  EXPECT_EQ(log, (std::vector<std::string>{"Stop " + d[0], "PlaySound 100 bytes"}));
}

TEST_F(GameWindowTest, AWinStopsTheClockAndTheCaptionKeepsTheSecondsLeft) {
  OpenBoard(2, 1, {{1, 1}}, WithTimeLimit(30));
  window->Form().Timer2Tick();
  window->Form().Timer2Tick();
  Click(Qt::LeftButton, 1, 2);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ゲームクリア"));
  EXPECT_FALSE(probe->Timer2().isActive());
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 028/030"));
  QueueNextBoard({{1, 1}});
  Release(Qt::LeftButton, QPoint(3, 3));
  EXPECT_EQ(probe->Label2().text(), QStringLiteral("時間 030/030")) << "the next board starts a fresh countdown";
  EXPECT_TRUE(probe->Timer2().isActive());
}

TEST_F(GameWindowTest, ATimeOutDuringThePeekLeavesTheExplodedMinesShown) {
  SettingsRecord settings = WithTimeLimit(1);
  settings.hints = -1;
  OpenBoard(2, 1, {{1, 1}}, settings);
  QTimer::singleShot(50, [&] { window->Form().Timer2Tick(); });
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  EXPECT_EQ(probe->GameOver(), 1);
  EXPECT_TRUE(Shows(1, 1, Tile::ExplodedMine)) << "the peek's restore does not cover the end of the game";
  EXPECT_TRUE(window->isEnabled());
}

}  // namespace
}  // namespace game
