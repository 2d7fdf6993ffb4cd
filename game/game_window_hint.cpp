// The hint button: one peek at every mine, or a number of uncoverings of
// random safe cells.
#include <QCoreApplication>
#include <QThread>

#include "game/game_window.h"

namespace game {

void Form1::Command1Click() {
  if (HintsLeft == -1)
    PeekAtMines();
  else
    UncoverRandomSafeCell();
}

void Form1::PeekAtMines() {
  setEnabled(false);
  for (int i = 1; i <= MassY; ++i)
    for (int j = 1; j <= MassX; ++j)
      if (board_.MineGrid(i, j) == 1 && board_.CellState(i, j) != kUncovered) BlendTile(Tile::Mine, i, j);
  Refresh();

  const std::uint64_t board = boardsDealt_;
  for (int round = 0; round < 500; ++round) {
    QThread::msleep(1);
    QCoreApplication::processEvents();
  }

  // A game that ended during the pause (the time ran out) keeps what its
  // end showed, and a board dealt since is not this peek's to touch.
  const bool sameGame = board == boardsDealt_ && GameOver == 0 && !closed_;
  if (sameGame) {
    for (int i = 1; i <= MassY; ++i) {
      for (int j = 1; j <= MassX; ++j) {
        if (board_.MineGrid(i, j) != 1) continue;
        switch (board_.CellState(i, j)) {
          case kCovered:
            DrawTile(Tile::Covered, i, j);
            break;
          case kFlagged:
            DrawTile(Tile::Flag, i, j);
            break;
          case kQuestioned:
            DrawTile(Tile::QuestionMark, i, j);
            break;
          default:
            break;
        }
      }
    }
    Refresh();
  }
  setEnabled(true);
  if (board == boardsDealt_) Command1->hide();
}

void Form1::UncoverRandomSafeCell() {
  HintsLeft = HintsLeft - 1;
  Command1->setText(QStringLiteral("ヒント ") + QString::number(HintsLeft));
  const std::vector<Cell> candidates = board_.HintCandidates();
  // Only a board made all of mines has no candidate: nothing to uncover.
  if (!candidates.empty()) {
    const Cell chosen = candidates[services_.random.NextInt(static_cast<int>(candidates.size())) - 1];
    MouseUp(kLeftButton, 0, 32.0f * chosen.column + 16, 32.0f * chosen.row + 16);
  }
  if (HintsLeft == 0) Command1->hide();
}

}  // namespace game
