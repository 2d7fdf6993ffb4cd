// The hint button in both modes, and the countdown with its time-out.
#include "game_form_fixture.h"

namespace game {
namespace {

using tobrek::SettingsRecord;

SettingsRecord With(int hints, int timeLimit = 0) { return {.hints = hints, .timeLimit = timeLimit}; }

// What some cells show, read while the peek pauses.
struct Seen {
  std::vector<std::string> pictures;
  bool enabled = true;
};

TEST_F(GameFormTest, ThePeekBlendsTheMinesThenRestoresEveryLook) {
  // Mines at (1, 1) flagged, (1, 3) question-marked, (2, 2) covered; (2, 1)
  // a number, and (2, 3) a safe cell left pressed.
  OpenBoard(3, 2, {{1, 1}, {1, 3}, {2, 2}}, With(-1));
  Mark(1, 1, 1);
  Mark(1, 3, 2);
  Click(kLeftButton, 2, 1);
  LeaveAPressOn(2, 3);
  const Cell cells[] = {{1, 1}, {1, 3}, {2, 2}, {2, 1}, {2, 3}};
  Seen during;
  window->Queue([&] {
    for (const Cell& c : cells) during.pictures.push_back(Shown(c.row, c.column));
    during.enabled = window->enabled;
  });
  window->refreshes = 0;
  command1.Click();

  EXPECT_EQ(during.pictures,
            (std::vector<std::string>{PeekPicture(Tile::Flag), PeekPicture(Tile::QuestionMark),
                                      PeekPicture(Tile::Covered), Picture(Tile::Number2), Picture(Tile::Empty)}))
      << "the mines at half strength over their looks, the other cells untouched";
  EXPECT_FALSE(during.enabled) << "the window takes no input while peeking";
  EXPECT_EQ(window->paused, 500) << "half a second, in rounds of a millisecond";
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Flag));
  EXPECT_EQ(Shown(1, 3), Picture(Tile::QuestionMark));
  EXPECT_EQ(Shown(2, 2), Picture(Tile::Covered));
  EXPECT_EQ(Shown(2, 3), Picture(Tile::Empty)) << "a safe cell keeps its pressed look";
  EXPECT_EQ(window->refreshes, 2);
  EXPECT_TRUE(window->enabled);
  EXPECT_FALSE(command1.visible);
  EXPECT_EQ(probe->HintsLeft(), -1);
  EXPECT_FALSE(probe->GameOver());
  EXPECT_EQ(State(1, 1), kFlagged);
  EXPECT_EQ(State(1, 3), kQuestioned);
  EXPECT_EQ(State(2, 2), kCovered);
}

TEST_F(GameFormTest, ThePeekEndsAPressedLookOnAMine) {
  OpenBoard(2, 1, {{1, 1}}, With(-1));
  Press(kLeftButton, 1, 1);  // still held: the button is clicked from the keyboard
  std::string during;
  window->Queue([&] { during = Shown(1, 1); });
  command1.Click();
  EXPECT_EQ(during, PeekPicture(Tile::Empty));
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Covered)) << "the restore draws the mine by its state";
  Move(kLeftButton, 1, 1);
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Empty)) << "the held button presses it again";
}

TEST_F(GameFormTest, CountHintsUncoverRandomSafeCellsUntilSpent) {
  // * 1 . . : the candidates are (1, 2), (1, 3), (1, 4) in row order.
  OpenBoard(4, 1, {{1, 1}}, With(3));
  Mark(1, 2, 1);     // a flag on a safe cell
  random.Push(0.0);  // picks the first candidate: the flagged cell
  log.clear();
  command1.Click();
  EXPECT_EQ(State(1, 2), kFlagged) << "the release ignores a flag, yet the hint is spent";
  EXPECT_EQ(command1.caption, "ヒント 2");
  EXPECT_TRUE(log.empty());

  random.Push(0.99);  // the last candidate, (1, 4): opens the area and wins
  command1.Click();
  EXPECT_EQ(State(1, 4), kUncovered);
  EXPECT_EQ(State(1, 2), kUncovered) << "the area reaches the flagged cell";
  EXPECT_EQ(Shown(1, 2), Picture(Tile::Number1));
  EXPECT_EQ(window->Title(), "ゲームクリア");
  EXPECT_EQ(command1.caption, "ヒント 1");
  EXPECT_FALSE(command1.visible);
  EXPECT_EQ(log.front(), "SeekToStart " + Device(2)) << "a hint plays the same effect as a hand";
}

TEST_F(GameFormTest, TheButtonHidesWhenTheLastHintIsUsed) {
  OpenBoard(5, 1, {{1, 1}, {1, 3}, {1, 5}}, With(1));  // * 2 * 2 *
  random.Push(0.0);
  command1.Click();
  EXPECT_EQ(State(1, 2), kUncovered);
  EXPECT_EQ(Shown(1, 2), Picture(Tile::Number2));
  EXPECT_EQ(probe->HintsLeft(), 0);
  EXPECT_EQ(command1.caption, "ヒント 0");
  EXPECT_FALSE(command1.visible);
  EXPECT_FALSE(probe->GameOver());
}

