// What only the game's Qt window shows: its mouse buttons as the game's
// codes, where its controls stand, their colours, the pixels of the board
// and the Qt events that run while the game lets them.
#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "game_window_fixture.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

TEST_F(GameWindowTest, OpensSizedToTheBoardWithOpaqueCaptionsOverTheBlackMargin) {
  SettingsRecord settings;
  settings.hints = 3;
  settings.timeLimit = 60;
  GameWindow& game = Open(settings);
  EXPECT_EQ(game.size(), QSize(576, 576));
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート"));
  EXPECT_EQ(probe->Label1().pos(), QPoint(6, 6));
  EXPECT_EQ(probe->Label2().pos(), QPoint(210, 6));
  EXPECT_TRUE(probe->Label2().isVisible());
  EXPECT_EQ(probe->Command1().geometry(), QRect(6, 546, 82, 30));
  EXPECT_TRUE(probe->Command1().isVisible());
  EXPECT_EQ(probe->Timer2().interval(), 1000);
  EXPECT_TRUE(probe->Timer1().isActive());
  EXPECT_TRUE(probe->Timer2().isActive());
  // On screen each label is an opaque box in the system colours over the margin.
  const QImage shown = game.grab().toImage();
  for (QLabel* label : {&probe->Label1(), &probe->Label2()}) {
    const QRect box = label->geometry();
    EXPECT_GT(box.width(), 100);
    EXPECT_EQ(shown.pixel(box.left() + 1, box.top() + 1), QApplication::palette().color(QPalette::Window).rgb());
  }
  for (int i = 1; i <= 16; ++i)
    for (int j = 1; j <= 16; ++j) ASSERT_TRUE(Shows(i, j, Tile::Covered)) << i << "," << j;
  const QImage screen = Screen();
  for (QPoint margin : {QPoint(3, 300), QPoint(300, 20), QPoint(560, 100), QPoint(100, 570), QPoint(575, 575)})
    EXPECT_EQ(screen.pixel(margin), qRgb(0, 0, 0)) << margin.x() << "," << margin.y();
}

TEST_F(GameWindowTest, TheWindowFitsEveryBoardAndKeepsItsPlaceForTheNext) {
  for (auto [width, height] : {std::pair{9, 9}, {1, 1}, {117, 63}}) {
    SettingsRecord settings;
    settings.width = width;
    settings.height = height;
    GameWindow& game = Open(settings);
    EXPECT_EQ(game.size(), QSize(32 * (width + 2), 32 * (height + 2)));
    EXPECT_TRUE(Shows(height, width, Tile::Covered));
  }
  GameWindow& game = OpenBoard(4, 4, {{4, 4}});
  game.move(40, 50);
  const QPoint where = game.pos();
  Click(Qt::LeftButton, 1, 1);  // a win
  QueueNextBoard({{1, 1}});
  Release(Qt::RightButton, QPoint(5, 5));
  ASSERT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート"));
  EXPECT_EQ(game.pos(), where);
  EXPECT_EQ(game.size(), QSize(192, 192));
}

TEST_F(GameWindowTest, MouseButtonsReachTheGameAsItsCodes) {
  GameWindow& game = OpenBoard(5, 4, kTwoMines);
  Press(Qt::LeftButton, CentreOf(2, 2));
  EXPECT_TRUE(Shows(2, 2, Tile::Empty)) << "left: pressed";
  Move(CentreOf(2, 3), Qt::LeftButton);
  EXPECT_TRUE(Shows(2, 3, Tile::Empty)) << "a move with the left button held";
  Move(CentreOf(2, 4), Qt::LeftButton | Qt::RightButton);
  EXPECT_TRUE(Shows(2, 4, Tile::Covered)) << "with two held, the game sees both";
  Move(QPoint(10, 60), Qt::LeftButton);
  Release(Qt::LeftButton, QPoint(10, 60));
  EXPECT_TRUE(Shows(2, 3, Tile::Covered));
  Click(Qt::RightButton, 3, 1);
  EXPECT_TRUE(Shows(3, 1, Tile::Flag)) << "right";
  Click(Qt::MiddleButton, 3, 2);
  EXPECT_EQ(State(3, 2), kCovered) << "middle";
  Click(Qt::LeftButton, 1, 4);
  EXPECT_TRUE(Shows(1, 4, Tile::Number1)) << "a left release uncovers";
  Click(Qt::LeftButton, 4, 1);
  ASSERT_EQ(game.windowTitle(), QStringLiteral("ゲームオーバー"));
  for (Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3}) Click(side, 1, 2);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームオーバー")) << "side buttons are no buttons of the game";
  QueueNextBoard({{1, 1}});
  Release(Qt::MiddleButton, QPoint(2, 2));
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート")) << "a middle release after the end deals";
}

