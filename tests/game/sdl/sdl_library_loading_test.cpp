// SDL2 and SDL2_mixer are loaded by the sound thread when something is to
// be played, and only then. This test binary does not link them, so what
// /proc/self/maps shows is what the sound layer loaded.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/random_source.h"
#include "game/sdl/sdl_sound.h"
#include "game/sound/game_sound.h"
#include "sound_test_media.h"
#include "sound_thread_steps.h"

namespace {

using namespace sound_test;

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(library) != std::string::npos) return true;
  return false;
}

TEST(SdlLibraryLoading, AMutedGameNeverLoadsSdlAndAPlayingOneDoes) {
  ASSERT_FALSE(Mapped("libSDL2")) << "something loaded SDL before the sound layer";
  TemporaryFolder folder;
  WriteFile(folder.Path() / "Media" / "town.mid", Tune({60, 64}, 0.1));
  WriteFile(folder.Path() / "Media" / "ir_end.wav", ToneWave(0.1, 440));
  WriteFile(folder.Path() / "Media" / "tada.wav", ToneWave(0.1, 440));
  UseDiskAudio(folder);

  auto audio = game::MakeSdlAudioDevice(game::SoundThreadStart::WhenAsked);
  auto media = game::MakeSdlMediaControl(audio);
  auto wavePlayer = game::MakeSdlWavePlayer(audio);
  game::SeededRandom random(1);
  // All that a muted game sends: the device queries and the opens at load,
  // the stop request and the stops and closes at the end.
  {
    game::GameSound sound(*media, *wavePlayer);
    sound.SetUpFirstHalf(folder.Path().string());
    sound.SetUpSecondHalf(random, ToneWave(0.1, 110, 0.5, 8));
    audio->Start();
    ASSERT_TRUE(CaughtUp(*audio));
    sound.Shutdown();
    ASSERT_TRUE(CaughtUp(*audio));
  }
  EXPECT_FALSE(Mapped("libSDL2"));

  // The first thing to play loads both.
  game::GameSound sound(*media, *wavePlayer);
  sound.SetUpFirstHalf(folder.Path().string());
  sound.SetUpSecondHalf(random, ToneWave(0.1, 110, 0.5, 8));
  sound.StartMusic();
  ASSERT_TRUE(CaughtUp(*audio));
  EXPECT_TRUE(Mapped("libSDL2-2.0.so"));
  EXPECT_TRUE(Mapped("libSDL2_mixer-2.0.so"));
}

TEST(SdlLibraryLoading, MissingLibrariesAreSilence) {
  const game::SdlLibraryNames missing[] = {
      {.sdl = "libSDL2-no-such.so.0"},
      {.mixer = "libSDL2_mixer-no-such.so.0"},
  };
  for (const auto& names : missing) {
    SCOPED_TRACE(names.sdl + " and " + names.mixer);
    TemporaryFolder folder;
    std::string wave = (folder.Path() / "tada.wav").string();
    std::string tune = (folder.Path() / "town.mid").string();
    WriteFile(wave, ToneWave(0.2, 440));
    WriteFile(tune, Tune({60}, 0.2));
    fs::path output = UseDiskAudio(folder);
    testing::internal::CaptureStderr();
    {
      auto audio = std::make_shared<game::SdlAudioDevice>(names);
      audio->Start();
      auto media = game::MakeSdlMediaControl(audio);
      auto wavePlayer = game::MakeSdlWavePlayer(audio);
      media->Send("open " + wave);
      media->Send("open " + tune);
      media->Send("play " + wave);
      media->Send("play " + tune);
      wavePlayer->Play(ToneWave(0.2, 110, 0.5, 8));
      ASSERT_TRUE(CaughtUp(*audio));
      // The bookkeeping goes on as with a device that plays.
      EXPECT_EQ(media->Send("status " + tune + " mode"), "playing");
      Wait(0.3);
      EXPECT_EQ(media->Send("status " + tune + " mode"), "stopped");
      wavePlayer->Stop();
      media->Send("close " + wave);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(output));
  }
}

}  // namespace
