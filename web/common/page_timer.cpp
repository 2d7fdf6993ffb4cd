#include "web/common/page_timer.h"

#include <emscripten.h>

namespace tobrek::web {

void PageTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (enabled_) due_ = emscripten_get_now() + interval_;
}

void PageTimer::SetEnabled(bool enabled) {
  // Enabling starts a whole interval afresh, also when it was running.
  enabled_ = enabled;
  if (enabled_) due_ = emscripten_get_now() + interval_;
}

void PageTimer::TickIfDue(double now) {
  if (!enabled_ || now < due_) return;
  due_ = now + interval_;
  if (tick_) tick_();
}

}  // namespace tobrek::web
