#include "game/board_picture.h"

namespace game {

namespace {

// The peek's mines show at about half strength.
constexpr int kPeekAlpha = 128;

}  // namespace

void BoardPicture::Redraw(Board& board, BoardView& view, const TileSheet& sheet, tobrek::DrawingSurface& surface) {
  tobrek::Box changed = board.TakeChanged().United(view.TakeChanged());
  if (drawn_.Rows() != board.Height() || drawn_.Columns() != board.Width()) {
    drawn_ = Grid<std::optional<Look>>(board.Height(), board.Width());
    changed = {1, 1, board.Width() + 1, board.Height() + 1};
  }
  for (int i = changed.top; i < changed.bottom; ++i) {
    for (int j = changed.left; j < changed.right; ++j) {
      const Cell cell{i, j};
      const std::optional<Look> look = view.LookOf(board, cell);
      std::optional<Look>& drawn = drawn_(i, j);
      if (!look || look == drawn) continue;
      const tobrek::Point at = tobrek::CellOrigin(cell);
      // The peek blends over the tile the cell already shows.
      const bool tileShown = look->minePeek && drawn == Look{look->tile};
      if (!tileShown) surface.CopyFrom(sheet.Surface(), TileBox(look->tile), at);
      if (look->minePeek) surface.BlendFrom(sheet.Surface(), TileBox(Tile::Mine), at, kPeekAlpha);
      drawn = look;
    }
  }
}

std::optional<Look> BoardPicture::Drawn(Cell cell) const {
  if (!drawn_.Contains(cell.row, cell.column)) return std::nullopt;
  return drawn_(cell.row, cell.column);
}

}  // namespace game
