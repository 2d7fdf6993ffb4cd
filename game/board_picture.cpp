#include "game/board_picture.h"

namespace game {

namespace {

// The peek's mines show at about half strength.
constexpr int kPeekAlpha = 128;

}  // namespace

void BoardPicture::Redraw(const Board& board, const BoardView& view, const TileSheet& sheet,
                          tobrek::DrawingSurface& surface) {
  if (drawn_.Rows() != board.Height() || drawn_.Columns() != board.Width()) {
    drawn_ = Grid<std::optional<Look>>(board.Height(), board.Width());
  }
  for (int i = 1; i <= board.Height(); ++i) {
    for (int j = 1; j <= board.Width(); ++j) {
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
