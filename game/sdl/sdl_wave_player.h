#pragma once
// The in-memory wave player on SDL2_mixer: the WAV image is decoded on the
// audio device's worker and played on a channel of its own, beside the
// media devices. A new request cuts off the sound still playing.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/sdl/sdl_audio_device.h"
#include "game/sound/wave_player.h"

namespace game {

class SdlWavePlayer : public WavePlayer {
 public:
  explicit SdlWavePlayer(std::shared_ptr<SdlAudioDevice> audio);
  ~SdlWavePlayer() override;

  void Play(const std::vector<std::uint8_t>& image) override;
  void Stop() override;

 private:
  struct WorkerState;

  std::shared_ptr<SdlAudioDevice> audio_;
  std::shared_ptr<WorkerState> worker_;
  // The image last handed to the worker: the same image again is not
  // decoded again.
  std::vector<std::uint8_t> lastImage_;
};

}  // namespace game
