#pragma once
// The core's timer on SetTimer: its ticks come as WM_TIMER to the window,
// on the window's thread.
#include "common/controls.h"
#include "common/win32/surface_window.h"

namespace tobrek::win32 {

class Win32Timer : public Timer {
 public:
  explicit Win32Timer(SurfaceWindow& window);
  ~Win32Timer() override;
  Win32Timer(const Win32Timer&) = delete;
  Win32Timer& operator=(const Win32Timer&) = delete;

  // Restarts a running timer with the new interval.
  void SetInterval(int milliseconds) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void OnTick(std::function<void()> handler) override { tick_ = std::move(handler); }

 private:
  void Start();

  SurfaceWindow& window_;
  UINT_PTR id_;
  int interval_ = 0;
  bool enabled_ = false;
  std::function<void()> tick_;
};

}  // namespace tobrek::win32
