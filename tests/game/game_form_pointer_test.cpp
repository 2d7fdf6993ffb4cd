// Mouse play: pressing, dragging, marking, uncovering, winning and losing,
// and what each of them draws and refreshes.
#include <functional>

#include "game_form_fixture.h"
#include "support/case_name.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

// A gesture on the board of kTwoMines, and what it leaves: the looks of some
// cells, the pressed-cell record and the refreshes it took.
struct GestureCase {
  const char* what;
  std::function<void(GameFormTest&)> setUp;  // not counted
  std::function<void(GameFormTest&)> gesture;
  std::vector<std::pair<Cell, Tile>> looks;
  Cell record;  // {0, 0}: none
  int refreshes;
};

class Gestures : public GameFormTest, public testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, LeaveTheseLooks) {
  const GestureCase& c = GetParam();
  OpenBoard(5, 4, kTwoMines);
  if (c.setUp) c.setUp(*this);
  window->refreshes = 0;
  c.gesture(*this);
  for (const auto& [cell, tile] : c.looks)
    EXPECT_EQ(Shown(cell.row, cell.column), Picture(tile)) << c.what << ": cell " << cell.row << "," << cell.column;
  EXPECT_EQ((Cell{probe->PressedRow(), probe->PressedCol()}), c.record) << c.what;
  EXPECT_EQ(window->refreshes, c.refreshes) << c.what;
}

constexpr std::int16_t L = kLeftButton, R = kRightButton, M = kMiddleButton;

INSTANTIATE_TEST_SUITE_P(
    Board, Gestures,
    testing::Values(
        GestureCase{"a left press shows the pressed look",
                    {},
                    [](auto& t) { t.Press(L, 2, 2); },
                    {{{2, 2}, Tile::Empty}},
                    {2, 2},
                    1},
        GestureCase{"a move carries it",
                    [](auto& t) { t.Press(L, 2, 2); },
                    [](auto& t) { t.Move(L, 2, 3); },
                    {{{2, 2}, Tile::Covered}, {{2, 3}, Tile::Empty}},
                    {2, 3},
                    1},
        GestureCase{"a move within the pressed cell refreshes again",
                    [](auto& t) { t.Press(L, 2, 2); },
                    [](auto& t) { t.Move(L, 2, 2); },
                    {{{2, 2}, Tile::Empty}},
                    {2, 2},
                    1},
        GestureCase{"a move with two buttons held does nothing",
                    [](auto& t) { t.Press(L, 2, 3); },
                    [](auto& t) { t.Move(L + R, 2, 4); },
                    {{{2, 3}, Tile::Empty}, {{2, 4}, Tile::Covered}},
                    {2, 3},
                    0},
        GestureCase{"moving off the board restores the cell and clears the record",
                    [](auto& t) { t.Press(L, 2, 3); },
                    [](auto& t) {
                      t.MoveOff();
                      t.ReleaseOff();
                    },
                    {{{2, 3}, Tile::Covered}},
                    {0, 0},
                    1},
        GestureCase{"a question mark can be pressed and comes back",
                    [](auto& t) { t.Mark(4, 2, 2); },
                    [](auto& t) {
                      t.Press(L, 4, 2);
                      t.MoveOff();
                    },
                    {{{4, 2}, Tile::QuestionMark}},
                    {0, 0},
                    2},
        GestureCase{"a move onto a flag restores the pressed cell and clears the record",
                    [](auto& t) {
                      t.Mark(3, 1, 1);
                      t.Mark(4, 2, 2);
                      t.Press(L, 4, 2);
                    },
                    [](auto& t) { t.Move(L, 3, 1); },
                    {{{4, 2}, Tile::QuestionMark}, {{3, 1}, Tile::Flag}},
                    {0, 0},
                    1},
        GestureCase{"a move onto an uncovered cell does the same",
                    [](auto& t) {
                      t.Click(L, 1, 4);
                      t.Press(L, 2, 2);
                    },
                    [](auto& t) { t.Move(L, 1, 4); },
                    {{{2, 2}, Tile::Covered}, {{1, 4}, Tile::Number1}},
                    {0, 0},
                    1},
        GestureCase{"a left press on a flag or an uncovered cell draws nothing and keeps the record",
                    [](auto& t) {
                      t.Mark(3, 2, 1);
                      t.Click(L, 1, 4);
                      t.Press(L, 2, 2);
                    },
                    [](auto& t) {
                      t.Press(L, 3, 2);
                      t.Press(L, 1, 4);
                      t.Release(L, 3, 2);
                    },
                    {{{3, 2}, Tile::Flag}, {{2, 2}, Tile::Empty}, {{1, 4}, Tile::Number1}},
                    {2, 2},
                    0},
        GestureCase{"a press left behind keeps its look, and a new press does not restore it",
                    [](auto& t) { t.LeaveAPressOn(2, 2); },
                    [](auto& t) { t.Press(L, 3, 3); },
                    {{{2, 2}, Tile::Empty}, {{3, 3}, Tile::Empty}},
                    {3, 3},
                    1},
        GestureCase{"moving on restores the recorded cell only",
                    [](auto& t) {
                      t.LeaveAPressOn(2, 2);
                      t.Press(L, 3, 3);
                    },
                    [](auto& t) { t.Move(L, 3, 4); },
                    {{{2, 2}, Tile::Empty}, {{3, 3}, Tile::Covered}, {{3, 4}, Tile::Empty}},
                    {3, 4},
                    1},
        GestureCase{"a mark replaces a pressed look; the record stays",
                    [](auto& t) { t.LeaveAPressOn(2, 2); },
                    [](auto& t) { t.Mark(2, 2, 2); },
                    {{{2, 2}, Tile::QuestionMark}},
                    {2, 2},
                    2},
        GestureCase{"an opened area replaces a pressed look",
                    [](auto& t) { t.LeaveAPressOn(3, 2); },
                    [](auto& t) { t.Click(L, 1, 1); },
                    {{{3, 2}, Tile::Number1}, {{1, 1}, Tile::Empty}},
                    {1, 1},
                    2},
        GestureCase{"a new board replaces it, and the record outlasts the board",
                    [](auto& t) {
                      t.LeaveAPressOn(2, 2);
                      t.Click(L, 4, 1);  // a mine
                      t.QueueNextBoard({{1, 1}});
                    },
                    [](auto& t) { t.ReleaseOff(M); },
                    {{{2, 2}, Tile::Covered}, {{4, 1}, Tile::Covered}},
                    {4, 1},
                    1},
        GestureCase{"a right press cycles flag, question mark and nothing",
                    {},
                    [](auto& t) {
                      t.Mark(2, 3, 1);
                      t.Mark(2, 4, 2);
                      t.Mark(2, 5, 3);
                      t.Mark(3, 3, 4);
                    },
                    {{{2, 3}, Tile::Flag}, {{2, 4}, Tile::QuestionMark}, {{2, 5}, Tile::Covered}, {{3, 3}, Tile::Flag}},
                    {0, 0},
                    10},
        GestureCase{"a right press on an uncovered cell changes nothing but refreshes",
                    [](auto& t) { t.Click(L, 1, 4); },
                    [](auto& t) { t.Press(R, 1, 4); },
                    {{{1, 4}, Tile::Number1}},
                    {1, 4},
                    1},
        GestureCase{
            "a middle press does nothing", {}, [](auto& t) { t.Click(M, 2, 2); }, {{{2, 2}, Tile::Covered}}, {0, 0}, 0},
        GestureCase{"a left release on an uncovered cell does nothing and does not refresh",
                    [](auto& t) { t.Click(L, 1, 4); },
                    [](auto& t) { t.Release(L, 1, 4); },
                    {{{1, 4}, Tile::Number1}},
                    {1, 4},
                    0}),
    tobrek::testing::CaseName<GestureCase>);

