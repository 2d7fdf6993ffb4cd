#pragma once
// The name a screen reader gives a control, set without changing anything
// on the screen. The accessibility layer's own annotation carries it where
// the system has one; elsewhere the control answers the reader's request
// for its accessible object with the standard object under this name.
#include <string>

#include "common/win32/windows_api.h"

namespace tobrek::win32 {

// Names (or renames) `control` for as long as it lives.
void SetAccessibleName(HWND control, const std::wstring& name);

}  // namespace tobrek::win32
