// Tobrek in the browser: the game's page.
#include "resources/explosion_resource.h"
#include "web/common/page_settings.h"
#include "web/game/game_page.h"
#include "web/game/web_audio_devices.h"
#include "web/game/web_wave_player.h"

int main() {
  // The page lives on after main returns: what it is made of stays.
  static game::WebAudioDevices media;
  static game::WebWavePlayer wavePlayer;
  static game::SeededRandom random(game::SecondsSinceMidnight());
  static game::GamePage page({.media = media,
                              .wavePlayer = wavePlayer,
                              .random = random,
                              .systemFolder = tobrek::web::kSiteFolder,
                              .settingsFolder = tobrek::web::kSettingsFolder,
                              .identity = {},
                              .boomSound = tobrek::LoadExplosionResource(),
                              // The sound files are fetched once the board is on the screen.
                              .deviceOpening = game::GameSound::DeviceOpening::AfterFirstFrame});
  page.Window().Run();
  return 0;
}
