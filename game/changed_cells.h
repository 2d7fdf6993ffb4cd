#pragma once
// Which cells a redraw has to look at again.
#include <utility>

#include "common/board_geometry.h"

namespace game {

// The smallest block holding every cell marked since it was last taken,
// as a box of cells: columns left ... right - 1, rows top ...
// bottom - 1. The board and its view keep one each, so that a redraw looks
// at the cells that may have changed and not at every cell.
class ChangedCells {
 public:
  void Mark(tobrek::Cell cell) { block_ = block_.United({cell.column, cell.row, cell.column + 1, cell.row + 1}); }
  void MarkAll(int rows, int columns) { block_ = block_.United({1, 1, columns + 1, rows + 1}); }
  // The block, forgotten here; empty when nothing changed.
  tobrek::Box Take() { return std::exchange(block_, tobrek::Box{}); }

 private:
  tobrek::Box block_;
};

}  // namespace game
