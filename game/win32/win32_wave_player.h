#pragma once
// The in-memory wave player on Windows: the system's own sound player,
// handed the image in place and returning at once.
#include "game/sound/wave_player.h"

namespace game {

class Win32WavePlayer : public WavePlayer {
 public:
  void Play(const std::vector<std::uint8_t>& image) override;
  void Stop() override;
};

}  // namespace game
