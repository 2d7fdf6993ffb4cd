#pragma once
// The core's option buttons as BS_AUTORADIOBUTTON controls. The buttons of
// one group follow each other among the window's children, the first
// starting the group, so the arrow keys move among them; the group itself
// keeps one on at a time, whether a click, a key or the program turned it
// on, and runs a button's handler when it comes on.
#include <vector>

#include "common/controls.h"
#include "common/win32/win32_control.h"

namespace tobrek::win32 {

class Win32OptionButton;

class OptionGroup {
 public:
  void Add(Win32OptionButton& button) { buttons_.push_back(&button); }
  bool Empty() const { return buttons_.empty(); }
  void TurnOn(Win32OptionButton& button);

 private:
  std::vector<Win32OptionButton*> buttons_;
  Win32OptionButton* on_ = nullptr;
};

class Win32OptionButton : public Win32Control, public OptionButton {
 public:
  Win32OptionButton(SurfaceWindow& window, OptionGroup& group, const std::string& caption, Box box);
  void TurnOn() override { group_.TurnOn(*this); }
  bool IsOn() const override;
  void SetFont(const TextFont& font) override { ApplyFont(font); }
  void OnTurnedOn(std::function<void()> handler) override { turnedOn_ = std::move(handler); }
  void Command(WORD notification) override;

 private:
  friend class OptionGroup;
  OptionGroup& group_;
  std::function<void()> turnedOn_;
};

}  // namespace tobrek::win32
