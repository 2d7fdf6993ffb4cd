#pragma once
// The board as the window last drew it: one look per cell. A redraw
// compares every cell's look with the one it drew there last and draws the
// cells that differ, and only those; the handlers never draw themselves.
// The looks and the tile sheet are all it takes to paint any cell again.
#include <optional>

#include "common/drawing_surface.h"
#include "game/board.h"
#include "game/board_view.h"
#include "game/grid.h"
#include "game/tile_sheet.h"

namespace game {

class BoardPicture {
 public:
  // Draws, row by row, each cell whose look has changed since it was last
  // drawn (every cell the first time, or when the board's size changes).
  // It looks at the cells the board and the view say changed, and takes
  // that news from them.
  void Redraw(Board& board, BoardView& view, const TileSheet& sheet, tobrek::DrawingSurface& surface);

  // The look last drawn on the cell; nothing before its first drawing.
  std::optional<Look> Drawn(Cell cell) const;

 private:
  Grid<std::optional<Look>> drawn_;
};

}  // namespace game
