// 設定: the settings program. It edits Data.ini beside itself and may
// start the game that lies in the same folder.
#include <QApplication>

#include "common/executable_path.h"
#include "common/ui/program_setup.h"
#include "settings/game_launcher.h"
#include "settings/message_sink.h"
#include "settings/settings_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The window class and desktop id that the menu entry names; ASCII whatever the file is called.
  QApplication::setApplicationName(QStringLiteral("TobrekSettings"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.tobrek.Settings"));
  tobrek::ui::SetUpProgram(QStringLiteral("settings"));

  settings::ProcessLauncher launcher;
  settings::MessageBoxSink messages;
  settings::Form1 window({.settingsFolder = tobrek::ExecutableFolder(),
                          .desktopFolder = tobrek::ui::DesktopFolder(),
                          .executable = tobrek::RunningExecutablePath(),
                          .launcher = &launcher,
                          .messages = &messages,
                          .launcherIcon = tobrek::ui::ProgramIcon(QStringLiteral("settings"))});
  window.show();
  return app.exec();
}
