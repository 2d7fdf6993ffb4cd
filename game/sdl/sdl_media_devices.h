#pragma once
// The media devices on SDL2_mixer. A MIDI file plays as the music, on the
// fluidsynth synthesiser; a WAV file as a chunk on a mixer channel of its
// own, so that effects, fanfare and music sound together. The system
// lists no kinds of device here, and every file plays by its own kind,
// whatever type it is opened with.
//
// Every call returns at once: the file is read and the mixer driven on
// the sound thread. Whether a device has stopped is answered from what
// was asked of it and from the count of ends the output keeps, so a
// device whose file is still being read answers as it will once it is
// read; a play still waiting for the sound thread (or for an output that
// never opens) has not begun, so it has not stopped either. A file that
// proves missing or unusable leaves a device that never answers stopped,
// as one that failed to open.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/sdl/sdl_audio_device.h"
#include "game/sound/media_devices.h"

namespace game {

class SdlMediaDevices : public MediaDevices {
 public:
  explicit SdlMediaDevices(std::shared_ptr<SdlAudioDevice> audio);
  // Closes every device still open.
  ~SdlMediaDevices() override;

  int DeviceCount() override { return 0; }
  std::string DeviceName(int) override { return {}; }
  void Open(const std::string& name, DeviceType type) override;
  void SeekToStart(const std::string& name) override;
  void Play(const std::string& name) override;
  void Stop(const std::string& name) override;
  bool HasStopped(const std::string& name) override;
  void Close(const std::string& name) override;

 private:
  struct Device;
  using DevicePointer = std::shared_ptr<Device>;

  DevicePointer Find(const std::string& name) const;
  // Under mutex_: settles a device that has played to its end.
  void Settle(Device& device) const;
  // The sound thread's side of a play: the count of ends before its
  // sound began (when it began anew), and whether the file proved
  // unplayable.
  struct Beginning {
    std::optional<std::uint32_t> endsBefore;
    bool unusable = false;
  };
  static Beginning Begin(SdlOutput& output, Device& device, bool fromStart);
  static void Free(SdlOutput& output, Device& device);
  int TakeChannel();

  std::shared_ptr<SdlAudioDevice> audio_;
  // Guards what the sound thread also writes: what reading the file
  // found, and when a play really began.
  std::shared_ptr<std::mutex> mutex_;
  std::map<std::string, DevicePointer> devices_;
  std::vector<int> freeChannels_;
  int nextChannel_ = kFirstDeviceChannel;
};

}  // namespace game
