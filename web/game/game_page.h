#pragma once
// The game's window in the page: the page window with the game's labels,
// hint button and timers, routing the client area's mouse events to the
// game's Form1.
#include "game/game_form.h"
#include "web/common/page_controls.h"
#include "web/common/page_timer.h"
#include "web/common/page_window.h"

namespace game {

class GamePage {
 public:
  // Makes the controls and runs the game's start-up; the first board is
  // shown when this returns.
  explicit GamePage(GameServices services);

  tobrek::web::PageWindow& Window() { return window_; }

 private:
  void Mouse(const tobrek::web::PageEvent& event);

  tobrek::web::PageWindow window_;
  tobrek::web::PageLabel label1_;
  tobrek::web::PageLabel label2_;
  tobrek::web::PagePushButton command1_;
  tobrek::web::PageTimer timer1_;
  tobrek::web::PageTimer timer2_;
  Form1 form_;
};

}  // namespace game