class DrawnLooksTest : public GameWindowTest {
 protected:
  // Every cell's pixels are those of the look the board last drew there.
  void ExpectPixelsOfTheDrawnLooks() const {
    const Board& board = probe->CurrentBoard();
    for (int i = 1; i <= board.Height(); ++i) {
      for (int j = 1; j <= board.Width(); ++j) {
        const std::optional<Look> look = probe->Picture().Drawn({i, j});
        ASSERT_TRUE(look) << i << "," << j;
        QImage expected = TileImage(look->tile);
        if (look->minePeek) {
          const QImage mine = TileImage(Tile::Mine);
          for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
              const QRgb a = mine.pixel(x, y), b = expected.pixel(x, y);
              expected.setPixel(
                  x, y,
                  qRgb(tobrek::BlendChannel(qRed(a), qRed(b), 128), tobrek::BlendChannel(qGreen(a), qGreen(b), 128),
                       tobrek::BlendChannel(qBlue(a), qBlue(b), 128)));
            }
        }
        ASSERT_EQ(Screen().copy(32 * j, 32 * i, 32, 32), expected) << "cell " << i << "," << j;
      }
    }
  }
};

TEST_F(DrawnLooksTest, TheScreenIsTheLooksTheBoardLastDrew) {
  SettingsRecord settings;
  settings.hints = -1;
  OpenBoard(5, 4, kTwoMines, settings);
  Click(Qt::RightButton, 3, 1);
  Click(Qt::RightButton, 1, 5);
  Click(Qt::RightButton, 1, 5);
  // A press left behind: the pointer leaves with the middle button held too.
  Press(Qt::LeftButton, CentreOf(3, 3));
  Press(Qt::MiddleButton, CentreOf(3, 3));
  Move(QPoint(10, 60), Qt::LeftButton | Qt::MiddleButton);
  Release(Qt::MiddleButton, QPoint(10, 60));
  Release(Qt::LeftButton, QPoint(10, 60));
  Press(Qt::LeftButton, CentreOf(4, 3));
  Move(CentreOf(4, 2), Qt::LeftButton);
  ExpectPixelsOfTheDrawnLooks();
  Release(Qt::LeftButton, CentreOf(4, 2));
  ExpectPixelsOfTheDrawnLooks();

  // Halfway through the peek, and after it.
  bool seen = false;
  QTimer::singleShot(100, [&] {
    ExpectPixelsOfTheDrawnLooks();
    seen = probe->Picture().Drawn({4, 1})->minePeek;
  });
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  EXPECT_TRUE(seen) << "the mines showed at half strength";
  ExpectPixelsOfTheDrawnLooks();

  Click(Qt::LeftButton, 4, 1);
  ASSERT_EQ(window->windowTitle(), QStringLiteral("ゲームオーバー"));
  ExpectPixelsOfTheDrawnLooks();
}

