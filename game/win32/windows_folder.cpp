#include "game/win32/windows_folder.h"

#include <windows.h>

#include "common/win32/wide_text.h"

namespace game {

std::string WindowsFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  UINT length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  // A folder too long for the buffer answers the size it needs instead.
  if (length >= folder.size()) {
    folder.assign(length, L'\0');
    length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length >= folder.size()) return {};
  }
  folder.resize(length);
  return tobrek::win32::Utf8FromWide(folder);
}

}  // namespace game
