// Tobrek: the game.
#include <QApplication>

#include "common/executable_path.h"
#include "common/ui/program_setup.h"
#include "game/game_window.h"
#include "game/sdl/sdl_sound.h"
#include "game/sound/system_folder.h"
#include "resources/explosion_resource.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The window class and desktop id that the menu entry names; ASCII whatever the file is called.
  QApplication::setApplicationName(QStringLiteral("Tobrek"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.tobrek.Tobrek"));
  tobrek::ui::SetUpProgram(QStringLiteral("tobrek"));

  auto audio = game::MakeSdlAudioDevice();
  auto media = game::MakeSdlMediaControl(audio);
  auto wavePlayer = game::MakeSdlWavePlayer(audio);
  game::SeededRandom random(game::SecondsSinceMidnight());
  game::Form1 window({*media, *wavePlayer, random, game::SystemFolder(), tobrek::ExecutableFolder(),
                      tobrek::ui::DesktopFolder(), tobrek::RunningExecutablePath(), tobrek::LoadExplosionResource(),
                      tobrek::ui::ProgramIcon(QStringLiteral("tobrek"))});
  window.CenterOnPrimaryScreen();
  window.show();
  return app.exec();
}
