// Mouse play: pressing, marking and uncovering cells, winning and losing.
#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>

#include "game/game_window.h"

namespace game {

namespace {

std::int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

std::int16_t ButtonsHeld(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & button) code += ButtonCode(button);
  return code;
}

}  // namespace

void Form1::mousePressEvent(QMouseEvent* event) {
  MouseDown(ButtonCode(event->button()), 0, float(event->position().x()), float(event->position().y()));
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
  MouseMove(ButtonsHeld(event->buttons()), 0, float(event->position().x()), float(event->position().y()));
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
  MouseUp(ButtonCode(event->button()), 0, float(event->position().x()), float(event->position().y()));
}

bool Form1::CellAt(float x, float y, int& row, int& column) const {
  if (x < 32 || x >= 32.0f * MassX + 32 || y < 32 || y >= 32.0f * MassY + 32) return false;
  column = static_cast<int>(std::floor(x / 32));
  row = static_cast<int>(std::floor(y / 32));
  return true;
}

void Form1::MouseDown(std::int16_t button, std::int16_t, float x, float y) {
  if (GameOver == 1) return;
  int i = 0, j = 0;
  if (button == kLeftButton) {
    if (!CellAt(x, y, i, j)) return;
    const int state = board_.CellState(i, j);
    if (state == kUncovered || state == kFlagged) return;
    DrawTile(Tile::Empty, i, j);
    PressedCol = j;
    PressedRow = i;
    Refresh();
  } else if (button == kRightButton) {
    if (!CellAt(x, y, i, j)) return;
    auto& state = board_.CellState(i, j);
    switch (state) {
      case kCovered:
        DrawTile(Tile::Flag, i, j);
        state = kFlagged;
        break;
      case kFlagged:
        DrawTile(Tile::QuestionMark, i, j);
        state = kQuestioned;
        break;
      case kQuestioned:
        DrawTile(Tile::Covered, i, j);
        state = kCovered;
        break;
      default:
        break;
    }
    Refresh();
  }
}

void Form1::RestorePressedCell() {
  if (!board_.CellState.Contains(PressedRow, PressedCol)) return;
  const int state = board_.CellState(PressedRow, PressedCol);
  if (state == kCovered) DrawTile(Tile::Covered, PressedRow, PressedCol);
  if (state == kQuestioned) DrawTile(Tile::QuestionMark, PressedRow, PressedCol);
}

void Form1::MouseMove(std::int16_t button, std::int16_t, float x, float y) {
  if (GameOver == 1 || button != kLeftButton) return;
  const bool recorded = PressedCol > 0 && PressedRow > 0;
  auto clearRecord = [&] {
    RestorePressedCell();
    PressedCol = 0;
    PressedRow = 0;
    Refresh();
  };
  int i = 0, j = 0;
  if (!CellAt(x, y, i, j)) {
    if (recorded) clearRecord();
    return;
  }
  const bool isRecorded = PressedRow == i && PressedCol == j;
  switch (board_.CellState(i, j)) {
    case kCovered:
    case kQuestioned:
      if (recorded && !isRecorded) RestorePressedCell();
      DrawTile(Tile::Empty, i, j);
      PressedCol = j;
      PressedRow = i;
      Refresh();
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
  if (GameOver == 1) {
    Start(MassX, MassY);
    GameOver = 0;
    return;
  }
  if (button != kLeftButton) return;
  int i = 0, j = 0;
  if (!CellAt(x, y, i, j)) return;
  const int state = board_.CellState(i, j);
  if (state == kFlagged || state == kUncovered) return;
  if (board_.MineGrid(i, j) == 1) {
    LoseOnMine(i, j);
    return;
  }
  const bool opensArea = board_.AdjacentCount(i, j) == 0;
  RevealCell(32 * j, 32 * i, j, i);
  if (opensArea) OpenEmptyArea(j, i);
  if (SoundOff == 0) {
    if (opensArea)
      sound_.PlayAreaReveal();
    else
      sound_.PlayNumberReveal();
  }
  if (board_.SafeCellsLeft() == 0) Win();
  Refresh();
}

void Form1::RevealCell(int x, int y, int col, int row) {
  const int count = board_.AdjacentCount(row, col);
  if (count == 0)
    DrawTileAt(Tile::Empty, x, y);
  else if (count >= 1 && count <= 8)
    DrawTileAt(NumberTile(count), x, y);
  board_.CellState(row, col) = kUncovered;
}

void Form1::OpenEmptyArea(int col, int row) {
  // The board decides which cells open, in depth-first order; here they
  // only get their tiles.
  for (const Cell& cell : board_.OpenEmptyArea(col, row)) {
    const int count = board_.AdjacentCount(cell.row, cell.column);
    if (count == 0)
      DrawTile(Tile::Empty, cell.row, cell.column);
    else if (count >= 1 && count <= 8)
      DrawTile(NumberTile(count), cell.row, cell.column);
  }
}

void Form1::Win() {
  setWindowTitle(QStringLiteral("ゲームクリア"));
  GameOver = 1;
  Command1->hide();
  Timer2.stop();
  if (SoundOff == 0) {
    Timer1.stop();
    sound_.PlayWinFanfare();
  }
}

void Form1::ShowMinesAfterLoss(Tile mineTile) {
  for (int k = 1; k <= MassY; ++k) {
    for (int l = 1; l <= MassX; ++l) {
      const int state = board_.CellState(k, l);
      if (board_.MineGrid(k, l) == 1 && state != kFlagged)
        DrawTile(mineTile, k, l);
      else if (board_.MineGrid(k, l) == 0 && state == kFlagged)
        DrawTile(Tile::WrongFlag, k, l);
    }
  }
}

void Form1::LoseOnMine(int row, int column) {
  ShowMinesAfterLoss(Tile::Mine);
  DrawTile(Tile::ExplodedMine, row, column);
  board_.CellState(row, column) = kUncovered;
  FinishLoss();
}

void Form1::FinishLoss() {
  setWindowTitle(QStringLiteral("ゲームオーバー"));
  GameOver = 1;
  Command1->hide();
  Timer2.stop();
  const std::uint64_t board = boardsDealt_;
  QCoreApplication::processEvents();
  // A release that ran during the event processing may have dealt a new
  // board and started its music; that game keeps it. A closed window has
  // shut its sound down for good.
  if (board == boardsDealt_ && !closed_ && SoundOff == 0) {
    Timer1.stop();
    sound_.PlayExplosion();
  }
  Refresh();
}

}  // namespace game
