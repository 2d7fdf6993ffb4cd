#include "game/sdl/sdl_audio_device.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace game {
namespace {

// How long the end of the game may wait for the sound thread.
constexpr std::chrono::milliseconds kLongestWaitAtEnd{500};

}  // namespace

struct SdlAudioDevice::Queue {
  std::mutex mutex;
  std::condition_variable wake;   // tasks came, or the end
  std::condition_variable ended;  // the thread has closed the output
  std::deque<std::pair<Task, AtEnd>> tasks;
  bool quit = false;
  bool done = false;
  PlayEnds ends;
  SdlOutput output;  // the sound thread's alone

  explicit Queue(SdlLibraryNames libraries) : output(std::move(libraries), ends) {}

  void Run() {
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return quit || !tasks.empty(); });
        if (tasks.empty()) break;  // quit and nothing left to do
        task = std::move(tasks.front().first);
        tasks.pop_front();
      }
      task(output);
    }
    output.Close();
    std::lock_guard lock(mutex);
    done = true;
    ended.notify_all();
  }
};

SdlAudioDevice::SdlAudioDevice(SdlLibraryNames libraries) : queue_(std::make_shared<Queue>(std::move(libraries))) {}

void SdlAudioDevice::Start() {
  if (!worker_.joinable()) worker_ = std::thread([queue = queue_] { queue->Run(); });
}

SdlAudioDevice::~SdlAudioDevice() {
  std::unique_lock lock(queue_->mutex);
  queue_->quit = true;
  std::erase_if(queue_->tasks, [](const auto& queued) { return queued.second == AtEnd::Drop; });
  if (!worker_.joinable()) return;  // never started: nothing was loaded or played
  queue_->wake.notify_one();
  bool finished = queue_->ended.wait_for(lock, kLongestWaitAtEnd, [this] { return queue_->done; });
  lock.unlock();
  if (finished) {
    worker_.join();
  } else {
    worker_.detach();  // it holds the queue; the process's exit ends it
  }
}

const PlayEnds& SdlAudioDevice::Ends() const { return queue_->ends; }

void SdlAudioDevice::Post(Task task, AtEnd atEnd) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->tasks.emplace_back(std::move(task), atEnd);
  }
  queue_->wake.notify_one();
}

}  // namespace game
