#pragma once
// The media-control command layer on SDL2_mixer. MIDI files ("sequencer"
// devices) play as the mixer's music through a General MIDI soundfont; WAV
// files ("waveaudio" devices) load as chunks, each on a channel of its own,
// so effects, fanfare and music sound together.
//
// Every command returns at once: the mixer work goes to the audio device's
// worker, and replies ("status", "sysinfo") come from the layer's own
// bookkeeping. A piece counts as playing until its playing time, read from
// the file, has passed, so music reads "stopped" as soon as its last event
// is over rather than when the synth's tail has faded.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/sdl/sdl_audio_device.h"
#include "game/sound/media_control.h"

namespace game {

class SdlMediaControl : public MediaControl {
 public:
  explicit SdlMediaControl(std::shared_ptr<SdlAudioDevice> audio);
  // Closes every device still open.
  ~SdlMediaControl() override;

  std::string Send(const std::string& command) override;

 private:
  using Clock = std::chrono::steady_clock;
  enum class Kind { Sequencer, WaveAudio };
  struct Device;
  struct WorkerState;

  std::string Open(const std::vector<std::string>& words);
  void Seek(const std::shared_ptr<Device>& device);
  void Play(const std::shared_ptr<Device>& device);
  void Stop(const std::shared_ptr<Device>& device);
  void Close(const std::string& name);
  std::string Status(Device& device, const std::vector<std::string>& words);
  static std::string SysInfo(const std::vector<std::string>& words);

  // Settles a device whose time is up as stopped at its end. Needs mutex_.
  static void Settle(Device& device, Clock::time_point now);
  int TakeChannel();

  std::shared_ptr<SdlAudioDevice> audio_;
  std::shared_ptr<WorkerState> worker_;
  // The worker corrects start times to the moment playing really began.
  std::shared_ptr<std::mutex> mutex_;
  std::map<std::string, std::shared_ptr<Device>> devices_;
  std::vector<int> freeChannels_;
  int nextChannel_ = kFirstDeviceChannel;
};

}  // namespace game
