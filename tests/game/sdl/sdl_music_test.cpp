// The music on our own fluidsynth sounds as the mixer's own MIDI music
// did: the game's tunes render exactly alike with the voices the
// synthesiser keeps as with its default 256, and through the output a tune
// is as loud as, and alike to, what SDL_mixer itself played of it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/sdl/fluid_synth.h"
#include "game/sdl/sdl_sound.h"
#include "resources/sound_file_readers.h"
#include "sound_test_media.h"

namespace {

using namespace sound_test;
using tobrek::test::MediaFolder;
using tobrek::test::ReadWholeFile;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kTunes[] = {"flourish.mid", "onestop.mid", "town.mid"};

// The whole tune, as the synthesiser plays it with `voices` voices, to its end.
std::vector<std::int16_t> Rendered(const game::FluidLibrary& fluid, const std::vector<std::uint8_t>& midi, int voices) {
  game::FluidSynth synth(fluid, 44100, kSoundFont, voices);
  std::vector<std::int16_t> samples;
  if (synth.Synth() == nullptr) return samples;
  fluid_player_t* player = fluid.new_fluid_player(synth.Synth());
  fluid.fluid_player_add_mem(player, midi.data(), midi.size());
  fluid.fluid_player_play(player);
  std::vector<std::int16_t> block(2 * 1024);
  while (fluid.fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && samples.size() < 2u * 44100 * 120) {
    fluid.fluid_synth_write_s16(synth.Synth(), 1024, block.data(), 0, 2, block.data(), 1, 2);
    samples.insert(samples.end(), block.begin(), block.end());
  }
  fluid.delete_fluid_player(player);
  return samples;
}

TEST(FluidSynth, TheGamesTunesNeedNoMoreVoicesThanItKeeps) {
  auto sdl = game::LoadSdlLibrary({});
  ASSERT_TRUE(sdl && sdl->fluid) << "fluidsynth could not be loaded";
  for (const char* name : kTunes) {
    SCOPED_TRACE(name);
    const auto midi = ReadWholeFile(MediaFolder() / name);
    const auto kept = Rendered(*sdl->fluid, midi, game::FluidSynth::kVoices);
    const auto full = Rendered(*sdl->fluid, midi, 256);
    ASSERT_GT(Peak(full), 4000) << "the tune made no sound";
    EXPECT_EQ(kept.size(), full.size());
    EXPECT_TRUE(kept == full) << "a voice was taken from a note that still sounded";
  }
}

// The samples from the first that is not silent on.
std::vector<std::int16_t> FromTheFirstSound(std::vector<std::int16_t> samples) {
  std::size_t first = 0;
  while (first < samples.size() && std::abs(samples[first]) < 50) ++first;
  samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(first - first % 2));
  return samples;
}

TEST(SdlMusic, IsAsLoudAsTheMixersOwnMidiMusicAndAlikeToIt) {
  const fs::path tune = MediaFolder() / "town.mid";
  constexpr double kSeconds = 2.0;

  TemporaryFolder theirs;
  const fs::path theirOutput = UseDiskAudio(theirs);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
  Mix_SetSoundFonts(kSoundFont);
  Mix_Music* music = Mix_LoadMUS(tune.c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  Mix_PlayMusic(music, 0);
  Wait(kSeconds);
  Mix_HaltMusic();
  Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);

  TemporaryFolder ours;
  const fs::path ourOutput = UseDiskAudio(ours);
  {
    auto audio = game::MakeSdlAudioDevice();
    auto media = game::MakeSdlMediaDevices(audio);
    media->Open(tune.string(), game::DeviceType::ByFile);
    media->SeekToStart(tune.string());
    media->Play(tune.string());
    Wait(kSeconds);
  }

  const auto a = FromTheFirstSound(ReadSamples(theirOutput));
  const auto b = FromTheFirstSound(ReadSamples(ourOutput));
  const std::size_t n = std::min<std::size_t>({a.size(), b.size(), 2 * 44100 * 3 / 2});
  ASSERT_GT(n, 2u * 44100) << "too little was played";
  // How much of the one is in the other, and what is left.
  double ab = 0, bb = 0, aa = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += double(a[i]) * b[i];
    bb += double(b[i]) * b[i];
    aa += double(a[i]) * a[i];
  }
  const double scale = ab / bb;
  double rest = 0;
  for (std::size_t i = 0; i < n; ++i) rest += std::pow(a[i] - scale * b[i], 2);
  EXPECT_NEAR(scale, 1.0, 0.02) << "not as loud";
  // Reading only the instruments a tune selects changes the odd sample at
  // a note's start, far below the music.
  EXPECT_LT(std::sqrt(rest / aa), 0.05) << "not alike";
}

}  // namespace
