#pragma once
// A grid of values indexed (row, column), both from 1: the board's three
// grids and the looks the window last drew.
#include <cstddef>
#include <vector>

namespace game {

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
