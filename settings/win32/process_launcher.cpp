#include "settings/win32/process_launcher.h"

#include <windows.h>

#include <string>

namespace settings {

bool Win32ProcessLauncher::Start(const std::filesystem::path& program) {
  // The command line holds the quoted program path alone, as a program
  // started without arguments sees it. The system may write into it.
  std::wstring commandLine = L"\"" + program.native() + L"\"";

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    return false;
  // The game runs on by itself: nothing here waits for it or watches it.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace settings
