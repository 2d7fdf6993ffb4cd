#pragma once
// What the window shows of the board beyond the board's own state: the
// pressed look under the left button, the hint's peek at the mines and the
// way a lost game shows them. The handlers change it along with the board;
// the redraw reads the two, and nothing else, to know what each cell shows.
#include <optional>

#include "game/board.h"
#include "game/cell_look.h"
#include "game/changed_cells.h"
#include "game/grid.h"
#include "game/tile_sheet.h"

namespace game {

// What a cell shows: a tile and, while the hint peeks, the mine at half
// strength over it.
struct Look {
  Tile tile = Tile::Covered;
  bool minePeek = false;
  bool operator==(const Look&) const = default;
};

class BoardView {
 public:
  // A new board shows the board alone: nothing pressed, no peek, in play.
  void NewBoard(const Board& board);

  // The pressed look, on a covered or question-marked cell, until the
  // cell's own look is drawn over it. Several cells can keep it: a left
  // press leaves the cell pressed before it as it is.
  void ShowPressed(Cell cell);
  void DropPressed(Cell cell);

  // The peek blends the mines that are not uncovered over their looks.
  // Its end draws every mine by its state again, pressed or not.
  void BeginPeek();
  void EndPeek(const Board& board);

  // A loss draws what it shows over every other look.
  void SetEnding(Ending ending);

  // What the cell shows; nothing where it keeps what it last showed (a
  // neighbour count no board has).
  std::optional<Look> LookOf(const Board& board, Cell cell) const;

  // The block of cells whose look this view changed since the last call;
  // empty when none.
  tobrek::Box TakeChanged() { return changed_.Take(); }

 private:
  bool Pressed(Cell cell) const;

  void MarkAll() { changed_.MarkAll(pressed_.Rows(), pressed_.Columns()); }

  Grid<bool> pressed_;
  bool peeking_ = false;
  Ending ending_ = Ending::InPlay;
  ChangedCells changed_;
};

}  // namespace game
