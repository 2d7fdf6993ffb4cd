// Where the running program lies, asked of Windows. The data folder of the
// Linux build has no counterpart here: sound comes from the Windows folder.
#include "common/executable_path.h"

#include <windows.h>

#include <string>

namespace tobrek {

std::filesystem::path RunningExecutablePath() {
  // The buffer grows until the whole path fits: folders can be deeper than MAX_PATH.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return {};  // longer than any Windows path
    path.resize(path.size() * 2);
  }
}

std::filesystem::path ExecutableFolder() { return RunningExecutablePath().parent_path(); }

}  // namespace tobrek
