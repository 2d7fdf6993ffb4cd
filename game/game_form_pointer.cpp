// Mouse play: pressing, marking and uncovering cells, winning and losing.
#include "game/game_form.h"

namespace game {

void Form1::MouseDown(std::int16_t button, std::int16_t, float x, float y) {
  if (GameOver) return;
  if (button != kLeftButton && button != kRightButton) return;
  const std::optional<Cell> cell = tobrek::CellUnderPoint(x, y, MassX, MassY);
  if (!cell) return;
  if (button == kLeftButton) {
    const CellStateValue state = board_.CellState(*cell);
    if (state == kUncovered || state == kFlagged) return;
    view_.ShowPressed(*cell);
    PressedCol = cell->column;
    PressedRow = cell->row;
  } else {
    // The new mark shows, over a pressed look too.
    for (const Cell& changed : board_.CycleMark(*cell)) view_.DropPressed(changed);
  }
  Refresh();
}

void Form1::MouseMove(std::int16_t button, std::int16_t, float x, float y) {
  if (GameOver || button != kLeftButton) return;
  const Cell recorded{PressedRow, PressedCol};
  const bool hasRecord = PressedCol > 0 && PressedRow > 0;
  // The recorded cell shows its own look again, and the record goes.
  auto clearRecord = [&] {
    view_.DropPressed(recorded);
    PressedCol = 0;
    PressedRow = 0;
    Refresh();
  };
  const std::optional<Cell> cell = tobrek::CellUnderPoint(x, y, MassX, MassY);
  if (!cell) {
    if (hasRecord) clearRecord();
    return;
  }
  const bool onRecorded = *cell == recorded;
  switch (board_.CellState(*cell)) {
    case kCovered:
    case kQuestioned:
      if (hasRecord && !onRecorded) view_.DropPressed(recorded);
      view_.ShowPressed(*cell);
      PressedCol = cell->column;
      PressedRow = cell->row;
      Refresh();
      break;
    case kUncovered:
      if (hasRecord) clearRecord();
      break;
    case kFlagged:
      if (hasRecord && !onRecorded) clearRecord();
      break;
  }
}

void Form1::MouseUp(std::int16_t button, std::int16_t, float x, float y) {
  // Side buttons and the like are no buttons of the game's: they neither
  // play nor deal the next board.
  if (button != kLeftButton && button != kRightButton && button != kMiddleButton) return;
  if (GameOver) {
    Start(MassX, MassY);
    GameOver = false;
    return;
  }
  if (button != kLeftButton) return;
  const std::optional<Cell> cell = tobrek::CellUnderPoint(x, y, MassX, MassY);
  if (!cell) return;
  const CellStateValue state = board_.CellState(*cell);
  if (state == kFlagged || state == kUncovered) return;
  if (board_.MineGrid(cell->row, cell->column)) {
    LoseOnMine(*cell);
    return;
  }
  const bool opensArea = board_.AdjacentCount(cell->row, cell->column) == 0;
  // The cell itself, then (for a cell with no neighbouring mine) its area.
  board_.RevealCell(*cell);
  if (!SoundOff) {
    if (opensArea)
      sound_.PlayAreaReveal();
    else
      sound_.PlayNumberReveal();
  }
  if (!board_.SafeCellsLeft()) Win();
  Refresh();
}

void Form1::Win() {
  window_.SetTitle("ゲームクリア");
  GameOver = true;
  Command1.SetVisible(false);
  Timer2.SetEnabled(false);
  if (!SoundOff) {
    Timer1.SetEnabled(false);
    sound_.PlayWinFanfare();
  }
}

void Form1::LoseOnMine(Cell cell) {
  board_.RevealCell(cell);
  view_.SetEnding(Ending::LostOnMine);
  FinishLoss();
}

void Form1::FinishLoss() {
  // Drawn before the pending events run, so that a repaint among them
  // shows the loss.
  Redraw();
  window_.SetTitle("ゲームオーバー");
  GameOver = true;
  Command1.SetVisible(false);
  Timer2.SetEnabled(false);
  const std::uint64_t board = boardsDealt_;
  if (!processingLossEvents_) {
    processingLossEvents_ = true;
    window_.ProcessPendingEvents();
    processingLossEvents_ = false;
  }
  // A release that ran during the event processing may have dealt a new
  // board and started its music; that game keeps it. A closed window has
  // shut its sound down for good.
  // cppcheck-suppress knownConditionTrueFalse ; the events may have dealt a board
  if (board == boardsDealt_ && !closed_ && !SoundOff) {
    Timer1.SetEnabled(false);
    sound_.PlayExplosion();
  }
  Refresh();
}

}  // namespace game