TEST_F(GameWindowTest, ThePeekShowsTheMinesAtHalfStrengthWhileTheWindowIsDisabled) {
  SettingsRecord settings;
  settings.hints = -1;
  OpenBoard(3, 2, {{1, 1}, {1, 3}, {2, 2}}, settings);
  const QImage before = Screen();
  QImage during;
  bool enabledDuring = true;
  QImage labelBefore = probe->Label1().grab().toImage(), labelDuring;
  QTimer::singleShot(100, [&] {
    during = Screen();
    enabledDuring = window->isEnabled();
    labelDuring = probe->Label1().grab().toImage();
  });
  QTest::mouseClick(&probe->Command1(), Qt::LeftButton);
  ASSERT_FALSE(during.isNull()) << "Qt's events run during the pause";
  EXPECT_FALSE(enabledDuring) << "the window takes no input while peeking";
  EXPECT_EQ(labelDuring, labelBefore) << "the caption keeps its colours";
  for (Cell mine : {Cell{1, 1}, Cell{1, 3}, Cell{2, 2}}) {
    const QRgb blended = during.pixel(32 * mine.column + 16, 32 * mine.row + 20);
    const QRgb old = before.pixel(32 * mine.column + 16, 32 * mine.row + 20);
    EXPECT_EQ(qRed(blended), (0 * 128 + qRed(old) * 127) / 255) << "a mine shows at half strength";
  }
  EXPECT_EQ(Screen(), before) << "every look comes back";
  EXPECT_TRUE(window->isEnabled());
  EXPECT_FALSE(probe->Command1().isVisible());
}

// A refresh has put what changed on the screen when it returns: the
// window system's copy shows the new tile with no event run since.
TEST_F(GameWindowTest, ARefreshShowsTheChangedCellOnTheScreenBeforeItReturns) {
  OpenBoard(4, 3, {{3, 4}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto onScreen = [&](int row, int column) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(32 * column, 32 * row, 32, 32);
  };
  ASSERT_EQ(onScreen(1, 2), TileImage(Tile::Covered));
  window->Form().MouseDown(kRightButton, 0, 32 * 2 + 16, 32 + 16);
  EXPECT_EQ(onScreen(1, 2), TileImage(Tile::Flag));
  window->Form().MouseDown(kLeftButton, 0, 32 * 1 + 16, 32 * 3 + 16);
  EXPECT_EQ(onScreen(3, 1), TileImage(Tile::Empty)) << "pressed";
  window->Form().MouseUp(kLeftButton, 0, 32 * 1 + 16, 32 * 3 + 16);
  EXPECT_EQ(onScreen(1, 1), TileImage(Tile::Empty)) << "the area opened";
  EXPECT_EQ(onScreen(3, 3), TileImage(NumberTile(1)));
}

TEST_F(GameWindowTest, AReleaseQueuedInQtRunsInsideTheLoss) {
  GameWindow& game = OpenBoard(3, 1, {{1, 1}});
  QueueNextBoard({{1, 3}});
  QCoreApplication::postEvent(
      &game, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), game.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier));
  log.clear();
  Click(Qt::LeftButton, 1, 1);
  EXPECT_EQ(game.windowTitle(), QStringLiteral("ゲームスタート")) << "the release dealt the next board";
  EXPECT_TRUE(probe->Timer1().isActive()) << "the new game's music loop keeps running";
  for (const std::string& entry : log) EXPECT_NE(entry, "PlaySound 100 bytes") << "no explosion over the new board";
  EXPECT_TRUE(Shows(1, 1, Tile::Covered));
}

// A screen reader hears the board as the window under its title, which
// tells how the game stands, and the hint button by its caption.
TEST_F(GameWindowTest, ScreenReadersHearTheBoardByItsTitleAndTheHintByItsCaption) {
  SettingsRecord settings;
  settings.hints = 3;
  OpenBoard(4, 1, {{1, 1}}, settings);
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

TEST_F(GameWindowTest, TheCloseBoxStopsBothTimersAndShutsTheSoundDown) {
  SettingsRecord settings;
  settings.timeLimit = 30;
  GameWindow& game = Open(settings);
  game.close();
  EXPECT_FALSE(probe->Timer1().isActive());
  EXPECT_FALSE(probe->Timer2().isActive());
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "PlaySound none");
  EXPECT_EQ(log.back().rfind("Close ", 0), 0u) << log.back();
}

}  // namespace
}  // namespace game
