#include "common/win32/win32_option_button.h"

namespace tobrek::win32 {

void OptionGroup::TurnOn(Win32OptionButton& button) {
  for (Win32OptionButton* member : buttons_) {
    SendMessageW(member->Handle(), BM_SETCHECK, member == &button ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  if (on_ == &button) return;
  on_ = &button;
  if (button.turnedOn_) button.turnedOn_();
}

Win32OptionButton::Win32OptionButton(SurfaceWindow& window, OptionGroup& group, const std::string& caption, Box box)
    : Win32Control(window, L"BUTTON", caption, BS_AUTORADIOBUTTON | WS_TABSTOP | (group.Empty() ? WS_GROUP : 0), box),
      group_(group) {
  group_.Add(*this);
}

bool Win32OptionButton::IsOn() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Win32OptionButton::Command(WORD notification) {
  // A button that only took the focus is not on; one that a click or a
  // key turned on by itself is.
  if (notification == BN_CLICKED && IsOn()) group_.TurnOn(*this);
}

}  // namespace tobrek::win32
