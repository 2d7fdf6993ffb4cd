// Mouse play: pressing, marking and uncovering cells, winning and losing.
#include "game/game_form.h"

namespace game {

void Form1::MouseDown(std::int16_t button, std::int16_t, float x, float y) {
  if (GameOver == 1) return;
  if (button != kLeftButton && button != kRightButton) return;
  const std::optional<Cell> cell = tobrek::CellUnderPoint(x, y, MassX, MassY);
  if (!cell) return;
  if (button == kLeftButton) {
    const int state = board_.CellState(*cell);
    if (state == kUncovered || state == kFlagged) return;
    DrawTile(Tile::Empty, *cell);
    PressedCol = cell->column;
    PressedRow = cell->row;
  } else {
    for (const Cell& changed : board_.CycleMark(*cell)) DrawLook(changed);
  }
  window_.Refresh();
}

void Form1::RestorePressedCell() {
  const Cell pressed{PressedRow, PressedCol};
  if (!board_.Contains(pressed)) return;
  const int state = board_.CellState(pressed);
  if (state == kCovered || state == kQuestioned) DrawLook(pressed);
}

void Form1::MouseMove(std::int16_t button, std::int16_t, float x, float y) {
  if (GameOver == 1 || button != kLeftButton) return;
  const bool recorded = PressedCol > 0 && PressedRow > 0;
  auto clearRecord = [&] {
    RestorePressedCell();
    PressedCol = 0;
    PressedRow = 0;
    window_.Refresh();
  };
  const std::optional<Cell> cell = tobrek::CellUnderPoint(x, y, MassX, MassY);
  if (!cell) {
    if (recorded) clearRecord();
    return;
  }
  const bool isRecorded = PressedRow == cell->row && PressedCol == cell->column;
  switch (board_.CellState(*cell)) {
    case kCovered:
    case kQuestioned:
      if (recorded && !isRecorded) RestorePressedCell();
      DrawTile(Tile::Empty, *cell);
      PressedCol = cell->column;
      PressedRow = cell->row;
      window_.Refresh();
      break;
    case kUncovered:
      if (recorded) clearRecord();
      break;
    case kFlagged:
      if (recorded && !isRecorded) clearRecord();
      break;
    default:
      break;
  }
}

void Form1::MouseUp(std::int16_t button, std::int16_t, float x, float y) {
  // Side buttons and the like are no buttons of the game's: they neither
  // play nor deal the next board.
  if (button != kLeftButton && button != kRightButton && button != kMiddleButton) return;
  if (GameOver == 1) {
    Start(MassX, MassY);
    GameOver = 0;
    return;
  }
  if (button != kLeftButton) return;
  const std::optional<Cell> cell = tobrek::CellUnderPoint(x, y, MassX, MassY);
  if (!cell) return;
  const int state = board_.CellState(*cell);
  if (state == kFlagged || state == kUncovered) return;
  if (board_.MineGrid(cell->row, cell->column) == 1) {
    LoseOnMine(*cell);
    return;
  }
  const bool opensArea = board_.AdjacentCount(cell->row, cell->column) == 0;
  RevealCell(*cell);
  if (SoundOff == 0) {
    if (opensArea)
      sound_.PlayAreaReveal();
    else
      sound_.PlayNumberReveal();
  }
  if (board_.SafeCellsLeft() == 0) Win();
  window_.Refresh();
}

void Form1::RevealCell(Cell cell) {
  // The cell itself, then (for a cell with no neighbouring mine) its area,
  // each drawn as it now looks.
  for (const Cell& uncovered : board_.RevealCell(cell)) DrawLook(uncovered);
}

void Form1::Win() {
  window_.SetTitle("ゲームクリア");
  GameOver = 1;
  Command1.SetVisible(false);
  Timer2.SetEnabled(false);
  if (SoundOff == 0) {
    Timer1.SetEnabled(false);
    sound_.PlayWinFanfare();
  }
}

void Form1::ShowMinesAfterLoss(Ending ending) {
  for (int k = 1; k <= MassY; ++k)
    for (int l = 1; l <= MassX; ++l) DrawLook({k, l}, ending);
}

void Form1::LoseOnMine(Cell cell) {
  board_.RevealCell(cell);
  ShowMinesAfterLoss(Ending::LostOnMine);
  FinishLoss();
}

void Form1::FinishLoss() {
  window_.SetTitle("ゲームオーバー");
  GameOver = 1;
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
  if (board == boardsDealt_ && !closed_ && SoundOff == 0) {
    Timer1.SetEnabled(false);
    sound_.PlayExplosion();
  }
  window_.Refresh();
}

}  // namespace game