TEST_F(GameFormTest, TheBoardEdgesFollowTheCellGeometry) {
  OpenBoard(5, 4, kTwoMines);
  struct Point {
    float x, y;
    std::optional<Cell> cell;
  };
  for (const Point& p : {Point{31.9f, 40, std::nullopt}, Point{32, 32, Cell{1, 1}}, Point{40, 31.9f, std::nullopt},
                         Point{32 * 5 + 31.9f, 32 * 4 + 31.9f, Cell{4, 5}}, Point{32 * 5 + 32, 50, std::nullopt},
                         Point{50, 32 * 4 + 32, std::nullopt}}) {
    form->MouseDown(kRightButton, 0, p.x, p.y);
    std::optional<Cell> flagged;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 5; ++j)
        if (State(i, j) == kFlagged) flagged = Cell{i, j};
    EXPECT_EQ(flagged, p.cell) << p.x << "," << p.y;
    if (flagged) Mark(flagged->row, flagged->column, 2);  // covered again
  }
}

TEST_F(GameFormTest, AnEmptyCellOpensItsAreaClearingMarksAndPlaysOnce) {
  // . . . 1 * 2      (1, 6) lies behind numbers: the area never reaches it.
  // . . . 1 2 *
  // 1 1 . . 1 1
  // * 1 . . . .
  OpenBoard(6, 4, {{1, 5}, {2, 6}, {4, 1}});
  Mark(2, 2, 1);  // a flag inside the area
  Mark(4, 4, 2);  // a question mark inside
  Mark(2, 4, 1);  // a flag at the rim, on a number
  log.clear();
  window->refreshes = 0;
  Click(kLeftButton, 1, 1);
  const int expected[4][6] = {{1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(State(i, j), expected[i - 1][j - 1]) << i << "," << j;
  EXPECT_EQ(Shown(2, 2), Picture(Tile::Empty));
  EXPECT_EQ(Shown(4, 4), Picture(Tile::Empty));
  EXPECT_EQ(Shown(2, 4), Picture(Tile::Number1));
  EXPECT_EQ(Shown(2, 5), Picture(Tile::Number2));
  EXPECT_EQ(Shown(1, 6), Picture(Tile::Covered));
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + Device(2), "Play " + Device(2)}));
  EXPECT_FALSE(probe->GameOver());
  EXPECT_EQ(window->refreshes, 2) << "the press, then the release once";
}