TEST_F(GameFormTest, AHintOnABoardAllOfMinesUncoversNothing) {
  SettingsRecord settings = With(2);
  settings.mineValue = 1;  // rate 1: every cell a mine
  Open(settings);
  command1.Click();
  EXPECT_EQ(probe->HintsLeft(), 1);
  EXPECT_FALSE(probe->GameOver()) << "a hint never loses";
  EXPECT_TRUE(command1.visible);
}

struct CountdownCase {
  int limit;
  int ticks;
  const char* caption;
  bool over;
};

class Countdown : public GameFormTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, ShowsThreeDigitsOfEachNumber) {
  const CountdownCase& c = GetParam();
  Open(With(0, c.limit));
  for (int tick = 0; tick < c.ticks; ++tick) timer2.Tick();
  EXPECT_EQ(label2.caption, c.caption);
  EXPECT_EQ(probe->TimeLeft(), c.limit - c.ticks) << "the count runs the full number of seconds";
  EXPECT_EQ(probe->GameOver(), c.over);
  EXPECT_EQ(timer2.enabled, !c.over);
}

INSTANTIATE_TEST_SUITE_P(Limits, Countdown,
                         testing::Values(CountdownCase{60, 0, "時間 060/060", false},
                                         CountdownCase{60, 51, "時間 009/060", false},
                                         CountdownCase{1, 1, "時間 000/001", true},
                                         CountdownCase{999, 0, "時間 999/999", false},
                                         CountdownCase{1234, 1, "時間 233/234", false}));

TEST_F(GameFormTest, TimeRunningOutExplodesEveryUnflaggedMine) {
  // Mines at (1, 1) flagged, (1, 3) question-marked, (2, 3) covered.
  OpenBoard(4, 2, {{1, 1}, {1, 3}, {2, 3}}, With(2, 1));
  Mark(1, 1, 1);
  Mark(1, 3, 2);
  Mark(2, 1, 1);  // a wrong flag
  Mark(1, 4, 2);  // a question mark on a safe cell
  log.clear();
  std::string title;
  window->Queue([&] { title = window->Title(); });
  timer2.Tick();
  EXPECT_EQ(label2.caption, "時間 000/001");
  EXPECT_EQ(title, "ゲームオーバー") << "set before the pending events run";
  EXPECT_TRUE(probe->GameOver());
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Flag));
  EXPECT_EQ(Shown(1, 3), Picture(Tile::ExplodedMine));
  EXPECT_EQ(Shown(2, 3), Picture(Tile::ExplodedMine));
  EXPECT_EQ(Shown(2, 1), Picture(Tile::WrongFlag));
  EXPECT_EQ(Shown(1, 4), Picture(Tile::QuestionMark));
  EXPECT_EQ(Shown(2, 2), Picture(Tile::Covered));
  EXPECT_EQ(State(1, 3), kQuestioned) << "no state changes";
  EXPECT_FALSE(timer2.enabled) << "no further tick";
  EXPECT_FALSE(timer1.enabled);
  EXPECT_FALSE(command1.visible);
  EXPECT_EQ(log, (std::vector<std::string>{"Stop " + Device(0), "PlaySound 100 bytes"}));
}

TEST_F(GameFormTest, AWinStopsTheClockAndTheCaptionKeepsTheSecondsLeft) {
  OpenBoard(2, 1, {{1, 1}}, With(0, 30));
  timer2.Tick();
  timer2.Tick();
  Click(kLeftButton, 1, 2);
  EXPECT_EQ(window->Title(), "ゲームクリア");
  EXPECT_FALSE(timer2.enabled);
  EXPECT_EQ(label2.caption, "時間 028/030");
  QueueNextBoard({{1, 1}});
  form->MouseUp(kLeftButton, 0, 3, 3);
  EXPECT_EQ(label2.caption, "時間 030/030") << "the next board starts a fresh countdown";
  EXPECT_TRUE(timer2.enabled);
}

TEST_F(GameFormTest, ATimeOutDuringThePeekLeavesWhatTheEndShowed) {
  // * . * : the left mine flagged.
  OpenBoard(3, 1, {{1, 1}, {1, 3}}, With(-1, 1));
  Mark(1, 1, 1);
  window->Queue([&] { timer2.Tick(); });
  command1.Click();
  EXPECT_TRUE(probe->GameOver());
  EXPECT_EQ(Shown(1, 3), Picture(Tile::ExplodedMine)) << "the peek's restore does not cover the end of the game";
  EXPECT_EQ(Shown(1, 1), PeekPicture(Tile::Flag)) << "nor the flagged mine the time-out left as it was";
  EXPECT_TRUE(window->enabled);
  EXPECT_FALSE(command1.visible);
  QueueNextBoard({{1, 1}, {1, 3}});
  form->MouseUp(kLeftButton, 0, 3, 3);
  EXPECT_EQ(Shown(1, 1), Picture(Tile::Covered)) << "the next board shows no peek";
}

}  // namespace
}  // namespace game
