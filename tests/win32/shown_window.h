#pragma once
// A surface window of a test, shown on the screen. Closing a window asks
// the program to end: the request it leaves queued is taken back, so that
// the next test's window handles its messages as usual.
#include <memory>

#include "common/win32/message_loop.h"
#include "common/win32/surface_window.h"

namespace tobrek::win32::testing {

inline void ForgetQuitRequests() {
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

template <typename WindowKind = SurfaceWindow>
class ShownWindow {
 public:
  template <typename... Arguments>
  explicit ShownWindow(Arguments&&... arguments) : window_(std::forward<Arguments>(arguments)...) {}
  ~ShownWindow() {
    window_.Close();
    DispatchPendingMessages();
    ForgetQuitRequests();
  }
  void Show() {
    window_.CenterOnPrimaryMonitor();
    window_.Show();
    DispatchPendingMessages();
  }
  WindowKind& operator*() { return window_; }
  WindowKind* operator->() { return &window_; }

 private:
  WindowKind window_;
};

// A pixel of the window's client area as the screen shows it.
inline Rgb ScreenPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return FromColorRef(colour);
}

// A child window's place in its parent's client area, in device pixels.
inline RECT PlaceInParent(HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

}  // namespace tobrek::win32::testing
