#include "game/win32/mouse_buttons.h"

#include "game/game_form.h"

namespace game {

namespace {

std::int16_t ButtonsHeld(WPARAM keys) {
  std::int16_t held = 0;
  if (keys & MK_LBUTTON) held += kLeftButton;
  if (keys & MK_RBUTTON) held += kRightButton;
  if (keys & MK_MBUTTON) held += kMiddleButton;
  return held;
}

}  // namespace

MouseEvent ReadMouseMessage(UINT message, WPARAM wParam) {
  const std::int16_t held = ButtonsHeld(wParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      return {MouseEvent::Press, kLeftButton, held};
    case WM_RBUTTONDOWN:
      return {MouseEvent::Press, kRightButton, held};
    case WM_MBUTTONDOWN:
      return {MouseEvent::Press, kMiddleButton, held};
    case WM_LBUTTONUP:
      return {MouseEvent::Release, kLeftButton, held};
    case WM_RBUTTONUP:
      return {MouseEvent::Release, kRightButton, held};
    case WM_MBUTTONUP:
      return {MouseEvent::Release, kMiddleButton, held};
    case WM_MOUSEMOVE:
      return {MouseEvent::Move, 0, held};
    default:
      return {};
  }
}

}  // namespace game
