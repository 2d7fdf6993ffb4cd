#pragma once
// The sound thread: one SDL audio output shared by the media-control layer
// and the wave player. The thread opens the output and runs the queued
// tasks in the order they were posted, so that no caller ever waits for
// the sound system (reading a file, opening an output or loading a
// soundfont takes time, or fails).
//
// Ending never waits long: tasks that only read or play are dropped, and a
// thread still busy after half a second (stuck in a driver, say) is left
// to the process's exit. It owns what it works on, so nothing is destroyed
// under it.
#include <functional>
#include <memory>
#include <thread>

#include "game/sdl/sdl_output.h"

namespace game {

class SdlAudioDevice {
 public:
  using Task = std::function<void(SdlOutput& output)>;
  // What becomes of a task still queued when the device ends: a stop or a
  // release of what was loaded runs, a read or a play is dropped.
  enum class AtEnd { Run, Drop };

  SdlAudioDevice();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Queues `task` for the sound thread; returns at once.
  void Post(Task task, AtEnd atEnd = AtEnd::Run);

 private:
  struct Queue;

  std::shared_ptr<Queue> queue_;
  std::thread worker_;
};

}  // namespace game
