#include "common/win32/win32_controls.h"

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

void Win32TextBox::SetUpAsValueBox(const TextFont& font) {
  ApplyFont(font);
  // Disabled, so it never takes the focus nor a key.
  EnableWindow(Handle(), FALSE);
}

Win32CheckBox::Win32CheckBox(SurfaceWindow& window, const std::string& caption, Box box)
    : Win32Control(window, L"BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, box) {}

void Win32CheckBox::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32CheckBox::IsChecked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

Win32Frame::Win32Frame(SurfaceWindow& window, const std::string& caption, Box box)
    : Win32Control(window, L"BUTTON", caption, BS_GROUPBOX | WS_CLIPSIBLINGS, box, true),
      origin_{box.left, box.top},
      buttonProcedure_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Handle(), GWLP_WNDPROC))) {
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Frame::Procedure));
}

Win32Frame::~Win32Frame() {
  if (IsWindow(Handle())) SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProcedure_));
}

LRESULT CALLBACK Win32Frame::Procedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* self = reinterpret_cast<const Win32Frame*>(GetWindowLongPtrW(frame, GWLP_USERDATA));
  if (message == WM_ERASEBKGND && self) {
    self->PaintBackground(reinterpret_cast<HDC>(wParam));
    return 1;
  }
  return CallWindowProcW(self->buttonProcedure_, frame, message, wParam, lParam);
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
