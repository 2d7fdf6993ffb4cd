#pragma once
// The core's scroll bar as a SCROLLBAR control with SBS_VERT: the value
// grows downward, one step for an arrow and for the trough, and changes
// when a dragged thumb is let go. The range and value live here and the
// control shows them, so that every change, the program's own included,
// reaches the change handler once.
#include "common/controls.h"
#include "common/win32/win32_control.h"

namespace tobrek::win32 {

class Win32ScrollBar : public Win32Control, public ScrollBar {
 public:
  // The range of a new bar: 0 ... 32767, at 0.
  Win32ScrollBar(SurfaceWindow& window, Box box);
  void SetMinimum(int minimum) override;
  void SetMaximum(int maximum) override;
  void SetValue(int value) override;
  int Minimum() const override { return minimum_; }
  int Maximum() const override { return maximum_; }
  int Value() const override { return value_; }
  void OnChange(std::function<void(int value)> handler) override { change_ = std::move(handler); }
  void SetAccessibleName(const std::string& name) override { NameForReaders(name); }
  void Scroll(WORD request) override;

 private:
  // Shows the range and the value, and moves the value into the range.
  void Update();

  int minimum_ = 0;
  int maximum_ = 32767;
  int value_ = 0;
  std::function<void(int)> change_;
};

}  // namespace tobrek::win32
