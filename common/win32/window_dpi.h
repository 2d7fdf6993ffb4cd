#pragma once
// The dots per inch of a window's screen, and the frame a window has
// there. Windows 10 tells each window its own screen's DPI; earlier
// versions have one DPI for the whole system, which stands in for it.
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

// The DPI of the screen the window is on (the system's where the window
// system cannot tell per window).
int WindowDpi(HWND window);
// The DPI of the primary screen, where windows open.
int SystemDpi();

// The outer rectangle of a window of these styles whose client area is
// `client`, with the frame the window system draws at this DPI.
RECT OuterRectForDpi(RECT client, DWORD style, DWORD exStyle, int dpi);

}  // namespace tobrek::win32