TEST_F(GameFormTest, ANumberUncoversItselfAloneWithTheNumberEffect) {
  OpenBoard(5, 4, kTwoMines);
  Click(kLeftButton, 2, 5);
  EXPECT_EQ(Shown(2, 5), Picture(Tile::Number1));
  EXPECT_EQ(State(2, 4), kCovered);
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + Device(1), "Play " + Device(1)}));
  log.clear();
  Click(kLeftButton, 2, 5);  // already uncovered: nothing at all
  EXPECT_TRUE(log.empty());
}

TEST_F(GameFormTest, TheLastSafeCellWinsEvenWithAWrongFlagLeft) {
  SettingsRecord settings;
  settings.hints = 2;
  settings.timeLimit = 60;
  OpenBoard(4, 1, {{1, 1}, {1, 3}}, settings);  // * 2 * 1
  Mark(1, 2, 1);                                // a wrong flag on a safe cell
  log.clear();
  Click(kLeftButton, 1, 4);
  EXPECT_EQ(window->Title(), "ゲームクリア");
  EXPECT_TRUE(probe->GameOver());
  EXPECT_EQ(Shown(1, 2), Picture(Tile::Flag)) << "the flag stays; no mine is shown";
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Covered));
  EXPECT_FALSE(command1.visible);
  EXPECT_FALSE(timer1.enabled);
  EXPECT_FALSE(timer2.enabled);
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + Device(1), "Play " + Device(1), "Stop " + Device(0),
                                           "SeekToStart " + Device(3), "Play " + Device(3)}))
      << "the effect first, then the music stops and the fanfare starts";
  Press(kLeftButton, 1, 1);
  Press(kRightButton, 1, 1);
  EXPECT_EQ(State(1, 1), kCovered) << "presses do nothing after the end";
}

TEST_F(GameFormTest, ALossOnAQuestionMarkShowsEveryMineAndTheWrongFlags) {
  // Mines at (1, 1), (1, 3), (2, 3), (3, 1) of a 4 x 3 board.
  OpenBoard(4, 3, {{1, 1}, {1, 3}, {2, 3}, {3, 1}});
  Mark(1, 1, 2);  // question-marked mine: the one to be hit
  Mark(1, 3, 2);  // another question-marked mine
  Mark(2, 3, 1);  // a flagged mine
  Mark(3, 4, 1);  // a wrong flag
  Mark(2, 1, 2);  // a question mark on a safe cell
  log.clear();
  window->Surface().ClearOperations();
  Click(kLeftButton, 1, 1);
  EXPECT_EQ(window->Title(), "ゲームオーバー");
  EXPECT_TRUE(probe->GameOver());
  EXPECT_EQ(Shown(1, 1), Picture(Tile::ExplodedMine));
  EXPECT_EQ(State(1, 1), kUncovered);
  EXPECT_EQ(Shown(1, 3), Picture(Tile::Mine));
  EXPECT_EQ(Shown(3, 1), Picture(Tile::Mine));
  EXPECT_EQ(Shown(2, 3), Picture(Tile::Flag));
  EXPECT_EQ(Shown(3, 4), Picture(Tile::WrongFlag));
  EXPECT_EQ(Shown(2, 1), Picture(Tile::QuestionMark));
  EXPECT_EQ(Shown(2, 2), Picture(Tile::Covered));
  EXPECT_EQ(State(3, 4), kFlagged) << "showing changes no state";
  EXPECT_EQ(window->Surface().Operations(),
            (std::vector<std::string>{"copy 32,0 to 32,32", "copy 0,32 to 32,32", "copy 32,32 to 96,32",
                                      "copy 32,32 to 32,96", "copy 64,32 to 128,96"}))
      << "the pressed look, then row by row: exploded, plain mine, plain mine, wrong flag";
  EXPECT_FALSE(timer1.enabled);
  EXPECT_FALSE(command1.visible);
  EXPECT_EQ(log, (std::vector<std::string>{"Stop " + Device(0), "PlaySound 100 bytes"})) << "no effect for the mine";
}

