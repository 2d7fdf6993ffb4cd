#include "common/win32/win32_timer.h"

#include <algorithm>

namespace tobrek::win32 {

Win32Timer::Win32Timer(SurfaceWindow& window)
    : window_(window), id_(window.AddTimer([this] {
        if (enabled_ && tick_) tick_();
      })) {}

Win32Timer::~Win32Timer() {
  Win32Timer::SetEnabled(false);
  window_.RemoveTimer(id_);
}

void Win32Timer::SetInterval(int milliseconds) {
  interval_ = std::max(milliseconds, 0);
  if (enabled_) Start();
}

void Win32Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    Start();
  } else if (window_.Handle()) {
    KillTimer(window_.Handle(), id_);
  }
}

void Win32Timer::Start() {
  if (window_.Handle())
    SetTimer(window_.Handle(), id_, static_cast<UINT>(std::max<int>(interval_, USER_TIMER_MINIMUM)), nullptr);
}

}  // namespace tobrek::win32
