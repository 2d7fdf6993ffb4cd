// The media devices on SDL2_mixer, heard through SDL's disk driver: what
// plays, when a device reads stopped, and the files that stay silent.
#include "game/sdl/sdl_media_devices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/random_source.h"
#include "game/sdl/sdl_sound.h"
#include "game/sound/game_sound.h"
#include "sound_test_media.h"
#include "sound_thread_steps.h"

namespace {

using namespace sound_test;
using game::DeviceType;
using Clock = std::chrono::steady_clock;

class SdlMediaDevicesTest : public testing::Test {
 protected:
  // Makes the devices on SDL's disk driver; the samples are read after Finish.
  std::unique_ptr<game::MediaDevices> Start() {
    output_ = UseDiskAudio(folder_);
    audio_ = game::MakeSdlAudioDevice();
    return game::MakeSdlMediaDevices(audio_);
  }
  // Ends the devices (which closes the output) and reads what was written.
  std::vector<std::int16_t> Finish(std::unique_ptr<game::MediaDevices>& media) {
    media.reset();
    audio_.reset();
    return ReadSamples(output_);
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::path path = folder_.Path() / name;
    WriteFile(path, bytes);
    return path.string();
  }
  // Seconds until the device reads stopped, from now (at most the limit).
  static double SecondsUntilStopped(game::MediaDevices& media, const std::string& device) {
    const auto started = Clock::now();
    while (!media.HasStopped(device) && Clock::now() - started < kHangLimit) Wait(0.02);
    return std::chrono::duration<double>(Clock::now() - started).count();
  }

  TemporaryFolder folder_;
  fs::path output_;
  std::shared_ptr<game::SdlAudioDevice> audio_;
};

TEST_F(SdlMediaDevicesTest, NoKindsOfDeviceAreListed) {
  auto media = Start();
  EXPECT_EQ(media->DeviceCount(), 0);
  EXPECT_EQ(media->DeviceName(1), "");
}

TEST_F(SdlMediaDevicesTest, DevicesThatCannotPlayNeverReadStopped) {
  std::string wave = Write("tone.wav", ToneWave(0.2, 440));
  std::string text = Write("notes.wav", {'n', 'o'});
  std::string notMidi = Write("notes.mid", {'n', 'o', 't', 'e', 's'});
  std::string other = Write("tone.ogg", ToneWave(0.2, 440));
  std::string missing = folder_.Path().string() + "/missing.wav";
  std::string folder = folder_.Path().string() + "/folder.wav";
  fs::create_directories(folder);
  auto media = Start();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(media->HasStopped(wave)) << "not open";
  for (const std::string& device : {missing, text, notMidi, other, folder, std::string()})
    media->Open(device, DeviceType::ByFile);
  ASSERT_TRUE(CaughtUp(*audio_));
  for (const std::string& device : {missing, text, notMidi, other, folder, std::string()}) {
    SCOPED_TRACE(device);
    media->SeekToStart(device);
    media->Play(device);
    EXPECT_FALSE(media->HasStopped(device));
    media->Stop(device);
    EXPECT_FALSE(media->HasStopped(device));
    media->Close(device);
  }

  media->Open(wave, DeviceType::MpegVideo2);  // the type asks nothing more here
  EXPECT_TRUE(media->HasStopped(wave));
  media->Close(wave);
  media->Play(wave);
  EXPECT_FALSE(media->HasStopped(wave)) << "closed";
  media.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SdlMediaDevicesTest, AnEffectSoundsAndEnds) {
  // Any path names its device: blanks, tabs and all.
  for (const char* name : {"ir_end.wav", "Tab\tMedia/ir_end.wav", "Windows Media/tada.wav"}) {
    SCOPED_TRACE(name);
    std::string wave = Write(name, ToneWave(0.3, 440));
    auto media = Start();
    media->Open(wave, DeviceType::ByFile);
    EXPECT_TRUE(media->HasStopped(wave));
    media->SeekToStart(wave);
    media->Play(wave);
    EXPECT_FALSE(media->HasStopped(wave));
    const double ended = SecondsUntilStopped(*media, wave);
    EXPECT_GE(ended, 0.25);
    EXPECT_LE(ended, 1.5);
    EXPECT_GT(Peak(Finish(media)), 4000);
  }
}

TEST_F(SdlMediaDevicesTest, MusicSoundsEndsAtItsLastNoteAndStartsAgain) {
  const double length = 1.0;
  std::string tune = Write("town.mid", Tune({60, 64, 67, 72}, length / 4));
  auto media = Start();
  media->Open(tune, DeviceType::ByFile);
  EXPECT_TRUE(media->HasStopped(tune));
  media->SeekToStart(tune);
  media->Play(tune);
  EXPECT_FALSE(media->HasStopped(tune));
  // The synthesiser goes on for seconds while the last note dies away;
  // the music has ended with its last note all the same (a loaded machine
  // may start it late).
  const double ended = SecondsUntilStopped(*media, tune);
  EXPECT_GE(ended, length - 0.05);
  EXPECT_LE(ended, length + 1.5);
  // The music loop: playing at the end does nothing, seeking first starts again.
  media->Play(tune);
  EXPECT_TRUE(media->HasStopped(tune));
  media->SeekToStart(tune);
  media->Play(tune);
  EXPECT_FALSE(media->HasStopped(tune));
  Wait(0.2);
  media->Stop(tune);
  EXPECT_TRUE(media->HasStopped(tune));
  auto samples = Finish(media);
  // Silence would mean no soundfont was found; the project relies on one.
  EXPECT_GT(Peak(samples), 500);
}

// Counts the plays it passes on.
class CountedPlays : public game::MediaDevices {
 public:
  explicit CountedPlays(game::MediaDevices& devices) : devices_(devices) {}
  int DeviceCount() override { return devices_.DeviceCount(); }
  std::string DeviceName(int k) override { return devices_.DeviceName(k); }
  void Open(const std::string& device, DeviceType type) override { devices_.Open(device, type); }
  void SeekToStart(const std::string& device) override { devices_.SeekToStart(device); }
  void Play(const std::string& device) override {
    ++plays;
    devices_.Play(device);
  }
  void Stop(const std::string& device) override { devices_.Stop(device); }
  bool HasStopped(const std::string& device) override { return devices_.HasStopped(device); }
  void Close(const std::string& device) override { devices_.Close(device); }
  int plays = 0;

