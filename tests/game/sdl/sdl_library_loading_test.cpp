// SDL2, SDL2_mixer and fluidsynth are loaded by the sound thread when
// something is to be played, and only then. This test binary does not link
// them, so what /proc/self/maps shows is what the sound layer loaded.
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
  ASSERT_FALSE(Mapped("libfluidsynth")) << "something loaded fluidsynth before the sound layer";
  TemporaryFolder folder;
  WriteFile(folder.Path() / "Media" / "town.mid", Tune({60, 64}, 0.1));
  WriteFile(folder.Path() / "Media" / "ir_end.wav", ToneWave(0.1, 440));
  WriteFile(folder.Path() / "Media" / "tada.wav", ToneWave(0.1, 440));
  UseDiskAudio(folder);

  auto audio = game::MakeSdlAudioDevice(game::SoundThreadStart::WhenAsked);
  auto media = game::MakeSdlMediaDevices(audio);
  auto wavePlayer = game::MakeSdlWavePlayer(audio);
  game::SeededRandom random(1);
  // All that a muted game asks: the device list and the opens at load,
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
  EXPECT_FALSE(Mapped("libfluidsynth"));

  // The first thing to play loads them.
  game::GameSound sound(*media, *wavePlayer);
  sound.SetUpFirstHalf(folder.Path().string());
  sound.SetUpSecondHalf(random, ToneWave(0.1, 110, 0.5, 8));
  sound.StartMusic();
  ASSERT_TRUE(CaughtUp(*audio));
  EXPECT_TRUE(Mapped("libSDL2-2.0.so"));
  EXPECT_TRUE(Mapped("libSDL2_mixer-2.0.so"));
  EXPECT_TRUE(Mapped("libfluidsynth.so"));
}

TEST(SdlLibraryLoading, MissingLibrariesAreSilence) {
  // Without fluidsynth the effects still play; the music stays silent.
  struct Case {
    game::SdlLibraryNames names;
    bool effectsSound;
  };
  const Case cases[] = {
      {{.sdl = "libSDL2-no-such.so.0"}, false},
      {{.mixer = "libSDL2_mixer-no-such.so.0"}, false},
      {{.fluidsynth = "libfluidsynth-no-such.so.3"}, true},
  };
  for (const auto& [names, effectsSound] : cases) {
    SCOPED_TRACE(names.sdl + ", " + names.mixer + " and " + names.fluidsynth);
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
      auto media = game::MakeSdlMediaDevices(audio);
      auto wavePlayer = game::MakeSdlWavePlayer(audio);
      media->Open(wave, game::DeviceType::ByFile);
      media->Open(tune, game::DeviceType::ByFile);
      media->Play(tune);
      ASSERT_TRUE(CaughtUp(*audio));
      Wait(0.3);
      // Music that cannot begin never ends: the music loop asks in vain.
      EXPECT_FALSE(media->HasStopped(tune));
      media->Play(wave);
      wavePlayer->Play(ToneWave(0.2, 110, 0.5, 8));
      Wait(0.3);
      wavePlayer->Stop();
      media->Close(wave);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (effectsSound) {
      EXPECT_GT(Peak(ReadSamples(output)), 4000);
    } else {
      EXPECT_FALSE(fs::exists(output));
    }
  }
}

}  // namespace
