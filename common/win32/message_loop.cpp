#include "common/win32/message_loop.h"

namespace tobrek::win32 {

namespace {

// A push button, also one the dialog keys have made the default while it
// has the focus.
bool IsPushButton(HWND window) {
  wchar_t kind[8] = {};
  if (!window || !GetClassNameW(window, kind, 8) || lstrcmpiW(kind, L"Button") != 0) return false;
  const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

}  // namespace

void DispatchWithDialogKeys(MSG& message) {
  // A focused push button takes Enter as well as Space; it is still no
  // default button, so Enter elsewhere does nothing. A held Enter clicks
  // once: its repeats (bit 30, the key was already down) are swallowed.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && IsPushButton(message.hwnd)) {
    constexpr LPARAM kWasDown = LPARAM{1} << 30;
    if ((message.lParam & kWasDown) == 0) SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    return;
  }
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) return 1;
    DispatchWithDialogKeys(message);
  }
  return static_cast<int>(message.wParam);
}

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchWithDialogKeys(message);
  }
}

}  // namespace tobrek::win32
