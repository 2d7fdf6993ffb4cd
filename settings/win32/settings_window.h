#pragma once
// The settings program's window on Windows: the surface window with its
// bars, value boxes, frames, options, check boxes and buttons in their
// places and tab order, loaded by the settings program's Form1.
#include "common/win32/surface_window.h"
#include "common/win32/win32_controls.h"
#include "common/win32/win32_option_button.h"
#include "common/win32/win32_scroll_bar.h"
#include "settings/settings_form.h"
#include "settings/win32/message_sink.h"

namespace settings {

class SettingsWindow : public tobrek::win32::SurfaceWindow {
 public:
  // Builds the controls and loads the window (stored settings or defaults),
  // centred and ready to be shown with VScroll1 in focus. `messages` shows
  // what the user must be told; none: a message box.
  explicit SettingsWindow(SettingsServices services, MessageSink* messages = nullptr);

  Form1& Form() { return form_; }
  const Form1& Form() const { return form_; }

  void ShowMessage(const std::string& text) override;

 protected:
  // The frame takes another share of a screen of another scale: the
  // largest board is measured again.
  void ScaleChanged() override { form_.FrameMeasured(); }

 private:
  tobrek::win32::OptionGroup mineGroup_;
  tobrek::win32::OptionGroup styleGroup_;

 public:
  // The controls, in the order they are made, which is the order of the
  // Tab key (the boxes, disabled, and the frames take no focus).
  tobrek::win32::Win32TextBox Text1;
  tobrek::win32::Win32ScrollBar VScroll1;
  tobrek::win32::Win32TextBox Text2;
  tobrek::win32::Win32ScrollBar VScroll2;
  tobrek::win32::Win32TextBox Text3;
  tobrek::win32::Win32ScrollBar VScroll3;
  tobrek::win32::Win32TextBox Text4;
  tobrek::win32::Win32ScrollBar VScroll4;
  tobrek::win32::Win32TextBox Text5;
  tobrek::win32::Win32ScrollBar VScroll5;
  tobrek::win32::Win32Frame Frame1;
  tobrek::win32::Win32OptionButton Option1;
  tobrek::win32::Win32OptionButton Option2;
  tobrek::win32::Win32Frame Frame2;
  tobrek::win32::Win32OptionButton Option3;
  tobrek::win32::Win32OptionButton Option4;
  tobrek::win32::Win32OptionButton Option5;
  tobrek::win32::Win32CheckBox Check1;
  tobrek::win32::Win32CheckBox Check2;
  tobrek::win32::Win32PushButton Command1;
  tobrek::win32::Win32PushButton Command2;

 private:
  MessageSink* messages_;
  Form1 form_;
};

}  // namespace settings
