#include "game/sdl/sdl_sound.h"

#include "game/sdl/sdl_media_devices.h"
#include "game/sdl/sdl_wave_player.h"

namespace game {

std::shared_ptr<SdlAudioDevice> MakeSdlAudioDevice(SoundThreadStart start) {
  auto audio = std::make_shared<SdlAudioDevice>();
  if (start == SoundThreadStart::Now) audio->Start();
  return audio;
}

std::unique_ptr<MediaDevices> MakeSdlMediaDevices(std::shared_ptr<SdlAudioDevice> audio) {
  return std::make_unique<SdlMediaDevices>(std::move(audio));
}

std::unique_ptr<WavePlayer> MakeSdlWavePlayer(std::shared_ptr<SdlAudioDevice> audio) {
  return std::make_unique<SdlWavePlayer>(std::move(audio));
}

}  // namespace game
