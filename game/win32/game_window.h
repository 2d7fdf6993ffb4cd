#pragma once
// The game's window on Windows: the surface window with the game's
// controls, routing the mouse buttons, the hint button, the timers and the
// close box to the game's Form1, and telling it when its first frame is
// out.
#include "common/win32/surface_window.h"
#include "common/win32/win32_controls.h"
#include "common/win32/win32_timer.h"
#include "game/game_form.h"

namespace game {

class GameWindow : public tobrek::win32::SurfaceWindow {
 public:
  // Builds the controls and runs the game's start-up; the first board is
  // dealt when this returns.
  explicit GameWindow(GameServices services);

  Form1& Form() { return form_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  tobrek::win32::Win32Label label1_;
  tobrek::win32::Win32Label label2_;
  tobrek::win32::Win32PushButton command1_;
  tobrek::win32::Win32Timer timer1_;
  tobrek::win32::Win32Timer timer2_;
  tobrek::win32::Win32Timer firstFrame_;  // once, after the first paint
  Form1 form_;
  bool painted_ = false;
};

}  // namespace game
