#pragma once
// Where a board lies in the game's client area: 32 x 32 cells inside a
// 32-pixel margin. The game draws and hit-tests with this, and the
// settings program sizes the largest board that fits a screen with it.
#include <optional>

#include "common/drawing_surface.h"

namespace tobrek {

// A cell of the board: rows and columns both count from 1.
struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell&) const = default;
};

inline constexpr int kCellSize = 32;
inline constexpr int kBoardMargin = 32;

// The client pixel of the cell's top-left corner.
constexpr Point CellOrigin(Cell cell) {
  return {kBoardMargin + kCellSize * (cell.column - 1), kBoardMargin + kCellSize * (cell.row - 1)};
}

// The middle of the cell, where a hint's release lands.
constexpr Point CellCentre(Cell cell) {
  return {CellOrigin(cell).x + kCellSize / 2, CellOrigin(cell).y + kCellSize / 2};
}

// The client area of a board of this many cells, margin included.
constexpr int ClientExtent(int cells) { return kCellSize * cells + 2 * kBoardMargin; }

// The cell under a pointer position, or nothing in the margin. The
// position is compared as the real number it is.
std::optional<Cell> CellUnderPoint(float x, float y, int columns, int rows);

// The most cells across (or down) whose game window fits a screen of
// `screenPixels` when its frame takes `framePixels`.
constexpr int CellsThatFit(int screenPixels, int framePixels) {
  return (screenPixels - framePixels - 2 * kBoardMargin) / kCellSize;
}

}  // namespace tobrek