TEST_F(GameFormTest, AReleaseOfAnyButtonAfterTheEndDealsAPlayableBoard) {
  OpenBoard(3, 1, {{1, 1}});
  Click(kLeftButton, 1, 1);
  ASSERT_TRUE(probe->GameOver());
  QueueNextBoard({{1, 3}});
  log.clear();
  form->MouseUp(kMiddleButton, 0, 2, 2);
  EXPECT_FALSE(probe->GameOver());
  EXPECT_EQ(window->Title(), "ゲームスタート");
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Covered));
  EXPECT_EQ(log, (std::vector<std::string>{"SeekToStart " + Device(0), "Play " + Device(0)}));
  EXPECT_TRUE(timer1.enabled);
  Click(kLeftButton, 1, 1);
  EXPECT_EQ(State(1, 1), kUncovered) << "the new board plays at once";
}

TEST_F(GameFormTest, ButtonsOtherThanLeftRightAndMiddleAreIgnoredEvenAfterTheEnd) {
  Open(SettingsRecord{.width = 3, .height = 1, .mineValue = 1});  // every cell a mine
  Click(kLeftButton, 1, 1);
  ASSERT_EQ(window->Title(), "ゲームオーバー");
  const std::size_t titles = window->titles.size();
  window->Surface().ClearOperations();
  // Side buttons arrive as 8 and 16 on some platforms, as no code at all on others.
  for (std::int16_t button : {0, 8, 16, 3}) {
    Press(button, 1, 2);
    Move(button, 1, 2);
    Release(button, 1, 2);
  }
  EXPECT_EQ(window->titles.size(), titles) << "no new board was dealt: " << window->Title();
  EXPECT_TRUE(window->Surface().Operations().empty()) << "the final board stays as it is";
  EXPECT_EQ(Shown(1, 1), Picture(Tile::ExplodedMine));
  form->MouseUp(kMiddleButton, 0, 2, 2);
  EXPECT_EQ(window->Title(), "ゲームスタート") << "a real button still deals the next board";
}

TEST_F(GameFormTest, ABoardDealtDuringTheLossKeepsItsMusic) {
  OpenBoard(3, 1, {{1, 1}});
  // A release that is already queued when the mine goes off runs inside
  // the loss and deals the next board.
  QueueNextBoard({{1, 3}});
  window->Queue([&] { form->MouseUp(kLeftButton, 0, 5, 5); });
  log.clear();
  Click(kLeftButton, 1, 1);
  EXPECT_FALSE(probe->GameOver());
  EXPECT_EQ(window->Title(), "ゲームスタート");
  EXPECT_TRUE(timer1.enabled) << "the new game's music loop keeps running";
  for (const std::string& entry : log) EXPECT_NE(entry, "PlaySound 100 bytes") << "no explosion over the new board";
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Covered));
}

TEST_F(GameFormTest, AClickFloodDuringALossNeverNestsOneLossInAnother) {
  Open(SettingsRecord{.width = 3, .height = 1, .mineValue = 1, .mute = 1});  // every board all mines
  // Queued while the first mine goes off: a release after the end (a new
  // board), then a release on a mine (another loss), a thousand times.
  for (int click = 0; click < 1000; ++click) {
    window->Queue([&] { Release(kLeftButton, 1, 2); });
    window->Queue([&] { Release(kLeftButton, 1, 2); });
  }
  Release(kLeftButton, 1, 1);
  EXPECT_EQ(window->Pending(), 0u) << "every queued click ran";
  EXPECT_EQ(window->deepest, 1) << "a loss inside the event processing of another processes no events itself";
  EXPECT_EQ(window->Title(), "ゲームオーバー");
  EXPECT_EQ(State(1, 2), kUncovered) << "the last loss is on the board";
}

TEST_F(GameFormTest, TheWholeLargestBoardOpensFromOneRelease) {
  Open(SettingsRecord{.width = 117, .height = 63, .mineIsRate = false, .mineValue = 0});
  window->refreshes = 0;
  Release(kLeftButton, 30, 60);
  EXPECT_EQ(window->Title(), "ゲームクリア");
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Empty));
  EXPECT_EQ(Shown(63, 117), Picture(Tile::Empty));
  EXPECT_EQ(window->refreshes, 1);
}

TEST_F(GameFormTest, ARightPressOnTheLargestBoardDrawsOneTileAndRefreshesOnce) {
  Open(SettingsRecord{.width = 117, .height = 63, .mineIsRate = false, .mineValue = 0, .mute = 1});
  window->Surface().ClearOperations();
  window->refreshes = 0;
  Press(kRightButton, 50, 100);
  EXPECT_EQ(window->Surface().Operations(), std::vector<std::string>{"copy 96,32 to 3200,1600"}) << "the flag tile";
  EXPECT_EQ(window->refreshes, 1);
}

}  // namespace
}  // namespace game
