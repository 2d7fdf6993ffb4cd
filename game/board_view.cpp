#include "game/board_view.h"

namespace game {

void BoardView::NewBoard(const Board& board) {
  pressed_ = Grid<bool>(board.Height(), board.Width());
  peeking_ = false;
  ending_ = Ending::InPlay;
}

void BoardView::ShowPressed(Cell cell) {
  if (pressed_.Contains(cell.row, cell.column)) pressed_(cell.row, cell.column) = true;
}

bool BoardView::Pressed(Cell cell) const {
  return pressed_.Contains(cell.row, cell.column) && pressed_(cell.row, cell.column);
}

void BoardView::DropPressed(Cell cell) {
  if (pressed_.Contains(cell.row, cell.column)) pressed_(cell.row, cell.column) = false;
}

void BoardView::BeginPeek() { peeking_ = true; }

void BoardView::EndPeek(const Board& board) {
  peeking_ = false;
  for (int i = 1; i <= board.Height(); ++i)
    for (int j = 1; j <= board.Width(); ++j)
      if (board.MineGrid(i, j)) DropPressed({i, j});
}

std::optional<Look> BoardView::LookOf(const Board& board, Cell cell) const {
  if (ending_ != Ending::InPlay) {
    if (const std::optional<Tile> shown = game::LookOf(board, cell, ending_)) return Look{*shown};
  }
  const CellStateValue state = board.CellState(cell);
  std::optional<Tile> tile = game::LookOf(board, cell);
  if (Pressed(cell) && (state == kCovered || state == kQuestioned)) tile = Tile::Empty;
  if (!tile) return std::nullopt;
  return Look{*tile, peeking_ && board.MineGrid(cell.row, cell.column) && state != kUncovered};
}

}  // namespace game
