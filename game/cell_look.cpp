#include "game/cell_look.h"

namespace game {

std::optional<Tile> LookOf(const Board& board, Cell cell, Ending ending) {
  const CellStateValue state = board.CellState(cell);
  const bool mine = board.MineGrid(cell.row, cell.column);
  if (ending != Ending::InPlay) {
    if (mine && state != kFlagged) {
      const bool exploded = ending == Ending::TimedOut || state == kUncovered;
      return exploded ? Tile::ExplodedMine : Tile::Mine;
    }
    if (!mine && state == kFlagged) return Tile::WrongFlag;
    return std::nullopt;
  }
  switch (state) {
    case kCovered:
      return Tile::Covered;
    case kFlagged:
      return Tile::Flag;
    case kQuestioned:
      return Tile::QuestionMark;
    case kUncovered: {
      if (mine) return Tile::ExplodedMine;
      const int count = board.AdjacentCount(cell.row, cell.column);
      if (count == 0) return Tile::Empty;
      if (count >= 1 && count <= 8) return NumberTile(count);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace game
