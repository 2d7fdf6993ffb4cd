#include "game/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "sound_thread_steps.h"

namespace {

using namespace sound_test;

TEST(SdlAudioDevice, AtTheEndReadsAndPlaysStillQueuedAreDroppedAndReleasesRun) {
  // Shared with the tasks, which outlive this test should the end not wait.
  auto order = std::make_shared<std::vector<int>>();
  auto Record = [order](int step) { return [order, step](game::SdlOutput&) { order->push_back(step); }; };
  std::promise<void> hold;
  std::jthread release;
  {
    game::SdlAudioDevice audio;
    audio.Start();
    audio.Post(Record(1), game::SdlAudioDevice::AtEnd::Drop);
    audio.Post(Record(2));
    ASSERT_TRUE(CaughtUp(audio));
    audio.Post([held = hold.get_future().share()](game::SdlOutput&) { held.wait(); });
    audio.Post(Record(3), game::SdlAudioDevice::AtEnd::Drop);
    audio.Post(Record(4));
    // Let go of the thread while the end below waits for it.
    release = std::jthread([&hold] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      hold.set_value();
    });
  }
  EXPECT_EQ(*order, (std::vector<int>{1, 2, 4}));
}

TEST(SdlAudioDeviceDeathTest, AStuckSoundThreadDoesNotHoldUpTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(kHangLimit.count());  // a hang ends this process by a signal, not by exit(0)
        {
          game::SdlAudioDevice audio;
          audio.Start();
          // Stuck for good, as in a driver that never returns.
          audio.Post([](game::SdlOutput&) { std::promise<void>().get_future().wait(); });
          audio.Post([](game::SdlOutput&) {});
        }
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
