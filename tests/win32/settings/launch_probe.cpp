// A stand-in for the game in the launcher's tests: it writes what it was
// started with into "started.txt" beside itself and ends. Written beside
// and moved into place, so the test never reads half a file.
#include <windows.h>
// windows.h first: the shell header needs its types.
#include <shellapi.h>

#include <fstream>
#include <string>

#include "common/executable_path.h"
#include "common/win32/wide_text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argumentCount = 0;
  LocalFree(CommandLineToArgvW(GetCommandLineW(), &argumentCount));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);

  const std::filesystem::path folder = tobrek::ExecutableFolder();
  {
    std::ofstream out(folder / L"started.part", std::ios::binary);
    out << "arguments " << argumentCount << "\n"
        << "command line " << tobrek::win32::Utf8FromWide(GetCommandLineW()) << "\n"
        << "show window " << ((startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1) << "\n";
  }
  return MoveFileExW((folder / L"started.part").c_str(), (folder / L"started.txt").c_str(), MOVEFILE_REPLACE_EXISTING)
             ? 0
             : 1;
}
