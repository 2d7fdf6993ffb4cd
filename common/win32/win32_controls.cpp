#include "common/win32/win32_controls.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace tobrek::win32 {

Win32Label::Win32Label(SurfaceWindow& window, Point at)
    : Win32Control(window, L"STATIC", "", SS_LEFT | SS_NOPREFIX | WS_GROUP, Box::At(at, 0, 0)), at_(at) {}

void Win32Label::SetCaption(const std::string& caption) {
  SetWideText(WideFromUtf8(caption));
  FitCaption();
}

void Win32Label::Move(int left, int top) {
  at_ = {left, top};
  FitCaption();
}

void Win32Label::SetFont(const TextFont& font) {
  ApplyFont(font);
  FitCaption();
}

void Win32Label::FitCaption() {
  const std::wstring caption = WideText();
  SIZE size{0, 0};
  if (HDC dc = GetDC(Handle())) {
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
  }
  // Measured in device pixels, where the caption is drawn.
  const Point at = window_.Scale().Map(at_);
  Place(Box::At(at, size.cx, size.cy));
}

void Win32Label::ScaleChanged() {
  Win32Control::ScaleChanged();
  FitCaption();
}

Win32PushButton::Win32PushButton(SurfaceWindow& window, Box box)
    : Win32Control(window, L"BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, box) {}

void Win32PushButton::Command(WORD notification) {
  if (notification == BN_CLICKED && click_) click_();
}

Win32TextBox::Win32TextBox(SurfaceWindow& window, Box box)
    : Win32Control(window, L"EDIT", "", ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP, box) {}

void Win32TextBox::SetText(const std::string& text) { SetWideText(WideFromUtf8(text)); }

namespace {

constexpr UINT_PTR kValueBoxPaint = 0x76616C75;  // the subclass's own mark

}  // namespace

Win32TextBox::~Win32TextBox() {
  if (IsWindow(Handle())) RemoveWindowSubclass(Handle(), &Win32TextBox::Procedure, kValueBoxPaint);
}

void Win32TextBox::SetUpAsValueBox(const TextFont& font) {
  ApplyFont(font);
  // Disabled, so it never takes the focus nor a key.
  EnableWindow(Handle(), FALSE);
  SetWindowSubclass(Handle(), &Win32TextBox::Procedure, kValueBoxPaint, reinterpret_cast<DWORD_PTR>(this));
  InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT CALLBACK Win32TextBox::Procedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  if (message == WM_PAINT) {
    reinterpret_cast<const Win32TextBox*>(self)->PaintValue();
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;  // the paint covers the whole inside
  return DefSubclassProc(box, message, wParam, lParam);
}

void Win32TextBox::PaintValue() const {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  RECT inside{};
  GetClientRect(Handle(), &inside);
  // The face and the one-pixel frame a disabled box shows (an EDIT draws
  // its border inside itself), with the value where the box itself sets
  // it: two pixels in from the right, two down from the top.
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  FillRect(dc, &inside, GetSysColorBrush(COLOR_3DFACE));
  FrameRect(dc, &inside, GetSysColorBrush(COLOR_WINDOWFRAME));
  const Rgb grey = LegibleGreyText(FromColorRef(GetSysColor(COLOR_GRAYTEXT)), FromColorRef(face));
  const std::wstring value = WideText();
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, value.c_str(), static_cast<int>(value.size()), &extent);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(grey));
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  const int margin = window_.Scale().Map(2);
  TextOutW(dc, inside.right - margin - extent.cx, margin, value.c_str(), static_cast<int>(value.size()));
  SelectObject(dc, oldFont);
  EndPaint(Handle(), &paint);
}

Win32CheckBox::Win32CheckBox(SurfaceWindow& window, const std::string& caption, Box box)
    : Win32Control(window, L"BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, box) {}

void Win32CheckBox::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32CheckBox::IsChecked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

namespace {

constexpr UINT_PTR kFrameBackground = 0x66726D65;  // the subclass's own mark

}  // namespace

Win32Frame::Win32Frame(SurfaceWindow& window, const std::string& caption, Box box)
    : Win32Control(window, L"BUTTON", caption, BS_GROUPBOX | WS_CLIPSIBLINGS, box, true), origin_{box.left, box.top} {
  SetWindowSubclass(Handle(), &Win32Frame::Procedure, kFrameBackground, reinterpret_cast<DWORD_PTR>(this));
}

Win32Frame::~Win32Frame() {
  if (IsWindow(Handle())) RemoveWindowSubclass(Handle(), &Win32Frame::Procedure, kFrameBackground);
}

LRESULT CALLBACK Win32Frame::Procedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
  if (message == WM_ERASEBKGND) {
    reinterpret_cast<const Win32Frame*>(self)->PaintBackground(reinterpret_cast<HDC>(wParam));
    return 1;
  }
  return DefSubclassProc(frame, message, wParam, lParam);
}

void Win32Frame::PaintBackground(HDC dc) const {
  RECT inside{};
  GetClientRect(Handle(), &inside);
  const Point origin = window_.Scale().Map(origin_);
  BitBlt(dc, 0, 0, inside.right, inside.bottom, window_.Picture().Dc(), origin.x, origin.y, SRCCOPY);
}

Box Win32Frame::Inside(Box box) const {
  return {origin_.x + box.left, origin_.y + box.top, origin_.x + box.right, origin_.y + box.bottom};
}

}  // namespace tobrek::win32
