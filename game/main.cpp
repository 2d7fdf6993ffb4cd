// Tobrek: the game.
#include <QApplication>
#include <QStandardPaths>

#include "common/executable_path.h"
#include "common/ui/fonts.h"
#include "game/game_window.h"
#include "game/sound/system_folder.h"

namespace {

// Until the sound layer joins, the game plays silently.
class SilentMediaControl : public game::MediaControl {
 public:
  std::string Send(const std::string&) override { return {}; }
};

class SilentWavePlayer : public game::WavePlayer {
 public:
  void Play(const std::vector<std::uint8_t>&) override {}
  void Stop() override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tobrek::ui::InstallFontSubstitutions();

  SilentMediaControl media;
  SilentWavePlayer wavePlayer;
  game::SeededRandom random(game::SecondsSinceMidnight());
  game::Form1 window({media, wavePlayer, random, game::SystemFolder(), tobrek::ExecutableFolder(),
                      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString(),
                      tobrek::RunningExecutablePath(), {}});
  window.CenterOnPrimaryScreen();
  window.show();
  return app.exec();
}
