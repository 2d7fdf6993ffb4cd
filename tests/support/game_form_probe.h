#pragma once
// Reaches the game's private state for the tests.
#include "game/game_form.h"

namespace game {

class Form1Probe {
 public:
  explicit Form1Probe(Form1& form) : f(form) {}
  int MassX() const { return f.MassX; }
  int MassY() const { return f.MassY; }
  bool GameOver() const { return f.GameOver; }
  int HintsLeft() const { return f.HintsLeft; }
  int TimeLeft() const { return f.TimeLeft; }
  int PressedCol() const { return f.PressedCol; }
  int PressedRow() const { return f.PressedRow; }
  int MineRate() const { return f.MineRate; }
  int MineCount() const { return f.MineCount; }
  bool SoundOff() const { return f.SoundOff; }
  const TileSheet& Sheet() const { return *f.Picture1; }
  const Board& CurrentBoard() const { return f.board_; }
  const BoardPicture& Picture() const { return f.picture_; }
  const GameSound& Sound() const { return f.sound_; }

 private:
  Form1& f;
};

}  // namespace game
