#include "game/board.h"

namespace game {

void Board::Deal(int width, int height, int mineRate, int mineCount, RandomSource& random) {
  mineGrid_ = Grid<bool>(height, width);
  adjacentCount_ = Grid<std::int32_t>(height, width);
  cellState_ = Grid<CellStateValue>(height, width);
  changed_.MarkAll(height, width);
  if (mineRate > 0) {
    LayMinesByRate(mineRate, random);
  } else if (mineCount > 0) {
    LayMinesByCount(mineCount, random);
  }
  CountNeighbours();
}

void Board::LayMinesByRate(int mineRate, RandomSource& random) {
  for (int i = 1; i <= Height(); ++i) {
    for (int j = 1; j <= Width(); ++j) {
      if (random.NextInt(mineRate) == 1) mineGrid_(i, j) = true;
    }
  }
}

void Board::LayMinesByCount(int mineCount, RandomSource& random) {
  const long long cells = static_cast<long long>(Width()) * Height();
  if (mineCount >= cells) {
    // Asking for as many mines as cells, or more, fills the board: random
    // draws would otherwise search long for the last free cell, or forever.
    for (int i = 1; i <= Height(); ++i)
      for (int j = 1; j <= Width(); ++j) mineGrid_(i, j) = true;
    return;
  }
  int placed = 0;
  do {
    const int column = random.NextInt(Width());
    const int row = random.NextInt(Height());
    if (!mineGrid_(row, column)) {
      mineGrid_(row, column) = true;
      ++placed;
    }
  } while (placed != mineCount);
}

void Board::CountNeighbours() {
  for (int i = 1; i <= Height(); ++i) {
    for (int j = 1; j <= Width(); ++j) {
      if (mineGrid_(i, j)) continue;
      for (const auto& offset : kNeighbourOffsets) {  // cppcheck-suppress constVariable
        const int row = i + offset[0], column = j + offset[1];
        if (mineGrid_.Contains(row, column) && mineGrid_(row, column)) ++adjacentCount_(i, j);
      }
    }
  }
}

std::vector<Cell> Board::OpenEmptyArea(int row, int column) {
  // Each frame is a cell being opened from and the next neighbour to visit,
  // exactly what a recursive call would keep on its stack.
  struct Frame {
    Cell cell;
    int nextNeighbour;
  };
  std::vector<Cell> opened;
  std::vector<Frame> stack{{{row, column}, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.nextNeighbour == 8) {
      stack.pop_back();
      continue;
    }
    const auto& offset = kNeighbourOffsets[frame.nextNeighbour++];
    const Cell neighbour{frame.cell.row + offset[0], frame.cell.column + offset[1]};
    if (!cellState_.Contains(neighbour.row, neighbour.column)) continue;
    if (cellState_(neighbour.row, neighbour.column) == kUncovered) continue;
    cellState_(neighbour.row, neighbour.column) = kUncovered;
    changed_.Mark(neighbour);
    opened.push_back(neighbour);
    if (adjacentCount_(neighbour.row, neighbour.column) == 0) stack.push_back({neighbour, 0});
  }
  return opened;
}

std::vector<Cell> Board::CycleMark(Cell cell) {
  CellStateValue& state = cellState_(cell.row, cell.column);
  switch (state) {
    case kCovered:
      state = kFlagged;
      break;
    case kFlagged:
      state = kQuestioned;
      break;
    case kQuestioned:
      state = kCovered;
      break;
    default:
      return {};
  }
  changed_.Mark(cell);
  return {cell};
}

std::vector<Cell> Board::RevealCell(Cell cell) {
  cellState_(cell.row, cell.column) = kUncovered;
  changed_.Mark(cell);
  std::vector<Cell> uncovered{cell};
  if (!mineGrid_(cell.row, cell.column) && adjacentCount_(cell.row, cell.column) == 0) {
    const std::vector<Cell> area = OpenEmptyArea(cell.row, cell.column);
    uncovered.insert(uncovered.end(), area.begin(), area.end());
  }
  return uncovered;
}

bool Board::SafeCellsLeft() const {
  for (int i = 1; i <= Height(); ++i)
    for (int j = 1; j <= Width(); ++j)
      if (!mineGrid_(i, j) && cellState_(i, j) == kCovered) return true;
  return false;
}

std::vector<Cell> Board::HintCandidates() const {
  std::vector<Cell> candidates;
  for (int i = 1; i <= Height(); ++i)
    for (int j = 1; j <= Width(); ++j)
      if (!mineGrid_(i, j) && cellState_(i, j) != kUncovered) candidates.push_back({i, j});
  return candidates;
}

}  // namespace game
