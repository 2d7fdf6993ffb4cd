#pragma once
// One SDL audio output shared by the media-control layer and the wave
// player. A worker thread of its own starts SDL's audio, opens the output
// and then runs the queued tasks in the order they were posted, so that no
// caller ever waits for the sound system (opening an output can take a
// tenth of a second, or fail). With no output the tasks still run, and
// whatever they would play stays silent.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace game {

// The wave player owns channel 0; media devices take channels from 1 on.
inline constexpr int kWavePlayerChannel = 0;
inline constexpr int kFirstDeviceChannel = 1;

class SdlAudioDevice {
 public:
  SdlAudioDevice();
  // Runs what is still queued, then closes the output and SDL.
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Queues `task` for the worker; returns at once.
  void Post(std::function<void()> task);

  // Worker thread only: whether the output is open (mixer calls make sense).
  bool IsOpen() const { return open_; }
  // Worker thread only: whether a General MIDI soundfont was found.
  bool HasSoundFont() const { return hasSoundFont_; }
  // Worker thread only: makes sure the mixer has channel `channel`.
  void EnsureChannel(int channel);

 private:
  void Run();
  void StartUp();
  void ShutDown();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool quit_ = false;

  // Touched by the worker only.
  bool sdlStarted_ = false;
  bool mixerStarted_ = false;
  bool open_ = false;
  bool hasSoundFont_ = false;
  int channels_ = 0;
  void* alsa_ = nullptr;

  std::thread worker_;  // last: starts after everything above exists
};

}  // namespace game
