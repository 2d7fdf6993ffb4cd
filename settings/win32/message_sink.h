#pragma once
// Where the settings window's messages to the user go, when not to a
// message box of its own: tests read them here.
#include <string>

#include "common/win32/windows_api.h"

namespace settings {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` over `owner` and returns once the user has seen it.
  virtual void Show(HWND owner, const std::string& text) = 0;
};

}  // namespace settings
