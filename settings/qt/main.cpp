// 設定: the settings program. It edits Data.ini beside itself and may
// start the game that lies in the same folder.
#include <QApplication>

#include "common/executable_path.h"
#include "common/launcher_icon.h"
#include "common/qt/font_config_preload.h"
#include "common/qt/missing_font_notice.h"
#include "common/qt/program_setup.h"
#include "common/settings_location.h"
#include "settings/qt/process_launcher.h"
#include "settings/qt/settings_window.h"

int main(int argc, char** argv) {
  tobrek::qt::LoadFontConfiguration();
  tobrek::qt::SetUpBeforeApplication();
  QApplication app(argc, argv);
  const tobrek::qt::ProgramNames names{.applicationName = QStringLiteral("TobrekSettings"),
                                       .desktopId = tobrek::kSettingsDesktopId,
                                       .iconName = QStringLiteral("settings")};
  tobrek::qt::SetUpProgram(names);

  settings::ProcessLauncher launcher;
  settings::SettingsWindow window({.settings = tobrek::LocateSettings(tobrek::ExecutableFolder()),
                                   .gameProgram = tobrek::ExecutableFolder() / "Tobrek",
                                   .identity = tobrek::qt::ThisProgram(names),
                                   .launcher = launcher});
  window.AfterFirstFrame([names] { tobrek::qt::ShowProgramIcon(names); });
  window.AfterFirstFrame([] { tobrek::qt::TellWhenNoJapaneseFont(); });
  window.show();
  return QApplication::exec();
}
