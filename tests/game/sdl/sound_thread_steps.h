#pragma once
// Steps that line a test up with the sound thread: hold it, wait until it
// has caught up, and end a layer with a generous limit that only catches a
// hang (no timing is asserted).
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "game/sdl/sdl_audio_device.h"

namespace sound_test {

inline constexpr std::chrono::seconds kHangLimit{20};

// Holds the sound thread in a task until Open (or the gate's end).
class Gate {
 public:
  explicit Gate(game::SdlAudioDevice& audio) {
    audio.Post([opened = opened_.get_future().share()](game::SdlOutput&) { opened.wait(); });
  }
  ~Gate() { Open(); }
  void Open() {
    if (!open_) opened_.set_value();
    open_ = true;
  }

 private:
  std::promise<void> opened_;
  bool open_ = false;
};

// Whether the sound thread has run everything posted before the call.
inline bool CaughtUp(game::SdlAudioDevice& audio) {
  auto reached = std::make_shared<std::promise<void>>();
  auto future = reached->get_future();
  audio.Post([reached](game::SdlOutput&) { reached->set_value(); });
  return future.wait_for(kHangLimit) == std::future_status::ready;
}

// Runs `end` on a thread of its own; false when it does not come back in
// time (the thread is then left hanging, and the test fails).
inline bool EndsInTime(std::function<void()> end) {
  auto ended = std::make_shared<std::promise<void>>();
  auto future = ended->get_future();
  std::thread([end = std::move(end), ended] {
    end();
    ended->set_value();
  }).detach();
  return future.wait_for(kHangLimit) == std::future_status::ready;
}

}  // namespace sound_test
