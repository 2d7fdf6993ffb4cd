#include "game/win32/game_window.h"

#include <windowsx.h>

#include "game/win32/mouse_buttons.h"

namespace game {

namespace {

// What waits for the first frame runs this long after the first paint: a
// timer's tick comes only once the message queue is empty, and an idle
// window's picture has reached the screen.
constexpr int kAfterFirstPaint = USER_TIMER_MINIMUM;

}  // namespace

GameWindow::GameWindow(GameServices services)
    : SurfaceWindow(Form1::kInitialClientSize, Form1::kInitialClientSize, tobrek::kBlack),
      label1_(*this, {0, 0}),
      label2_(*this, {0, 0}),
      command1_(*this, {}),
      timer1_(*this),
      timer2_(*this),
      firstFrame_(*this),
      form_({.window = *this,
             .label1 = label1_,
             .label2 = label2_,
             .command1 = command1_,
             .timer1 = timer1_,
             .timer2 = timer2_},
            std::move(services)) {
  firstFrame_.SetInterval(kAfterFirstPaint);
  firstFrame_.OnTick([this] {
    firstFrame_.SetEnabled(false);
    form_.FirstFrameShown();
  });
  form_.Load();
}

LRESULT GameWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const MouseEvent mouse = ReadMouseMessage(message, wParam);
  if (mouse.kind != MouseEvent::None) {
    // A press keeps the mouse until every button is up, so that a drag off
    // the window still reaches the game and its release comes back here.
    if (mouse.kind == MouseEvent::Press) SetCapture(Handle());
    if (mouse.kind == MouseEvent::Release && mouse.held == 0) ReleaseCapture();
    // Device pixels to the logical ones the game plays in.
    const float x = Scale().Logical(GET_X_LPARAM(lParam));
    const float y = Scale().Logical(GET_Y_LPARAM(lParam));
    switch (mouse.kind) {
      case MouseEvent::Press:
        form_.MouseDown(mouse.button, 0, x, y);
        break;
      case MouseEvent::Move:
        form_.MouseMove(mouse.held, 0, x, y);
        break;
      case MouseEvent::Release:
        form_.MouseUp(mouse.button, 0, x, y);
        break;
      case MouseEvent::None:
        break;
    }
    return 0;
  }
  if (message == WM_CLOSE) form_.Unload();
  const LRESULT result = SurfaceWindow::HandleMessage(message, wParam, lParam);
  if (message == WM_PAINT && !painted_) {
    painted_ = true;
    firstFrame_.SetEnabled(true);
  }
  return result;
}

}  // namespace game
