#include "web/game/web_wave_player.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, tobrek_wave_play, (const std::uint8_t* image, int size), {
  Tobrek.audio.playImage(image, HEAPU8.slice(image, image + size));
});
EM_JS(void, tobrek_wave_stop, (), { Tobrek.audio.stopImage(); });
// clang-format on

namespace game {

void WebWavePlayer::Play(const std::vector<std::uint8_t>& image) {
  if (image.empty()) {
    Stop();
    return;
  }
  tobrek_wave_play(image.data(), static_cast<int>(image.size()));
}

void WebWavePlayer::Stop() { tobrek_wave_stop(); }

}  // namespace game
