// Tobrek: the game.
#include <QApplication>

#include "common/executable_path.h"
#include "common/launcher_icon.h"
#include "common/qt/font_config_preload.h"
#include "common/qt/missing_font_notice.h"
#include "common/qt/program_setup.h"
#include "common/settings_location.h"
#include "game/qt/game_window.h"
#include "game/sdl/sdl_sound.h"
#include "game/sound/system_folder.h"
#include "resources/explosion_resource.h"

int main(int argc, char** argv) {
  tobrek::qt::LoadFontConfiguration();
  tobrek::qt::SetUpBeforeApplication();
  QApplication app(argc, argv);
  const tobrek::qt::ProgramNames names{.applicationName = QStringLiteral("Tobrek"),
                                       .desktopId = tobrek::kGameDesktopId,
                                       .iconName = QStringLiteral("tobrek")};
  tobrek::qt::SetUpProgram(names);

  // The sound thread (and SDL with it) starts once the first frame is shown.
  auto audio = game::MakeSdlAudioDevice(game::SoundThreadStart::WhenAsked);
  auto media = game::MakeSdlMediaDevices(audio);
  auto wavePlayer = game::MakeSdlWavePlayer(audio);
  game::SeededRandom random(game::SecondsSinceMidnight());
  game::GameWindow window({.media = *media,
                           .wavePlayer = *wavePlayer,
                           .random = random,
                           .systemFolder = game::SystemFolder(),
                           .settingsFolder = tobrek::LocateSettings(tobrek::ExecutableFolder()).readFolder,
                           .identity = tobrek::qt::ThisProgram(names),
                           .boomSound = tobrek::LoadExplosionResource()});
  window.AfterFirstFrame([audio] { audio->Start(); });
  window.AfterFirstFrame([names] { tobrek::qt::ShowProgramIcon(names); });
  window.AfterFirstFrame([] { tobrek::qt::TellWhenNoJapaneseFont(); });
  window.CenterOnPrimaryScreen();
  window.show();
  return QApplication::exec();
}
