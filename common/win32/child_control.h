#pragma once
// What a child control hears of the messages its window gets about it.
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

class ChildControl {
 public:
  virtual ~ChildControl() = default;
  // WM_COMMAND from this control, with its notification code.
  virtual void Command(WORD) {}
  // WM_VSCROLL from this scroll bar, with its request code.
  virtual void Scroll(WORD) {}
  // The window's scale changed: the control takes its place and font anew.
  virtual void ScaleChanged() {}
};

}  // namespace tobrek::win32
