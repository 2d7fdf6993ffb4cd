#include "common/win32/this_program.h"

#include "common/win32/windows_api.h"
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include "common/executable_path.h"

namespace tobrek::win32 {

std::filesystem::path DesktopFolder() {
  PWSTR path = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path)) && path) folder = path;
  CoTaskMemFree(path);
  return folder;
}

ProgramIdentity ThisProgram() { return {.executable = RunningExecutablePath(), .desktopFolder = DesktopFolder()}; }

}  // namespace tobrek::win32
