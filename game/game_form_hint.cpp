// The hint button: one peek at every mine, or a number of uncoverings of
// random safe cells.
#include "game/game_form.h"

namespace game {

namespace {

// The peek shows the mines for at least half a second, in rounds of one
// millisecond each followed by the pending events.
constexpr int kPeekRounds = 500;

}  // namespace

void Form1::Command1Click() {
  if (HintsLeft == -1)
    PeekAtMines();
  else
    UncoverRandomSafeCell();
}

void Form1::PeekAtMines() {
  window_.SetEnabled(false);
  view_.BeginPeek();
  Refresh();

  const std::uint64_t board = boardsDealt_;
  for (int round = 0; round < kPeekRounds; ++round) {
    window_.Pause(1);
    window_.ProcessPendingEvents();
  }

  // A game that ended during the pause (the time ran out) keeps what its
  // end showed, and a board dealt since is not this peek's to touch.
  const bool sameGame = board == boardsDealt_ && !GameOver && !closed_;
  if (sameGame) {
    view_.EndPeek(board_);
    Refresh();
  }
  window_.SetEnabled(true);
  if (board == boardsDealt_) Command1.SetVisible(false);
}

void Form1::UncoverRandomSafeCell() {
  HintsLeft = HintsLeft - 1;
  Command1.SetCaption("ヒント " + std::to_string(HintsLeft));
  const std::vector<Cell> candidates = board_.HintCandidates();
  // Only a board made all of mines has no candidate: nothing to uncover.
  if (!candidates.empty()) {
    const Cell chosen = candidates[services_.random.NextInt(static_cast<int>(candidates.size())) - 1];
    const tobrek::Point centre = tobrek::CellCentre(chosen);
    MouseUp(kLeftButton, 0, float(centre.x), float(centre.y));
  }
  if (HintsLeft == 0) Command1.SetVisible(false);
}

}  // namespace game
