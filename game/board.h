#pragma once
// The board of one game and its rules: where the mines lie, how many
// neighbours of each safe cell hold one, what the player sees of each cell,
// how marks cycle and which cells an uncovering opens. Knows nothing of
// pixels: every rule returns the cells it changed, and the board keeps the
// block of them until a redraw takes it.
#include <cstdint>
#include <vector>

#include "common/board_geometry.h"
#include "game/changed_cells.h"
#include "game/grid.h"
#include "game/random_source.h"

namespace game {

using tobrek::Cell;

// What the player sees of a cell.
enum CellStateValue : std::int32_t {
  kCovered = 0,
  kUncovered = 1,
  kFlagged = 2,
  kQuestioned = 3,
};

class Board {
 public:
  // Deals a new board: fresh zeroed grids, mines by rate (wins when > 0),
  // else by count, else none; then the neighbour counts.
  void Deal(int width, int height, int mineRate, int mineCount, RandomSource& random);

  int Width() const { return mineGrid_.Columns(); }
  int Height() const { return mineGrid_.Rows(); }
  bool Contains(Cell cell) const { return mineGrid_.Contains(cell.row, cell.column); }

  bool MineGrid(int row, int column) const { return mineGrid_(row, column); }
  // Mines among a safe cell's neighbours; 0 for a mine.
  std::int32_t AdjacentCount(int row, int column) const { return adjacentCount_(row, column); }
  // What the player sees.
  CellStateValue CellState(int row, int column) const { return cellState_(row, column); }
  CellStateValue CellState(Cell cell) const { return cellState_(cell.row, cell.column); }

  // A right press: covered -> flagged -> question-marked -> covered; an
  // uncovered cell keeps its state. The cells whose state changed.
  std::vector<Cell> CycleMark(Cell cell);

  // Uncovers the cell (a mine too: the one that loses the game); a safe
  // cell with no neighbouring mine opens its area as well. The cells
  // uncovered, the cell itself first, then the area in opening order.
  std::vector<Cell> RevealCell(Cell cell);

  // Uncovers every cell reached from (row, column), a cell with no
  // neighbouring mine, depth first in the fixed neighbour order; returns
  // the cells it uncovered, in that order. An explicit stack stands in for
  // recursion, so even the largest empty board opens without deep calls.
  std::vector<Cell> OpenEmptyArea(int row, int column);

  // True while a cell without a mine is still covered and unmarked.
  bool SafeCellsLeft() const;

  // The cells a hint may pick: no mine and not uncovered, row-major.
  std::vector<Cell> HintCandidates() const;

  // The block of cells whose state changed since the last call (a deal
  // changes them all); empty when none did.
  tobrek::Box TakeChanged() { return changed_.Take(); }

 private:
  void LayMinesByRate(int mineRate, RandomSource& random);
  void LayMinesByCount(int mineCount, RandomSource& random);
  void CountNeighbours();

  Grid<bool> mineGrid_;
  Grid<std::int32_t> adjacentCount_;
  Grid<CellStateValue> cellState_;
  ChangedCells changed_;
};

// The eight neighbour offsets (row, column) in the game's fixed order:
// up-left, up, up-right, left, right, down-left, down, down-right.
inline constexpr int kNeighbourOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace game
