#include "game/sdl/sdl_wave_player.h"

#include "game/sdl/sdl_library.h"

namespace game {

struct SdlWavePlayer::WorkerState {
  Mix_Chunk* chunk = nullptr;

  void Free(const SdlOutput& output) {
    const SdlLibrary* sdl = output.MixerIfOpen();
    if (chunk != nullptr && sdl != nullptr) {
      sdl->Mix_HaltChannel(kWavePlayerChannel);
      sdl->Mix_FreeChunk(chunk);
    }
    chunk = nullptr;
  }
};

SdlWavePlayer::SdlWavePlayer(std::shared_ptr<SdlAudioDevice> audio)
    : audio_(std::move(audio)), worker_(std::make_shared<WorkerState>()) {}

SdlWavePlayer::~SdlWavePlayer() {
  audio_->Post([worker = worker_](SdlOutput& output) { worker->Free(output); });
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
        const SdlLibrary* sdl = output.Mixer();
        if (sdl == nullptr) return;
        sdl->Mix_HaltChannel(kWavePlayerChannel);
        if (fresh) {
          worker->Free(output);
          SDL_RWops* stream = sdl->ReadFrom(fresh->data(), fresh->size());
          if (stream != nullptr) worker->chunk = sdl->Mix_LoadWAV_RW(stream, 1);
        }
        if (worker->chunk != nullptr) sdl->Mix_PlayChannelTimed(kWavePlayerChannel, worker->chunk, 0, -1);
      },
      SdlAudioDevice::AtEnd::Drop);
}

void SdlWavePlayer::Stop() {
  audio_->Post([](const SdlOutput& output) {
    if (const SdlLibrary* sdl = output.MixerIfOpen()) sdl->Mix_HaltChannel(kWavePlayerChannel);
  });
}

}  // namespace game
