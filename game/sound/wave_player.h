#pragma once
// Plays a complete WAV file image from memory without waiting for it.
// A new request stops the sound still playing.
#include <cstdint>
#include <vector>

namespace game {

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // Starts `image` (a RIFF/WAVE file image, kept alive by the caller).
  virtual void Play(const std::vector<std::uint8_t>& image) = 0;
  // A request with no sound: only stops what plays.
  virtual void Stop() = 0;
};

}  // namespace game
