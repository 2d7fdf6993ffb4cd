#include "common/win32/surface_window.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

#include "common/win32/message_loop.h"
#include "common/win32/wide_text.h"
#include "common/win32/window_dpi.h"
#include "resources/win32/resource_ids.h"

namespace tobrek::win32 {
namespace {

constexpr wchar_t kClassName[] = L"TobrekSurfaceWindow";
// Caption and close box, no resizing, no minimise or maximise box; the
// children are not painted over.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

void RegisterWindowClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The program's own icon, where its resources carry one.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(TOBREK_PROGRAM_ICON));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  if (!registered) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

ScaleGroup GdiScaleGroup(int dpi) {
  return ScaleGroup(ScaleOfDpi(dpi), [](int width, int height, Rgb background) -> std::unique_ptr<DrawingSurface> {
    return std::make_unique<GdiSurface>(width, height, background);
  });
}

Rgb SystemColour(int index) { return FromColorRef(GetSysColor(index)); }

}  // namespace

SystemColours DesktopColours() {
  return LegibleColours({.face = SystemColour(COLOR_3DFACE),
                         .light = SystemColour(COLOR_3DLIGHT),
                         .highlight = SystemColour(COLOR_3DHIGHLIGHT),
                         .shadow = SystemColour(COLOR_3DSHADOW),
                         .darkShadow = SystemColour(COLOR_3DDKSHADOW),
                         .text = SystemColour(COLOR_WINDOWTEXT)});
}

// The primary screen's DPI first: the window opens there.
SurfaceWindow::SurfaceWindow(int clientWidth, int clientHeight, Rgb background)
    : dpi_(SystemDpi()), scales_(GdiScaleGroup(dpi_)), surface_(scales_, clientWidth, clientHeight, background) {
  RegisterWindowClass(&SurfaceWindow::Procedure);
  const SIZE outer = OuterSize(clientWidth, clientHeight);
  window_ = CreateWindowExW(kExStyle, kClassName, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
  if (const int dpi = WindowDpi(window_); dpi != dpi_) {
    UseDpi(dpi);
  } else {
    FitClientArea();
  }
}

void SurfaceWindow::FitClientArea() {
  const PixelScale& scale = scales_.Scale();
  const int width = scale.Map(surface_.Width()), height = scale.Map(surface_.Height());
  RECT client{}, outer{};
  GetClientRect(window_, &client);
  if (client.right == width && client.bottom == height) return;
  GetWindowRect(window_, &outer);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + width - client.right,
               outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE SurfaceWindow::OuterSize(int clientWidth, int clientHeight) const {
  const PixelScale& scale = scales_.Scale();
  const RECT outer = OuterRectForDpi({0, 0, scale.Map(clientWidth), scale.Map(clientHeight)}, kStyle, kExStyle, dpi_);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

void SurfaceWindow::UseDpi(int dpi, const RECT* suggested) {
  if (dpi <= 0) return;
  dpi_ = dpi;
  scales_.SetScale(ScaleOfDpi(dpi));
  surface_.TakeChanged();
  // A copy: a control may be made or go while the others are laid out.
  std::vector<ChildControl*> children;
  for (const auto& [handle, child] : children_) children.push_back(child);
  for (ChildControl* child : children) child->ScaleChanged();
  const SIZE outer = OuterSize(surface_.Width(), surface_.Height());
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!suggested) flags |= SWP_NOMOVE;
  SetWindowPos(window_, nullptr, suggested ? suggested->left : 0, suggested ? suggested->top : 0, outer.cx, outer.cy,
               flags);
  FitClientArea();
  InvalidateRect(window_, nullptr, FALSE);
  // Also from the constructor, where a program's window has made no
  // controls yet: it makes them at the scale it finds.
  ScaleChanged();
}

SurfaceWindow::~SurfaceWindow() {
  if (window_) DestroyWindow(window_);
}

std::unique_ptr<DrawingSurface> SurfaceWindow::NewPicture(int width, int height, Rgb background) {
  return std::make_unique<ScaledSurface>(scales_, width, height, background);
}

void SurfaceWindow::SetTitle(const std::string& title) { SetWindowTextW(window_, WideFromUtf8(title).c_str()); }

void SurfaceWindow::SetClientSize(int width, int height) {
  surface_.Resize(width, height);
  const SIZE outer = OuterSize(width, height);
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  FitClientArea();
}

void SurfaceWindow::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

void SurfaceWindow::Refresh() {
  const Box changed = scales_.Scale().DeviceAround(surface_.TakeChanged());
  if (changed.Empty() || !window_) return;
  const RECT area{changed.left, changed.top, changed.right, changed.bottom};
  RedrawWindow(window_, &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void SurfaceWindow::ProcessPendingEvents() { DispatchPendingMessages(); }

void SurfaceWindow::Pause(int milliseconds) { Sleep(static_cast<DWORD>(std::max(milliseconds, 0))); }

ScreenMetrics SurfaceWindow::Screen() const {
  // The whole primary screen, the task bar's part included, in the
  // logical pixels of the window's scale: a screen of 1080 device pixels
  // at 150 % holds 720.
  const double scale = scales_.Scale().Factor();
  ScreenMetrics screen{static_cast<int>(GetSystemMetrics(SM_CXSCREEN) / scale),
                       static_cast<int>(GetSystemMetrics(SM_CYSCREEN) / scale), 96};
  if (HDC dc = GetDC(nullptr)) {
    screen.logicalDpi = GetDeviceCaps(dc, LOGPIXELSY) / scale;
    ReleaseDC(nullptr, dc);
  }
  return screen;
}

SIZE SurfaceWindow::Frame() const {
  RECT client{}, outer{};
  if (!window_ || !GetClientRect(window_, &client) || !GetWindowRect(window_, &outer)) return OuterSize(0, 0);
  return {outer.right - outer.left - client.right, outer.bottom - outer.top - client.bottom};
}

// In logical pixels, rounded up: the frame takes no less than it does.
int SurfaceWindow::FrameWidth() const { return static_cast<int>(std::ceil(Frame().cx / scales_.Scale().Factor())); }

int SurfaceWindow::FrameHeight() const { return static_cast<int>(std::ceil(Frame().cy / scales_.Scale().Factor())); }

void SurfaceWindow::ShowMessage(const std::string& text) {
  std::wstring title(GetWindowTextLengthW(window_) + 1, L'\0');
  title.resize(GetWindowTextW(window_, title.data(), static_cast<int>(title.size())));
  MessageBoxW(window_, WideFromUtf8(text).c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
}

void SurfaceWindow::Close() {
  // As the close box does, so that the window's own closing steps run.
  if (window_) SendMessageW(window_, WM_CLOSE, 0, 0);
}

void SurfaceWindow::CenterOnPrimaryMonitor() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
  RECT frame{};
  GetWindowRect(window_, &frame);
  const RECT& area = monitor.rcMonitor;
  const Point at =
      CentredIn({area.left, area.top, area.right, area.bottom}, frame.right - frame.left, frame.bottom - frame.top);
  SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SurfaceWindow::Show() {
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

HWND SurfaceWindow::CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, Box box,
                                ChildControl& control, bool beneath) {
  const int id = nextChildId_++;
  const Box device = scales_.Scale().Map(box);
  HWND child = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, device.left, device.top,
                               device.Width(), device.Height(), window_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!child) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
  children_[child] = &control;
  if (beneath) beneath_.push_back(child);
  for (HWND under : beneath_) {
    if (IsWindow(under)) SetWindowPos(under, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return child;
}

void SurfaceWindow::ForgetChild(HWND child) {
  children_.erase(child);
  std::erase(beneath_, child);
}

UINT_PTR SurfaceWindow::AddTimer(std::function<void()> tick) {
  const UINT_PTR id = nextTimerId_++;
  timers_[id] = std::move(tick);
  return id;
}

void SurfaceWindow::SetFocusedChild(HWND child) {
  focused_ = child;
  SetFocus(child);
}

ChildControl* SurfaceWindow::ChildOf(LPARAM lParam) const {
  const auto found = children_.find(reinterpret_cast<HWND>(lParam));
  return found == children_.end() ? nullptr : found->second;
}

LRESULT CALLBACK SurfaceWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<SurfaceWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<SurfaceWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->HandleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT SurfaceWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the picture covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DPICHANGED:
      // The window has come to a screen of another scale (or the scale of
      // its screen changed): everything is made again for the new DPI, and
      // the window takes the place the system suggests.
      UseDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_COMMAND:
      // Only a control's own notifications: the dialog keys send IDOK and
      // IDCANCEL for Enter and Esc, which mean nothing here.
      if (ChildControl* child = ChildOf(lParam);
          child && LOWORD(wParam) == GetDlgCtrlID(reinterpret_cast<HWND>(lParam))) {
        child->Command(HIWORD(wParam));
      }
      return 0;
    case WM_GETMINMAXINFO: {
      // Whatever size the client asks for: a one-cell board's window is
      // smaller than the system's smallest one, a large board's larger
      // than the screen. The user cannot resize it: it has no sizing border.
      const SIZE frame = OuterSize(0, 0);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {frame.cx, frame.cy};
      limits->ptMaxTrackSize = {SHRT_MAX, SHRT_MAX};
      limits->ptMaxSize = {SHRT_MAX, SHRT_MAX};
      return 0;
    }
    case WM_VSCROLL:
      if (ChildControl* child = ChildOf(lParam)) child->Scroll(LOWORD(wParam));
      return 0;
    case WM_ACTIVATE:
      // The window itself would take the focus: it stays with the control
      // that had it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focused_ = focus;
      } else if (focused_ && IsWindow(focused_)) {
        SetFocus(focused_);
        return 0;
      }
      return DefWindowProcW(window_, message, wParam, lParam);
    case WM_TIMER: {
      // A copy: the tick may stop its own timer.
      const auto found = timers_.find(wParam);
      if (found != timers_.end()) std::function<void()>(found->second)();
      return 0;
    }
    case WM_NCDESTROY: {
      const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      children_.clear();
      beneath_.clear();
      focused_ = nullptr;
      PostQuitMessage(0);
      return result;
    }
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void SurfaceWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  Picture().CopyTo(dc, paint.rcPaint);
  EndPaint(window_, &paint);
}

}  // namespace tobrek::win32
