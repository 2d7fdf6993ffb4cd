#include "game/cell_look.h"

#include <gtest/gtest.h>

#include "support/scripted_random.h"

namespace game {
namespace {

// * 1 . : a mine, a number and an empty cell.
constexpr Cell kMine{1, 1}, kNumber{1, 2}, kEmpty{1, 3};

struct LookCase {
  const char* what;
  Cell cell;
  int marks;  // right presses before the look is taken
  bool uncover;
  Ending ending;
  std::optional<Tile> look;
};

class CellLook : public testing::TestWithParam<LookCase> {};

TEST_P(CellLook, FollowsTheStateAndTheEnding) {
  const LookCase& c = GetParam();
  tobrek::testing::ScriptedRandom draws({0.0, 0.0});
  Board board;
  board.Deal(3, 1, 0, 1, draws);
  ASSERT_TRUE(board.MineGrid(1, 1));
  for (int i = 0; i < c.marks; ++i) board.CycleMark(c.cell);
  if (c.uncover) board.RevealCell(c.cell);
  EXPECT_EQ(LookOf(board, c.cell, c.ending), c.look) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, CellLook,
    testing::Values(
        LookCase{"covered", kNumber, 0, false, Ending::InPlay, Tile::Covered},
        LookCase{"flag", kNumber, 1, false, Ending::InPlay, Tile::Flag},
        LookCase{"question mark", kMine, 2, false, Ending::InPlay, Tile::QuestionMark},
        LookCase{"marks cycle back", kMine, 3, false, Ending::InPlay, Tile::Covered},
        LookCase{"a number", kNumber, 0, true, Ending::InPlay, Tile::Number1},
        LookCase{"an empty cell", kEmpty, 0, true, Ending::InPlay, Tile::Empty},
        LookCase{"the mine uncovered", kMine, 0, true, Ending::InPlay, Tile::ExplodedMine},
        LookCase{"lost: the mine hit", kMine, 2, true, Ending::LostOnMine, Tile::ExplodedMine},
        LookCase{"lost: another mine", kMine, 0, false, Ending::LostOnMine, Tile::Mine},
        LookCase{"lost: a questioned mine", kMine, 2, false, Ending::LostOnMine, Tile::Mine},
        LookCase{"lost: a flagged mine keeps its flag", kMine, 1, false, Ending::LostOnMine, std::nullopt},
        LookCase{"lost: a wrong flag", kNumber, 1, false, Ending::LostOnMine, Tile::WrongFlag},
        LookCase{"lost: a safe cell keeps its look", kNumber, 2, false, Ending::LostOnMine, std::nullopt},
        LookCase{"time out: every unflagged mine explodes", kMine, 0, false, Ending::TimedOut, Tile::ExplodedMine},
        LookCase{"time out: a questioned mine too", kMine, 2, false, Ending::TimedOut, Tile::ExplodedMine},
        LookCase{"time out: a flagged mine keeps its flag", kMine, 1, false, Ending::TimedOut, std::nullopt},
        LookCase{"time out: a wrong flag", kEmpty, 1, false, Ending::TimedOut, Tile::WrongFlag},
        LookCase{"time out: an uncovered cell keeps its look", kEmpty, 0, true, Ending::TimedOut, std::nullopt}));

}  // namespace
}  // namespace game
