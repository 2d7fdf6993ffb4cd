#pragma once
// A timer of a page window: its ticks come from the window's event
// processing, on the program's stack, once per interval while it is
// enabled. A tick that comes late is one tick, as on the desktop.
#include <functional>

#include "common/controls.h"

namespace tobrek::web {

class PageTimer final : public Timer {
 public:
  void SetInterval(int milliseconds) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void OnTick(std::function<void()> handler) override { tick_ = std::move(handler); }

  // Runs the tick when its time has come; `now` in milliseconds.
  void TickIfDue(double now);

 private:
  int interval_ = 0;
  bool enabled_ = false;
  double due_ = 0;
  std::function<void()> tick_;
};

}  // namespace tobrek::web
