// 設定: the settings program. It edits Data.ini beside itself and may
// start the game that lies in the same folder.
#include <QApplication>

#include "common/executable_path.h"
#include "common/qt/program_setup.h"
#include "common/settings_location.h"
#include "settings/qt/process_launcher.h"
#include "settings/qt/settings_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tobrek::qt::SetUpProgram(QStringLiteral("settings"));

  settings::ProcessLauncher launcher;
  settings::SettingsWindow window({.settings = tobrek::LocateSettings(tobrek::ExecutableFolder()),
                                   .gameProgram = tobrek::ExecutableFolder() / "Tobrek",
                                   .identity = tobrek::qt::ThisProgram(QStringLiteral("settings")),
                                   .launcher = launcher});
  window.show();
  return app.exec();
}
