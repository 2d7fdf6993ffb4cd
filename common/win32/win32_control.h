#pragma once
// What every standard control of a surface window shares: its child
// window, made through the surface window so its messages come back here,
// and its font. Places and fonts are given in logical pixels and made at
// the window's scale, again whenever it changes.
#include <memory>
#include <string>

#include "common/drawing_surface.h"
#include "common/win32/child_control.h"
#include "common/win32/gdi_font.h"
#include "common/win32/surface_window.h"
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

// The font of a control nobody has given one: the gothic face at 9 points.
TextFont DefaultControlFont();

class Win32Control : public ChildControl {
 public:
  ~Win32Control() override;
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  HWND Handle() const { return control_; }
  std::wstring WideText() const;
  void SetWideText(const std::wstring& text);
  // The text in UTF-8.
  std::string Text() const;
  void SetBox(Box box);
  void ApplyFont(const TextFont& font);
  const TextFont& Font() const { return font_; }
  void Show(bool visible);
  void Focus();
  void ScaleChanged() override;
  // What a screen reader calls the control; nothing on the screen changes.
  void NameForReaders(const std::string& name);

 protected:
  // `style` holds the class's own styles and the dialog keys' WS_TABSTOP
  // and WS_GROUP (a group ends where the next begins).
  Win32Control(SurfaceWindow& window, const wchar_t* className, const std::string& text, DWORD style, Box box,
               bool beneath = false);

  // Puts the control on this box of device pixels.
  void Place(Box device);

  SurfaceWindow& window_;

 private:
  HWND control_;
  Box box_;
  TextFont font_;
  // The font at the window's scale.
  std::unique_ptr<GdiFont> gdiFont_;
};

}  // namespace tobrek::win32
