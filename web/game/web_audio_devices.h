#pragma once
// The game's media devices on the page's Web Audio: each sound file of the
// site's media folder is fetched and decoded when it is opened, and played
// from its decoded samples. A tune is a MIDI file, which a browser cannot
// play; the build renders each with the soundfont the desktop plays them
// through, and the device plays that rendering. Browsers let a page sound
// only after the user's first click or key, so what is played before
// then waits for it.
#include <string>

#include "game/sound/media_devices.h"

namespace game {

class WebAudioDevices final : public MediaDevices {
 public:
  // Web Audio has no kinds of device to list.
  int DeviceCount() override { return 0; }
  std::string DeviceName(int) override { return {}; }

  void Open(const std::string& device, DeviceType type) override;
  void SeekToStart(const std::string& device) override;
  void Play(const std::string& device) override;
  void Stop(const std::string& device) override;
  bool HasStopped(const std::string& device) override;
  void Close(const std::string& device) override;
};

// The MIDI file a device is, or "" when it is none.
std::string TuneOf(const std::string& device);
// The site file a device plays: its own path, a MIDI file's rendering in
// its place.
std::string AudioFileOf(const std::string& device);

}  // namespace game
