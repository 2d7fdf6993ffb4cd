#pragma once
// The game's real sound: one SDL audio output shared by the media-control
// layer and the in-memory wave player. Make the output first and hand it to
// both; it closes when the last of them is gone.
#include <memory>

#include "game/sdl/sdl_audio_device.h"
#include "game/sound/media_control.h"
#include "game/sound/wave_player.h"

namespace game {

std::shared_ptr<SdlAudioDevice> MakeSdlAudioDevice();
std::unique_ptr<MediaControl> MakeSdlMediaControl(std::shared_ptr<SdlAudioDevice> audio);
std::unique_ptr<WavePlayer> MakeSdlWavePlayer(std::shared_ptr<SdlAudioDevice> audio);

}  // namespace game