 private:
  game::MediaDevices& devices_;
};

TEST_F(SdlMediaDevicesTest, TheGamesMusicLoopStartsAShortTuneAgainWithinASecondOfItsEnd) {
  WriteFile(folder_.Path() / "system" / "Media" / "town.mid", Tune({60, 64, 67}, 0.2));
  auto media = Start();
  CountedPlays counted(*media);
  auto wavePlayer = game::MakeSdlWavePlayer(audio_);
  game::GameSound sound(counted, *wavePlayer);
  game::SeededRandom random(1);
  sound.SetUpFirstHalf((folder_.Path() / "system").string());
  sound.SetUpSecondHalf(random, {});
  sound.StartMusic();
  // The loop's tick comes once a second and the tune lasts 0.6 s, so every
  // tick finds it over and starts it again. A loaded machine may open the
  // output late: the tick waits until the tune has really ended, and the
  // tune ends on time once it plays (tested apart).
  for (int tick = 0; tick < 3; ++tick) {
    Wait(1.0);
    SecondsUntilStopped(*media, sound.MciDevices[0]);
    sound.MusicLoopTick();
  }
  EXPECT_EQ(counted.plays, 4);
  Wait(0.3);
  sound.Shutdown();
  wavePlayer.reset();  // the output closes with the last of its users
  EXPECT_GT(TailPeak(Finish(media), 0.25), 500) << "the last start is not heard";
}

TEST_F(SdlMediaDevicesTest, MusicStoppedAtTheEndOfAGameStartsAgainAtTheNext) {
  std::string tune = Write("onestop.mid", Tune({60, 64, 67, 72, 76, 79, 84, 88}, 0.25));
  auto media = Start();
  media->Open(tune, DeviceType::ByFile);
  media->SeekToStart(tune);
  media->Play(tune);
  ASSERT_GT(PeakOnceHeard(output_, 500), 500);
  media->Stop(tune);
  Wait(0.3);
  std::size_t mark = fs::file_size(output_) / 2;  // samples written by now
  media->SeekToStart(tune);
  media->Play(tune);
  EXPECT_FALSE(media->HasStopped(tune));
  EXPECT_GT(PeakOnceHeard(output_, 500, mark), 500) << "the new start does not sound";
  auto samples = Finish(media);
  EXPECT_LT(Peak(samples, mark - 4410, mark), 50) << "the stop did not silence it";
}

TEST_F(SdlMediaDevicesTest, SeekRewindsAndStopKeepsThePlace) {
  std::string wave = Write("long.wav", ToneWave(0.8, 440));
  auto media = Start();
  media->Open(wave, DeviceType::ByFile);
  media->Play(wave);
  Wait(0.3);
  media->Stop(wave);
  EXPECT_TRUE(media->HasStopped(wave));
  media->Play(wave);  // goes on from 0.3 s: about 0.5 s left
  EXPECT_FALSE(media->HasStopped(wave));
  Wait(0.3);
  media->SeekToStart(wave);  // stops and rewinds
  EXPECT_TRUE(media->HasStopped(wave));
  media->Play(wave);
  Wait(0.6);  // past the end of the first run, not of the second
  EXPECT_FALSE(media->HasStopped(wave));
  EXPECT_LE(SecondsUntilStopped(*media, wave), 1.0);
}

TEST_F(SdlMediaDevicesTest, StopSilencesAWave) {
  std::string wave = Write("long.wav", ToneWave(3.0, 440));
  auto media = Start();
  media->Open(wave, DeviceType::ByFile);
  media->Play(wave);
  ASSERT_GT(PeakOnceHeard(output_, 4000), 4000);
  media->Stop(wave);
  Wait(0.4);
  EXPECT_EQ(TailPeak(Finish(media), 0.2), 0);
}

TEST_F(SdlMediaDevicesTest, DevicesSoundTogether) {
  // One tone alone peaks at a quarter of full scale; two at once reach more.
  std::string first = Write("ir_end.wav", ToneWave(0.5, 440));
  std::string second = Write("tada.wav", ToneWave(0.5, 660));
  auto media = Start();
  media->Open(first, DeviceType::ByFile);
  media->Open(second, DeviceType::ByFile);
  media->Play(first);
  media->Play(second);
  EXPECT_FALSE(media->HasStopped(first));
  EXPECT_FALSE(media->HasStopped(second));
  EXPECT_GT(PeakOnceHeard(output_, 12000), 12000);
}

TEST_F(SdlMediaDevicesTest, WithoutAnOutputEverythingStaysSilent) {
  std::string wave = Write("tone.wav", ToneWave(0.2, 440));
  std::string tune = Write("town.mid", Tune({60}, 0.2));
  for (const char* driver : {"alsa", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    auto audio = game::MakeSdlAudioDevice();
    auto media = game::MakeSdlMediaDevices(audio);
    media->Open(wave, DeviceType::ByFile);
    media->Open(tune, DeviceType::ByFile);
    media->Play(wave);
    media->Play(tune);
    ASSERT_TRUE(CaughtUp(*audio));
    Wait(0.3);
    // A play that cannot begin never ends: the music loop asks in vain.
    EXPECT_FALSE(media->HasStopped(tune));
    media->Close(wave);
    media.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
  }
}

TEST_F(SdlMediaDevicesTest, AFileSwappedForAFifoBeforeItIsReadStaysSilent) {
  std::string wave = Write("tada.wav", ToneWave(0.3, 440));
  auto media = Start();
  {
    Gate gate(*audio_);
    media->Open(wave, DeviceType::ByFile);
    media->Play(wave);
    // Nobody ever writes to it: opening it for reading the usual way waits for ever.
    ASSERT_EQ(unlink(wave.c_str()), 0);
    ASSERT_EQ(mkfifo(wave.c_str(), 0600), 0);
  }
  ASSERT_TRUE(CaughtUp(*audio_));
  EXPECT_FALSE(media->HasStopped(wave));
  Wait(0.4);
  EXPECT_FALSE(media->HasStopped(wave));
  EXPECT_TRUE(EndsInTime([&] { media.reset(); }));
  EXPECT_TRUE(EndsInTime([&] { audio_.reset(); }));
  EXPECT_EQ(Peak(ReadSamples(output_)), 0);
}

TEST_F(SdlMediaDevicesTest, OversizedFilesAreNotLoaded) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> start;
    std::uintmax_t size;  // the rest is a hole of zeros
    bool plays;
  };
  const Case cases[] = {
      {"town.mid", Tune({60, 64}, 0.15), 1u << 20, true},
      {"town.mid", Tune({60, 64}, 0.15), (1u << 20) + 1, false},
      {"tada.wav", ToneWave(0.3, 440), 16u << 20, true},
      {"tada.wav", ToneWave(0.3, 440), (16u << 20) + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " of " + std::to_string(c.size) + " bytes");
    std::string path = Write(c.name, c.start);
    fs::resize_file(path, c.size);
    auto media = Start();
    media->Open(path, DeviceType::ByFile);
    ASSERT_TRUE(CaughtUp(*audio_));
    EXPECT_EQ(media->HasStopped(path), c.plays);
    media->Play(path);
    EXPECT_FALSE(media->HasStopped(path));
    if (c.plays) {
      EXPECT_GT(PeakOnceHeard(output_, 500), 500);
      Finish(media);
    } else {
      Wait(0.3);
      EXPECT_EQ(Peak(Finish(media)), 0);
    }
  }
}

