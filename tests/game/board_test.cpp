#include "game/board.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "support/scripted_random.h"

namespace game {
namespace {

using tobrek::testing::ScriptedRandom;

// The given draws in order, then zeros.
ScriptedRandom Draws(std::vector<double> draws) { return ScriptedRandom(std::move(draws), 0.0); }

int CountMines(const Board& board) {
  int mines = 0;
  for (int i = 1; i <= board.Height(); ++i)
    for (int j = 1; j <= board.Width(); ++j) mines += board.MineGrid(i, j);
  return mines;
}

TEST(BoardDeal, RateOneMinesEveryCell) {
  SeededRandom random(7);
  Board board;
  board.Deal(9, 7, 1, 0, random);
  EXPECT_EQ(CountMines(board), 63);
  EXPECT_FALSE(board.SafeCellsLeft());
}

TEST(BoardDeal, CountModeLaysExactlyThatMany) {
  SeededRandom random(11);
  Board board;
  for (int round = 0; round < 20; ++round) {
    board.Deal(16, 16, 0, 40, random);
    ASSERT_EQ(CountMines(board), 40);
  }
}

TEST(BoardDeal, RateWinsOverCountAndNeitherLaysNone) {
  ScriptedRandom allHits = Draws({});  // every draw 0: k = 1, a mine at each rate draw
  Board board;
  board.Deal(4, 3, 2, 5, allHits);
  EXPECT_EQ(CountMines(board), 12) << "rate mode must be used when both are set";
  EXPECT_EQ(allHits.DrawsTaken(), 12) << "one draw per cell, none for the count";

  for (auto [rate, count] : {std::pair{0, 0}, {-3, 0}, {0, -2}, {-1, -1}}) {
    ScriptedRandom none = Draws({});
    board.Deal(5, 5, rate, count, none);
    EXPECT_EQ(CountMines(board), 0);
    EXPECT_EQ(none.DrawsTaken(), 0);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) EXPECT_EQ(board.AdjacentCount(i, j), 0);
  }
}

TEST(BoardDeal, RateDrawsRowByRowAndMinesOnlyOnOne) {
  // 3 x 2 board, rate 4: k = floor(4r) + 1, a mine when k is 1 (r < 0.25).
  ScriptedRandom draws = Draws({0.9, 0.1, 0.5, 0.0, 0.26, 0.2499});
  Board board;
  board.Deal(3, 2, 4, 0, draws);
  const bool expected[2][3] = {{false, true, false}, {true, false, true}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(board.MineGrid(i, j), expected[i - 1][j - 1]) << i << "," << j;
}

TEST(BoardDeal, CountDrawsColumnThenRowAndDiscardsRepeats) {
  // 4 wide, 3 high: column = floor(4r) + 1, row = floor(3r) + 1.
  ScriptedRandom draws = Draws({0.0, 0.0,     // column 1, row 1
                                0.0, 0.0,     // the same cell again: discarded
                                0.99, 0.5});  // column 4, row 2
  Board board;
  board.Deal(4, 3, 0, 2, draws);
  EXPECT_TRUE(board.MineGrid(1, 1));
  EXPECT_TRUE(board.MineGrid(2, 4));
  EXPECT_EQ(CountMines(board), 2);
  EXPECT_EQ(draws.DrawsTaken(), 6);
}

TEST(BoardDeal, MoreMinesThanCellsFillsTheBoardWithoutHanging) {
  SeededRandom random(3);
  Board board;
  board.Deal(10, 10, 0, 100, random);
  EXPECT_EQ(CountMines(board), 100);
  board.Deal(10, 10, 0, 5000, random);
  EXPECT_EQ(CountMines(board), 100);
}

TEST(BoardDeal, NeighbourCountsMatchABruteForceCount) {
  std::mt19937 seeds(5);
  for (int round = 0; round < 30; ++round) {
    SeededRandom random(seeds());
    const int width = 1 + int(seeds() % 20), height = 1 + int(seeds() % 20);
    Board board;
    board.Deal(width, height, 2 + int(seeds() % 5), 0, random);
    for (int i = 1; i <= height; ++i) {
      for (int j = 1; j <= width; ++j) {
        int expected = 0;
        if (!board.MineGrid(i, j)) {
          for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj)
              if ((di || dj) && i + di >= 1 && i + di <= height && j + dj >= 1 && j + dj <= width)
                expected += board.MineGrid(i + di, j + dj);
        }
        ASSERT_EQ(board.AdjacentCount(i, j), expected) << "cell " << i << "," << j;
      }
    }
  }
}

TEST(BoardDeal, ANewDealResetsEveryGrid) {
  SeededRandom random(1);
  Board board;
  board.Deal(5, 5, 2, 0, random);
  board.CycleMark({3, 3});
  ASSERT_EQ(board.CellState(3, 3), kFlagged);
  ScriptedRandom noMines = Draws({});
  board.Deal(5, 5, 0, 0, noMines);
  EXPECT_EQ(board.CellState(3, 3), kCovered);
  EXPECT_EQ(CountMines(board), 0);
}

// The cells a plain recursive depth-first walk uncovers from a cell with
// no neighbouring mine, the cell itself first, for comparison.
std::vector<Cell> RecursiveOpening(const Board& board, Cell from) {
  Grid<CellStateValue> states(board.Height(), board.Width());
  for (int i = 1; i <= board.Height(); ++i)
    for (int j = 1; j <= board.Width(); ++j) states(i, j) = board.CellState(i, j);
  std::vector<Cell> opened{from};
  states(from.row, from.column) = kUncovered;
  std::function<void(int, int)> open = [&](int r, int c) {
    for (const auto& offset : kNeighbourOffsets) {
      const int nr = r + offset[0], nc = c + offset[1];
      if (!states.Contains(nr, nc) || states(nr, nc) == kUncovered) continue;
      states(nr, nc) = kUncovered;
      opened.push_back({nr, nc});
      if (board.AdjacentCount(nr, nc) == 0) open(nr, nc);
    }
  };
  open(from.row, from.column);
  return opened;
}

// Marks the cell: once a flag, twice a question mark.
void Mark(Board& board, Cell cell, int times) {
  for (int i = 0; i < times; ++i) board.CycleMark(cell);
}

TEST(BoardRevealCell, OpensTheSameCellsInTheSameOrderAsRecursion) {
  std::mt19937 seeds(9);
  for (int round = 0; round < 40; ++round) {
    SeededRandom random(seeds());
    Board board;
    board.Deal(12, 10, 6 + int(seeds() % 6), 0, random);
    // Scatter marks that the opening must clear.
    Mark(board, {1 + int(seeds() % 10), 1 + int(seeds() % 12)}, 1);
    Mark(board, {1 + int(seeds() % 10), 1 + int(seeds() % 12)}, 2);
    for (int i = 1; i <= 10; ++i) {
      for (int j = 1; j <= 12; ++j) {
        if (board.MineGrid(i, j) || board.AdjacentCount(i, j) || board.CellState(i, j) != kCovered) continue;
        const auto expected = RecursiveOpening(board, {i, j});
        Board copy = board;
        ASSERT_EQ(copy.RevealCell({i, j}), expected);
        for (const Cell& cell : expected) {
          ASSERT_EQ(copy.CellState(cell), kUncovered);
          ASSERT_FALSE(copy.MineGrid(cell.row, cell.column)) << "an opening never reaches a mine";
        }
      }
    }
  }
}

TEST(BoardRevealCell, ANumberOrAMineUncoversItselfAlone) {
  ScriptedRandom draws = Draws({0.0, 0.0});  // one mine at (1, 1) of a 3 x 3 board
  Board board;
  board.Deal(3, 3, 0, 1, draws);
  Mark(board, {1, 2}, 2);
  EXPECT_EQ(board.RevealCell({1, 2}), (std::vector<Cell>{{1, 2}})) << "a question mark is no protection";
  EXPECT_EQ(board.CellState(1, 2), kUncovered);
  EXPECT_EQ(board.RevealCell({1, 1}), (std::vector<Cell>{{1, 1}})) << "the mine opens no area";
  EXPECT_EQ(board.CellState(2, 2), kCovered);
}

TEST(BoardCycleMark, FlagQuestionMarkAndBackButNotOnAnUncoveredCell) {
  ScriptedRandom none = Draws({});
  Board board;
  board.Deal(2, 1, 0, 0, none);
  for (CellStateValue state : {kFlagged, kQuestioned, kCovered, kFlagged}) {
    EXPECT_EQ(board.CycleMark({1, 1}), (std::vector<Cell>{{1, 1}}));
    EXPECT_EQ(board.CellState(1, 1), state);
  }
  board.RevealCell({1, 2});
  EXPECT_TRUE(board.CycleMark({1, 2}).empty());
  EXPECT_EQ(board.CellState(1, 2), kUncovered);
}

TEST(BoardRevealCell, TheLargestEmptyBoardOpensWholeFromOneCell) {
  ScriptedRandom none = Draws({});
  Board board;
  board.Deal(117, 63, 0, 0, none);
  EXPECT_EQ(board.RevealCell({30, 60}).size(), std::size_t(117 * 63));
  EXPECT_FALSE(board.SafeCellsLeft());
}

TEST(BoardRules, MarkedSafeCellsDoNotKeepTheGameGoing) {
  ScriptedRandom draws = Draws({0.0, 0.0});  // one mine at (1, 1) of a 2 x 2 board
  Board board;
  board.Deal(2, 2, 0, 1, draws);
  board.RevealCell({1, 2});
  Mark(board, {2, 1}, 1);
  EXPECT_TRUE(board.SafeCellsLeft());
  Mark(board, {2, 2}, 2);
  EXPECT_FALSE(board.SafeCellsLeft());
}

TEST(BoardRules, HintCandidatesAreUnopenedSafeCellsInRowOrder) {
  ScriptedRandom draws = Draws({0.0, 0.0});  // mine at (1, 1) of 3 x 2
  Board board;
  board.Deal(3, 2, 0, 1, draws);
  board.RevealCell({1, 2});
  Mark(board, {2, 1}, 1);
  Mark(board, {2, 3}, 2);
  EXPECT_EQ(board.HintCandidates(), (std::vector<Cell>{{1, 3}, {2, 1}, {2, 2}, {2, 3}}));
}

}  // namespace
}  // namespace game
