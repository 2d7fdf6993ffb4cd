#include "web/common/page_window.h"

#include <emscripten.h>

#include <utility>

#include "web/common/page_palette.h"
#include "web/common/page_timer.h"

// clang-format off
EM_JS(void, tobrek_show_pixels, (const std::uint8_t* pixels, int width, int height, int left, int top, int right,
                                 int bottom, int refreshed), {
  Tobrek.showPixels(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height, left, top, right - left,
                    bottom - top, refreshed != 0);
});
EM_JS(void, tobrek_set_client_size, (int width, int height, int deviceWidth, int deviceHeight), {
  Tobrek.setClientSize(width, height, deviceWidth, deviceHeight);
});
EM_JS(double, tobrek_device_pixel_ratio, (), { return devicePixelRatio || 1; });
EM_JS(void, tobrek_set_title, (const char* title), { Tobrek.setTitle(UTF8ToString(title)); });
EM_JS(void, tobrek_set_enabled, (int enabled), { Tobrek.setWindowEnabled(enabled != 0); });
EM_JS(void, tobrek_alert, (const char* text), { alert(UTF8ToString(text)); });
EM_JS(void, tobrek_close_window, (), { Tobrek.closeWindow(); });
EM_JS(int, tobrek_screen_size, (int across), { return across ? screen.width : screen.height; });
EM_JS(int, tobrek_frame_size, (int across), {
  return Math.max(0, across ? outerWidth - innerWidth : outerHeight - innerHeight);
});
EM_ASYNC_JS(void, tobrek_yield, (), { await Tobrek.yieldToPage(); });
EM_ASYNC_JS(void, tobrek_wait, (double milliseconds), { await Tobrek.wait(milliseconds); });
// clang-format on

namespace tobrek::web {

namespace {

// How often the main loop looks for events and due timers while nothing
// else runs: often enough that a click is answered within a frame.
constexpr int kLoopIntervalMs = 8;

}  // namespace

PageWindow::PageWindow(int clientWidth, int clientHeight, Rgb background)
    : scale_(tobrek_device_pixel_ratio(),
             [this](int width, int height, Rgb colour) -> std::unique_ptr<DrawingSurface> {
               return std::make_unique<RgbaSurface>(width, height, colour, glyphs_);
             }),
      surface_(scale_, clientWidth, clientHeight, background) {
  SetClientSize(clientWidth, clientHeight);
}

int PageWindow::AddControl(EventHandler handler) {
  controls_.push_back(std::move(handler));
  return static_cast<int>(controls_.size());
}

void PageWindow::Run() { emscripten_set_main_loop_arg(&PageWindow::Iterate, this, 1000 / kLoopIntervalMs, false); }

void PageWindow::Iterate(void* window) { static_cast<PageWindow*>(window)->RunPendingEvents(); }

void PageWindow::RunPendingEvents() {
  while (const std::optional<PageEvent> event = TakePageEvent()) Dispatch(*event);
  const double now = emscripten_get_now();
  for (PageTimer* timer : timers_) timer->TickIfDue(now);
}

void PageWindow::Dispatch(const PageEvent& event) {
  if (event.kind == PageEventKind::ScaleChanged) {
    // Every picture is painted again for the new pixels, and shown whole.
    scale_.SetScale(event.x);
    SetClientSize(surface_.Width(), surface_.Height());
    Refresh();
    return;
  }
  if (event.kind == PageEventKind::FaceArrived) {
    // What was drawn in the stand-in face is drawn again in the real one,
    // from the same recipe a new scale is painted from, and shown whole.
    if (closed_) return;
    scale_.PaintAgain();
    Refresh();
    return;
  }
  if (event.kind == PageEventKind::FirstFrame) {
    if (afterFirstFrame_ && !closed_) std::exchange(afterFirstFrame_, {})();
    return;
  }
  // A disabled window takes no input: what came meanwhile is dropped.
  if (!enabled_ || closed_) return;
  if (event.target == 0) {
    if (mouse_) mouse_(event);
    return;
  }
  if (event.target >= 1 && event.target <= static_cast<int>(controls_.size()))
    controls_[static_cast<std::size_t>(event.target - 1)](event);
}

std::unique_ptr<DrawingSurface> PageWindow::NewPicture(int width, int height, Rgb background) {
  return std::make_unique<ScaledSurface>(scale_, width, height, background);
}

SystemColours PageWindow::Colours() const { return kPageColours; }

void PageWindow::SetTitle(const std::string& title) { tobrek_set_title(title.c_str()); }

void PageWindow::SetClientSize(int width, int height) {
  surface_.Resize(width, height);
  const DrawingSurface& device = surface_.Device();
  // A new canvas size clears the canvas: all of it is shown again.
  tobrek_set_client_size(surface_.Width(), surface_.Height(), device.Width(), device.Height());
  ShowClientArea({0, 0, device.Width(), device.Height()}, false);
}

void PageWindow::SetEnabled(bool enabled) {
  enabled_ = enabled;
  tobrek_set_enabled(enabled);
}

void PageWindow::Refresh() { ShowClientArea(surface_.Scale().DeviceAround(surface_.TakeChanged()), true); }

void PageWindow::ShowClientArea(Box device, bool refreshed) {
  const auto& pixels = static_cast<const RgbaSurface&>(surface_.Device());
  device = device.Intersected({0, 0, pixels.Width(), pixels.Height()});
  if (device.Empty()) return;
  tobrek_show_pixels(pixels.Bytes(), pixels.Width(), pixels.Height(), device.left, device.top, device.right,
                     device.bottom, refreshed);
}

void PageWindow::ProcessPendingEvents() {
  // The page's listeners get their turn, then what they queued runs here.
  tobrek_yield();
  RunPendingEvents();
}

void PageWindow::Pause(int milliseconds) { tobrek_wait(milliseconds); }

ScreenMetrics PageWindow::Screen() const {
  // The page's pixels are the CSS pixels of 96 per inch.
  return {tobrek_screen_size(1), tobrek_screen_size(0), 96};
}

int PageWindow::FrameWidth() const { return tobrek_frame_size(1); }

int PageWindow::FrameHeight() const { return tobrek_frame_size(0); }

void PageWindow::ShowMessage(const std::string& text) { tobrek_alert(text.c_str()); }

void PageWindow::Close() {
  if (closed_) return;
  closed_ = true;
  for (PageTimer* timer : timers_) timer->SetEnabled(false);
  if (onClose_) onClose_();
  tobrek_close_window();
}

}  // namespace tobrek::web
