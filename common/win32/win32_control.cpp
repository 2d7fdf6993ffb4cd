#include "common/win32/win32_control.h"

#include "common/win32/accessible_name.h"
#include "common/win32/wide_text.h"

namespace tobrek::win32 {

TextFont DefaultControlFont() { return GothicFont(9); }

Win32Control::Win32Control(SurfaceWindow& window, const wchar_t* className, const std::string& text, DWORD style,
                           Box box, bool beneath)
    : window_(window),
      control_(window.CreateChild(className, WideFromUtf8(text), style, box, *this, beneath)),
      box_(box) {
  ApplyFont(DefaultControlFont());
}

Win32Control::~Win32Control() {
  // Once the window is closed its children are gone with it.
  if (window_.Handle() == nullptr) return;
  window_.ForgetChild(control_);
  DestroyWindow(control_);
}

std::wstring Win32Control::WideText() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Win32Control::SetWideText(const std::wstring& text) { SetWindowTextW(control_, text.c_str()); }

std::string Win32Control::Text() const { return Utf8FromWide(WideText()); }

void Win32Control::SetBox(Box box) {
  box_ = box;
  Place(window_.Scale().Map(box));
}

void Win32Control::Place(Box device) {
  SetWindowPos(control_, nullptr, device.left, device.top, device.Width(), device.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Control::ApplyFont(const TextFont& font) {
  font_ = font;
  TextFont scaled = font;
  scaled.pixelSize = window_.Scale().FontSize(font.pixelSize);
  // The same font again: no new GDI object, no redraw.
  if (gdiFont_ && gdiFont_->MadeFor() == scaled) return;
  // The control keeps drawing with the old font until it has the new one.
  auto made = std::make_unique<GdiFont>(scaled);
  SendMessageW(control_, WM_SETFONT, reinterpret_cast<WPARAM>(made->Handle()), TRUE);
  gdiFont_ = std::move(made);
}

void Win32Control::ScaleChanged() {
  ApplyFont(font_);
  SetBox(box_);
}

void Win32Control::Show(bool visible) { ShowWindow(control_, visible ? SW_SHOWNA : SW_HIDE); }

void Win32Control::Focus() { window_.SetFocusedChild(control_); }

void Win32Control::NameForReaders(const std::string& name) { SetAccessibleName(control_, WideFromUtf8(name)); }

}  // namespace tobrek::win32
