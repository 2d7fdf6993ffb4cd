#pragma once
// A top-level window with a fixed dialog border (caption and close box
// only) whose client area shows a persistent off-screen picture: all
// drawing goes into the picture, and a repaint or a refresh shows it, so
// nothing is lost when the window is covered. Each program has one such
// window; closing it ends the program's message loop.
#include <windows.h>

#include <string_view>

#include "common/win32/gdi_surface.h"

namespace tobrek::win32 {

class SurfaceWindow {
 public:
  SurfaceWindow(int clientWidth, int clientHeight, COLORREF background);
  ~SurfaceWindow();
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  HWND Handle() const { return window_; }
  GdiSurface& Surface() { return surface_; }

  void SetCaption(std::wstring_view caption);
  // Puts the window, frame included, in the middle of the primary monitor.
  void CenterOnPrimaryMonitor();
  void Show();
  // Shows the picture on screen before returning.
  void Refresh();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  GdiSurface surface_;
  HWND window_ = nullptr;
};

}  // namespace tobrek::win32