TEST_F(SdlMediaDevicesTest, APlayWaitingForTheSoundThreadHasNotStoppedUntilItHasPlayed) {
  const double length = 0.3;
  std::string wave = Write("ir_end.wav", ToneWave(length, 440));
  auto media = Start();
  // First with the file not read yet, then read but with the play queued.
  for (bool read : {false, true}) {
    SCOPED_TRACE(read ? "file read" : "file not read yet");
    Clock::time_point released;
    {
      Gate gate(*audio_);
      if (!read) media->Open(wave, DeviceType::ByFile);
      media->SeekToStart(wave);
      media->Play(wave);
      Wait(length + 0.2);  // longer than the piece, which has not begun
      EXPECT_FALSE(media->HasStopped(wave));
      released = Clock::now();
    }
    // It ends on time from its real start.
    while (!media->HasStopped(wave) && Clock::now() - released < kHangLimit) Wait(0.02);
    EXPECT_TRUE(media->HasStopped(wave));
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - released).count(), length - 0.05);
  }
  EXPECT_GT(Peak(Finish(media)), 4000);
}

TEST_F(SdlMediaDevicesTest, CallsMadeBeforeTheSoundThreadStartsPlayOnceItHas) {
  std::string tune = Write("flourish.mid", Tune({60, 64, 67}, 0.2));
  std::string wave = Write("ir_end.wav", ToneWave(0.3, 440));
  output_ = UseDiskAudio(folder_);
  audio_ = game::MakeSdlAudioDevice(game::SoundThreadStart::WhenAsked);
  auto media = game::MakeSdlMediaDevices(audio_);
  media->Open(tune, DeviceType::ByFile);
  media->Open(wave, DeviceType::ByFile);
  media->SeekToStart(tune);
  media->Play(tune);
  media->SeekToStart(wave);
  media->Play(wave);
  Wait(0.7);  // longer than either: not begun, so not stopped
  EXPECT_FALSE(media->HasStopped(tune));
  EXPECT_FALSE(media->HasStopped(wave));
  EXPECT_FALSE(fs::exists(output_));
  audio_->Start();
  EXPECT_GT(PeakOnceHeard(output_, 4000), 4000);
}

}  // namespace
