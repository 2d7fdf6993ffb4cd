#pragma once
// The mouse messages of a window as the game's handlers take them: the
// left, right and middle buttons by their codes (1, 2, 4), a move with the
// sum of the buttons held. Other buttons mean nothing to the game.
#include <cstdint>

#include "common/win32/windows_api.h"

namespace game {

struct MouseEvent {
  enum Kind { None, Press, Move, Release };
  Kind kind = None;
  std::int16_t button = 0;  // a press's or a release's button
  std::int16_t held = 0;    // the buttons down after the message
};

MouseEvent ReadMouseMessage(UINT message, WPARAM wParam);

}  // namespace game
