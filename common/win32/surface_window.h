#pragma once
// A top-level window with a fixed dialog border (caption and close box
// only) whose client area shows a persistent off-screen picture: all
// drawing goes into the picture, and a repaint or a refresh shows it, so
// nothing is lost when the window is covered. It is the Windows side of
// the core's window; each program's window adds its controls, made through
// it so that their messages reach them, and routes its events to its core.
// Closing the window ends the program's message loop. Sizes and places
// are logical pixels; the picture, the controls and their fonts are made
// at the DPI of the window's screen, and made again when it changes.
#include <functional>
#include <map>
#include <vector>

#include "common/scaled_surface.h"
#include "common/win32/child_control.h"
#include "common/win32/gdi_surface.h"
#include "common/win32/windows_api.h"
#include "common/window.h"

namespace tobrek::win32 {

// The desktop's colours for tiles and captions, legible on a dark desktop too.
SystemColours DesktopColours();

class SurfaceWindow : public tobrek::Window {
 public:
  SurfaceWindow(int clientWidth, int clientHeight, Rgb background);
  ~SurfaceWindow() override;
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  // Null once the window is closed.
  HWND Handle() const { return window_; }

  ScaledSurface& Surface() override { return surface_; }
  // The surface's picture in device pixels.
  const GdiSurface& Picture() const { return static_cast<const GdiSurface&>(surface_.Device()); }
  const PixelScale& Scale() const { return scales_.Scale(); }
  int Dpi() const { return dpi_; }
  // Paints, places and sizes everything again for a screen of this DPI;
  // the window moves to `suggested` (its new outer rectangle) when given.
  void UseDpi(int dpi, const RECT* suggested = nullptr);
  std::unique_ptr<DrawingSurface> NewPicture(int width, int height, Rgb background) override;
  SystemColours Colours() const override { return DesktopColours(); }
  void SetTitle(const std::string& title) override;
  void SetClientSize(int width, int height) override;
  void SetEnabled(bool enabled) override;
  void Refresh() override;
  void ProcessPendingEvents() override;
  void Pause(int milliseconds) override;
  ScreenMetrics Screen() const override;
  int FrameWidth() const override;
  int FrameHeight() const override;
  void ShowMessage(const std::string& text) override;
  void Close() override;

  // Puts the window, frame included, in the middle of the primary screen,
  // never above or left of its top-left corner.
  void CenterOnPrimaryMonitor();
  void Show();

  // A child window of the client area whose messages go to `control`,
  // at `box` in logical pixels.
  // Children follow each other in the order they are made, which is the
  // order of the Tab key; one made `beneath` stays under all the others,
  // so that it never paints over them (a frame round some of them).
  HWND CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, Box box, ChildControl& control,
                   bool beneath = false);
  void ForgetChild(HWND child);
  // A timer's ticks, by its identifier.
  UINT_PTR AddTimer(std::function<void()> tick);
  void RemoveTimer(UINT_PTR id) { timers_.erase(id); }
  // Gives a child the keyboard focus, and gives it back to it whenever the
  // window is activated again.
  void SetFocusedChild(HWND child);

 protected:
  // A program's window takes the messages it handles itself and leaves
  // the others to this one.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The window has come to a screen of another scale and is laid out anew.
  // cppcheck-suppress virtualCallInConstructor ; a program's window makes its controls later
  virtual void ScaleChanged() {}

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  // The outer size that leaves this client area (logical pixels) inside
  // the frame at the window's DPI.
  SIZE OuterSize(int clientWidth, int clientHeight) const;
  // Corrects the outer size where the client area did not come out at the
  // device size of the surface (a frame drawn at another DPI than the one
  // asked for).
  void FitClientArea();
  // The frame as the window system shows it, in device pixels.
  SIZE Frame() const;
  ChildControl* ChildOf(LPARAM lParam) const;

  int dpi_;
  ScaleGroup scales_;
  ScaledSurface surface_;
  HWND window_ = nullptr;
  std::map<HWND, ChildControl*> children_;
  std::vector<HWND> beneath_;
  std::map<UINT_PTR, std::function<void()>> timers_;
  int nextChildId_ = 100;  // clear of IDOK and IDCANCEL, which mean nothing here
  UINT_PTR nextTimerId_ = 1;
  HWND focused_ = nullptr;
};

}  // namespace tobrek::win32
