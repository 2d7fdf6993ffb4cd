// 設定: the settings program. It edits Data.ini beside itself and may
// start the game that lies in the same folder.
#include "common/executable_path.h"
#include "common/settings_location.h"
#include "common/win32/message_loop.h"
#include "common/win32/this_program.h"
#include "settings/win32/process_launcher.h"
#include "settings/win32/settings_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::filesystem::path folder = tobrek::ExecutableFolder();
  settings::Win32ProcessLauncher launcher;
  settings::SettingsWindow window({.settings = tobrek::LocateSettings(folder),
                                   .gameProgram = folder / L"Tobrek.exe",
                                   .identity = tobrek::win32::ThisProgram(),
                                   .launcher = launcher});
  window.Show();
  return tobrek::win32::RunMessageLoop();
}
