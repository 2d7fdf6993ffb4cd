#include "game/sdl/sdl_wave_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace game {

struct SdlWavePlayer::WorkerState {
  Mix_Chunk* chunk = nullptr;

  void Free() {
    if (chunk == nullptr) return;
    Mix_HaltChannel(kWavePlayerChannel);
    Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
};

SdlWavePlayer::SdlWavePlayer(std::shared_ptr<SdlAudioDevice> audio)
    : audio_(std::move(audio)), worker_(std::make_shared<WorkerState>()) {}

SdlWavePlayer::~SdlWavePlayer() {
  audio_->Post([worker = worker_](SdlOutput&) { worker->Free(); });
}

void SdlWavePlayer::Play(const std::vector<std::uint8_t>& image) {
  if (image.empty()) {
    Stop();
    return;
  }
  std::shared_ptr<const std::vector<std::uint8_t>> fresh;
  if (image != lastImage_) {
    lastImage_ = image;
    // The worker decodes its own copy: the caller's image may change meanwhile.
    fresh = std::make_shared<const std::vector<std::uint8_t>>(image);
  }
  audio_->Post(
      [worker = worker_, fresh](SdlOutput& output) {
        if (!output.IsOpen()) return;
        Mix_HaltChannel(kWavePlayerChannel);
        if (fresh) {
          worker->Free();
          SDL_RWops* stream = SDL_RWFromConstMem(fresh->data(), static_cast<int>(fresh->size()));
          if (stream != nullptr) worker->chunk = Mix_LoadWAV_RW(stream, 1);
        }
        if (worker->chunk != nullptr) Mix_PlayChannel(kWavePlayerChannel, worker->chunk, 0);
      },
      SdlAudioDevice::AtEnd::Drop);
}

void SdlWavePlayer::Stop() {
  audio_->Post([](SdlOutput& output) {
    if (output.IsOpen()) Mix_HaltChannel(kWavePlayerChannel);
  });
}

}  // namespace game
