#pragma once
// The game's real sound: one SDL audio output shared by the media devices
// and the in-memory wave player. Make the output first and hand it to
// both; it closes when the last of them is gone.
//
// The game starts sooner when the sound thread waits for its first frame:
// make the output with SoundThreadStart::WhenAsked and call Start() on it
// once the window's first frame has been shown. What is asked before
// waits in the queue and plays then.
#include <memory>

#include "game/sdl/sdl_audio_device.h"
#include "game/sound/media_devices.h"
#include "game/sound/wave_player.h"

namespace game {

enum class SoundThreadStart { Now, WhenAsked };

std::shared_ptr<SdlAudioDevice> MakeSdlAudioDevice(SoundThreadStart start = SoundThreadStart::Now);
std::unique_ptr<MediaDevices> MakeSdlMediaDevices(std::shared_ptr<SdlAudioDevice> audio);
std::unique_ptr<WavePlayer> MakeSdlWavePlayer(std::shared_ptr<SdlAudioDevice> audio);

}  // namespace game
