#include "game/board_view.h"

namespace game {

void BoardView::NewBoard(const Board& board) {
  pressed_ = Grid<bool>(board.Height(), board.Width());
  peeking_ = false;
  ending_ = Ending::InPlay;
  MarkAll();
}

void BoardView::ShowPressed(Cell cell) {
  if (!pressed_.Contains(cell.row, cell.column)) return;
  pressed_(cell.row, cell.column) = true;
  changed_.Mark(cell);
}

bool BoardView::Pressed(Cell cell) const {
  return pressed_.Contains(cell.row, cell.column) && pressed_(cell.row, cell.column);
}

void BoardView::DropPressed(Cell cell) {
  if (!pressed_.Contains(cell.row, cell.column)) return;
  pressed_(cell.row, cell.column) = false;
  changed_.Mark(cell);
}

void BoardView::BeginPeek() {
  peeking_ = true;
  MarkAll();
}

void BoardView::EndPeek(const Board& board) {
  peeking_ = false;
  MarkAll();
  for (int i = 1; i <= board.Height(); ++i)
    for (int j = 1; j <= board.Width(); ++j)
      if (board.MineGrid(i, j)) DropPressed({i, j});
}

void BoardView::SetEnding(Ending ending) {
  ending_ = ending;
  MarkAll();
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
