#pragma once
// Which tile the board's state gives a cell: the one place that turns that
// state into pictures, for a game in play and for the two ways a game is
// lost. The window's view (board_view.h) adds the pressed look and the peek.
#include <optional>

#include "game/board.h"
#include "game/tile_sheet.h"

namespace game {

enum class Ending {
  InPlay,
  LostOnMine,  // the uncovered mine explodes, the others show plainly
  TimedOut,    // every mine that is not flagged explodes
};

// In play: the cell's own look (nothing for a count the board cannot
// have). After a loss: only what the loss shows (mines that are not
// flagged, and flags on cells without one); nothing where a cell keeps
// the look it has.
std::optional<Tile> LookOf(const Board& board, Cell cell, Ending ending = Ending::InPlay);

}  // namespace game
