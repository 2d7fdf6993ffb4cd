#pragma once
// The media-control command layer on SDL2_mixer. MIDI files ("sequencer"
// devices) play as the mixer's music through a General MIDI soundfont; WAV
// files ("waveaudio" devices) load as chunks, each on a channel of its own,
// so effects, fanfare and music sound together.
//
// Every command returns at once: the file is read and the mixer driven on
// the sound thread, and replies ("status", "sysinfo") come from the
// layer's own bookkeeping. A piece counts as playing until its playing
// time, read from the file, has passed since the sound thread really
// started it, so music reads "stopped" as soon as its last event is over
// rather than when the synth's tail has faded.
//
// "status … mode" of a device whose file the sound thread has not read
// yet answers as it will once the file is read, since the commands run in
// the order they came: "playing" after a play, "stopped" before one. A
// play still waiting for the sound thread reads "playing" whatever the
// piece's length, so the music loop never restarts a piece that has not
// begun. Once the file proves missing or unusable the device answers
// nothing, as a device that failed to open.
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

  // The parts below need mutex_.
  // Settles a device whose time is up as stopped at its end.
  static void Settle(Device& device, Clock::time_point now);
  // Stops the clock of a playing device, keeping its place.
  static void Pause(Device& device, Clock::time_point now);

  int TakeChannel();

  std::shared_ptr<SdlAudioDevice> audio_;
  std::shared_ptr<WorkerState> worker_;
  // Guards the bookkeeping that the sound thread also writes: what reading
  // the file found, and when playing really began.
  std::shared_ptr<std::mutex> mutex_;
  std::map<std::string, std::shared_ptr<Device>> devices_;
  std::vector<int> freeChannels_;
  int nextChannel_ = kFirstDeviceChannel;
};

}  // namespace game
