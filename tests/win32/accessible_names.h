#pragma once
// What a screen reader hears a window called: the name of its client
// object, as the accessibility layer hands it to any reader.
#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <string>

#include "common/win32/wide_text.h"

namespace tobrek::win32::testing {

inline std::string AccessibleName(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))))
    return "(no accessible object)";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string text;
  if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) {
    text = Utf8FromWide(name);
    SysFreeString(name);
  }
  object->Release();
  return text;
}

}  // namespace tobrek::win32::testing
