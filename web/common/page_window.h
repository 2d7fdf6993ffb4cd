#pragma once
// The top-level window of a program in the browser: the page's window
// element, whose client area is a canvas backed by an RGBA surface. The
// page's listeners only queue what happens; the window takes the queue
// from the browser's main loop, or where a handler lets pending events
// run, and hands each event to the control it names. Pauses and event
// processing inside a handler leave the page its turn without unwinding
// the handler (the program is built with Asyncify). Its pictures are in
// the screen's device pixels, at the page's device pixel ratio, and are
// painted again when that changes, and when the web font arrives after
// text was drawn in its stand-in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/scaled_surface.h"
#include "common/window.h"
#include "web/common/canvas_glyph_painter.h"
#include "web/common/page_events.h"
#include "web/common/rgba_surface.h"

namespace tobrek::web {

class PageTimer;

class PageWindow final : public Window {
 public:
  using EventHandler = std::function<void(const PageEvent&)>;

  PageWindow(int clientWidth, int clientHeight, Rgb background);
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  // A number for a new control, by which the page's events name it; its
  // handler gets them while the window is enabled.
  int AddControl(EventHandler handler);
  // The mouse events of the client area.
  void OnMouse(EventHandler handler) { mouse_ = std::move(handler); }
  // Ticks come from the window's event processing while the timer is enabled.
  void AddTimer(PageTimer& timer) { timers_.push_back(&timer); }
  // Runs `work` after the close steps when the window closes.
  void OnClose(std::function<void()> work) { onClose_ = std::move(work); }
  // Runs `work` once the window's first picture is on the screen: what the
  // first frame need not wait for waits for it.
  void AfterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

  // From now on the browser's main loop takes the page's events; returns
  // at once, and the program lives on in the page.
  void Run();

  ScaledSurface& Surface() override { return surface_; }
  std::unique_ptr<DrawingSurface> NewPicture(int width, int height, Rgb background) override;
  SystemColours Colours() const override;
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

 private:
  static void Iterate(void* window);
  void RunPendingEvents();
  void Dispatch(const PageEvent& event);
  // Puts the surface's pixels in `device` on the canvas; `refreshed` when
  // the program asked for it.
  void ShowClientArea(Box device, bool refreshed);

  CanvasGlyphPainter glyphs_;
  ScaleGroup scale_;
  ScaledSurface surface_;
  std::vector<EventHandler> controls_;
  EventHandler mouse_;
  std::vector<PageTimer*> timers_;
  std::function<void()> onClose_;
  std::function<void()> afterFirstFrame_;
  bool enabled_ = true;
  bool closed_ = false;
};

}  // namespace tobrek::web
