#pragma once
// The sound thread: one SDL audio output shared by the media devices and
// the wave player. The thread runs the queued tasks in the order they
// were posted, so that no caller ever waits for the sound system (reading
// a file, loading SDL, opening an output or a soundfont takes time, or
// fails). It starts only when asked to, so that the game's first frame
// is not slowed by it; until then the tasks wait in the queue.
//
// Ending never waits long: tasks that only read or play are dropped, and a
// thread still busy after half a second (stuck in a driver, say) is left
// to the process's exit. It owns what it works on, so nothing is destroyed
// under it.
#include <functional>
#include <memory>
#include <thread>

#include "game/sdl/sdl_library_names.h"
#include "game/sdl/sdl_output.h"

namespace game {

class SdlAudioDevice {
 public:
  using Task = std::function<void(SdlOutput& output)>;
  // What becomes of a task still queued when the device ends: a stop or a
  // release of what was loaded runs, a read or a play is dropped.
  enum class AtEnd { Run, Drop };

  explicit SdlAudioDevice(SdlLibraryNames libraries = {});
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Starts the sound thread; later calls do nothing.
  void Start();

  // Queues `task` for the sound thread; returns at once.
  void Post(Task task, AtEnd atEnd = AtEnd::Run);

  // How often what the output played came to its end, on any thread.
  const PlayEnds& Ends() const;

 private:
  struct Queue;

  std::shared_ptr<Queue> queue_;
  std::thread worker_;
};

}  // namespace game
