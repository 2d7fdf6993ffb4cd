#pragma once
// The in-memory wave player on the page's Web Audio: the WAV image is
// decoded once and played from its samples; a new request stops the
// sound still playing.
#include "game/sound/wave_player.h"

namespace game {

class WebWavePlayer final : public WavePlayer {
 public:
  void Play(const std::vector<std::uint8_t>& image) override;
  void Stop() override;
};

}  // namespace game
