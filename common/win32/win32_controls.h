#pragma once
// The core's labels, push buttons, value boxes and check boxes as the
// standard controls of a surface window, and the frames that group them.
#include <functional>

#include "common/controls.h"
#include "common/win32/wide_text.h"
#include "common/win32/win32_control.h"

namespace tobrek::win32 {

// A STATIC text that sizes itself to its caption.
class Win32Label : public Win32Control, public Label {
 public:
  Win32Label(SurfaceWindow& window, Point at);
  void SetCaption(const std::string& caption) override;
  void Move(int left, int top) override;
  void SetFont(const TextFont& font) override;
  void SetVisible(bool visible) override { Show(visible); }
  void ScaleChanged() override;

 private:
  void FitCaption();
  Point at_;
};

// A BS_PUSHBUTTON that is no default button: Enter and Esc mean nothing to
// the window.
class Win32PushButton : public Win32Control, public PushButton {
 public:
  Win32PushButton(SurfaceWindow& window, Box box);
  void SetCaption(const std::string& caption) override { SetWideText(WideFromUtf8(caption)); }
  void SetGeometry(Box box) override { SetBox(box); }
  void SetFont(const TextFont& font) override { ApplyFont(font); }
  void SetVisible(bool visible) override { Show(visible); }
  void OnClick(std::function<void()> handler) override { click_ = std::move(handler); }
  void Command(WORD notification) override;

 private:
  std::function<void()> click_;
};

// A right-aligned EDIT box that only ever shows a value. Set up as a value
// box it is disabled, and paints its inside itself: a disabled EDIT greys
// its text in the desktop's grey-text colour whatever its window says, and
// that grey can be too faint to read.
class Win32TextBox : public Win32Control, public TextBox {
 public:
  Win32TextBox(SurfaceWindow& window, Box box);
  ~Win32TextBox() override;
  void SetText(const std::string& text) override;
  std::string Text() const override { return Win32Control::Text(); }
  void SetGeometry(Box box) override { SetBox(box); }
  void SetUpAsValueBox(const TextFont& font) override;
  void SetAccessibleName(const std::string& name) override { NameForReaders(name); }

 private:
  static LRESULT CALLBACK Procedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR mark,
                                    DWORD_PTR self);
  void PaintValue() const;
};

// A BS_AUTOCHECKBOX: a click turns it over by itself.
class Win32CheckBox : public Win32Control, public CheckBox {
 public:
  Win32CheckBox(SurfaceWindow& window, const std::string& caption, Box box);
  void SetChecked(bool checked) override;
  bool IsChecked() const override;
  void SetFont(const TextFont& font) override { ApplyFont(font); }
};

// A group-box frame, with or without a caption. The controls it holds are
// the window's own, placed inside it: messages of a control go to its
// parent, and a frame passes none on. A group box paints only its lines
// and caption; inside it shows the window's picture behind it.
class Win32Frame : public Win32Control {
 public:
  Win32Frame(SurfaceWindow& window, const std::string& caption, Box box);
  ~Win32Frame() override;
  // A box given relative to the frame's top-left corner, in the window.
  Box Inside(Box box) const;

 private:
  static LRESULT CALLBACK Procedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR mark,
                                    DWORD_PTR self);
  void PaintBackground(HDC dc) const;

  Point origin_;  // logical pixels
};

}  // namespace tobrek::win32
