#pragma once
// A grid of values indexed (row, column), both from 1: the board's three
// grids and the looks the window last drew; and the block of cells that
// changed since a redraw last asked.
#include <cstddef>
#include <utility>
#include <vector>

#include "common/board_geometry.h"

namespace game {

// The smallest block of cells holding every cell marked since it was last
// taken, as a box of cells: columns left ... right - 1, rows top ...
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

template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int columns) : rows_(rows), columns_(columns), cells_(std::size_t(rows) * columns, T{}) {}
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Contains(int row, int column) const { return row >= 1 && row <= rows_ && column >= 1 && column <= columns_; }
  // A reference, or for bool the vector's stand-in for one.
  typename std::vector<T>::reference operator()(int row, int column) { return cells_[Index(row, column)]; }
  typename std::vector<T>::const_reference operator()(int row, int column) const { return cells_[Index(row, column)]; }

 private:
  std::size_t Index(int row, int column) const { return std::size_t(row - 1) * columns_ + (column - 1); }
  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace game
