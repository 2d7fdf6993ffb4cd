#include "game/sdl/sdl_media_control.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/sdl/sdl_sound.h"
#include "sound_test_media.h"
#include "sound_thread_steps.h"

namespace {

using namespace sound_test;
using Clock = std::chrono::steady_clock;

class SdlMediaControlTest : public testing::Test {
 protected:
  // Makes the layer on SDL's disk driver; the samples are read after Finish.
  std::unique_ptr<game::MediaControl> Start() {
    output_ = UseDiskAudio(folder_);
    audio_ = game::MakeSdlAudioDevice();
    return game::MakeSdlMediaControl(audio_);
  }
  // Ends the layer (which closes the output) and reads what was written.
  std::vector<std::int16_t> Finish(std::unique_ptr<game::MediaControl>& media) {
    media.reset();
    audio_.reset();
    return ReadSamples(output_);
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::path path = folder_.Path() / name;
    WriteFile(path, bytes);
    return path.string();
  }

  TemporaryFolder folder_;
  fs::path output_;
  std::shared_ptr<game::SdlAudioDevice> audio_;
};

TEST_F(SdlMediaControlTest, SysInfoListsSequencerAndWaveAudio) {
  auto media = Start();
  EXPECT_EQ(media->Send("sysinfo all quantity"), "2");
  EXPECT_EQ(media->Send("sysinfo all name  1"), "sequencer");
  EXPECT_EQ(media->Send("sysinfo all name  2"), "waveaudio");
  EXPECT_EQ(media->Send("sysinfo all name  3"), "");
  EXPECT_EQ(media->Send("sysinfo all name  0"), "");
  EXPECT_EQ(media->Send("sysinfo all name  x"), "");
}

TEST_F(SdlMediaControlTest, UnknownCommandsDevicesAndFilesAnswerNothing) {
  std::string wave = Write("tone.wav", ToneWave(0.2, 440));
  std::string text = Write("notes.wav", {'n', 'o'});
  std::string other = Write("tone.ogg", ToneWave(0.2, 440));
  auto media = Start();
  testing::internal::CaptureStderr();
  EXPECT_EQ(media->Send(""), "");
  EXPECT_EQ(media->Send("   "), "");
  EXPECT_EQ(media->Send("dance " + wave), "");
  EXPECT_EQ(media->Send("status " + wave + " mode"), "");  // not open
  EXPECT_EQ(media->Send("open " + folder_.Path().string() + "/missing.wav"), "");
  EXPECT_EQ(media->Send("open " + text), "");   // not a WAV file
  EXPECT_EQ(media->Send("open " + other), "");  // no device type for it
  EXPECT_EQ(media->Send("status " + other + " mode"), "");
  EXPECT_EQ(media->Send("open " + wave + " type MPEGVideo2"), "");
  EXPECT_EQ(media->Send("status " + wave + " mode"), "");
  EXPECT_EQ(media->Send("open " + folder_.Path().string() + " type waveaudio"), "");  // a folder
  ASSERT_TRUE(CaughtUp(*audio_));
  for (std::string device : {folder_.Path().string() + "/missing.wav", text, folder_.Path().string()}) {
    EXPECT_EQ(media->Send("play " + device), "") << device;
    EXPECT_EQ(media->Send("status " + device + " mode"), "") << device;
  }

  EXPECT_EQ(media->Send("open " + wave), "");
  EXPECT_EQ(media->Send("status " + wave + " mode"), "stopped");
  EXPECT_EQ(media->Send("status " + wave + " length"), "");
  EXPECT_EQ(media->Send("status " + wave), "");
  EXPECT_EQ(media->Send("seek " + wave + " to middle"), "");
  EXPECT_EQ(media->Send("close " + wave), "");
  EXPECT_EQ(media->Send("play " + wave), "");
  EXPECT_EQ(media->Send("status " + wave + " mode"), "");
  media.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SdlMediaControlTest, AnEmptyDeviceFailsSilently) {
  auto media = Start();
  for (const char* command : {"open ", "open  type MPEGVideo2", "open  type MPEGVideo", "seek  to start", "play ",
                              "status  mode", "stop ", "close "})
    EXPECT_EQ(media->Send(command), "") << command;
}

TEST_F(SdlMediaControlTest, CommandWordsIgnoreLetterCase) {
  std::string wave = Write("tone.wav", ToneWave(0.5, 440));
  auto media = Start();
  media->Send("OPEN " + wave + " TYPE WaveAudio");
  media->Send("Play " + wave);
  EXPECT_EQ(media->Send("STATUS " + wave + " MODE"), "playing");
  EXPECT_EQ(media->Send("SysInfo All Quantity"), "2");
}

TEST_F(SdlMediaControlTest, AnEffectSounds) {
  // Words part at spaces only: a tab in a folder's name is part of the path.
  for (const char* name : {"ir_end.wav", "Tab\tMedia/ir_end.wav"}) {
    SCOPED_TRACE(name);
    std::string wave = Write(name, ToneWave(0.3, 440));
    auto media = Start();
    media->Send("open " + wave);
    media->Send("seek " + wave + " to start");
    media->Send("play " + wave);
    EXPECT_EQ(media->Send("status " + wave + " mode"), "playing");
    Wait(0.45);
    EXPECT_EQ(media->Send("status " + wave + " mode"), "stopped");
    EXPECT_GT(Peak(Finish(media)), 4000);
  }
}

TEST_F(SdlMediaControlTest, AQuotedPathWithABlankNamesItsDevice) {
  std::string path = Write("Windows Media/tada.wav", ToneWave(0.3, 440));
  std::string device = "\"" + path + "\"";
  auto media = Start();
  EXPECT_EQ(media->Send("open " + device), "");
  EXPECT_EQ(media->Send("status " + device + " mode"), "stopped");
  EXPECT_EQ(media->Send("status " + path + " mode"), "");  // another string, no device
  media->Send("seek " + device + " to start");
  media->Send("play " + device);
  EXPECT_EQ(media->Send("status " + device + " mode"), "playing");
  Wait(0.35);
  EXPECT_GT(Peak(Finish(media)), 4000);
}

TEST_F(SdlMediaControlTest, MusicPlaysEndsOnTimeAndStartsAgain) {
  const double length = 1.0;
  std::string tune = Write("town.mid", Tune({60, 64, 67, 72}, length / 4));
  auto media = Start();
  media->Send("open " + tune);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "stopped");
  media->Send("seek " + tune + " to start");
  auto started = Clock::now();
  media->Send("play " + tune);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "playing");
  while (media->Send("status " + tune + " mode") == "playing" && Clock::now() - started < std::chrono::seconds(3))
    Wait(0.02);
  double ended = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_GE(ended, length - 0.05);
  EXPECT_LE(ended, length + 1.0);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "stopped");
  // The music loop: playing at the end does nothing, seeking first starts again.
  media->Send("play " + tune);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "stopped");
  media->Send("seek " + tune + " to start");
  media->Send("play " + tune);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "playing");
  Wait(0.2);
  media->Send("stop " + tune);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "stopped");
  auto samples = Finish(media);
  // Silence would mean no soundfont was found; the project relies on one.
  EXPECT_GT(Peak(samples), 500);
}

TEST_F(SdlMediaControlTest, MusicStoppedAtTheEndOfAGameStartsAgainAtTheNext) {
  std::string tune = Write("onestop.mid", Tune({60, 64, 67, 72, 76, 79, 84, 88}, 0.25));
  auto media = Start();
  media->Send("open " + tune);
  media->Send("seek " + tune + " to start");
  media->Send("play " + tune);
  Wait(0.3);
  media->Send("stop " + tune);
  Wait(0.3);
  std::size_t mark = fs::file_size(output_) / 2;  // samples written by now
  media->Send("seek " + tune + " to start");
  media->Send("play " + tune);
  EXPECT_EQ(media->Send("status " + tune + " mode"), "playing");
  Wait(0.3);
  auto samples = Finish(media);
  ASSERT_GT(samples.size(), mark);
  EXPECT_LT(Peak(samples, mark - 4410, mark), 50);  // the stop silenced it
  EXPECT_GT(TailPeak(samples, 0.15), 500);          // and the new start sounds
}

TEST_F(SdlMediaControlTest, SeekRewindsAndStopKeepsThePlace) {
  std::string wave = Write("long.wav", ToneWave(0.8, 440));
  auto media = Start();
  media->Send("open " + wave);
  media->Send("play " + wave);
  Wait(0.3);
  media->Send("stop " + wave);
  EXPECT_EQ(media->Send("status " + wave + " mode"), "stopped");
  media->Send("play " + wave);  // goes on from 0.3 s: about 0.5 s left
  EXPECT_EQ(media->Send("status " + wave + " mode"), "playing");
  Wait(0.3);
  media->Send("seek " + wave + " to start");  // stops and rewinds
  EXPECT_EQ(media->Send("status " + wave + " mode"), "stopped");
  media->Send("play " + wave);
  Wait(0.6);  // past the end of the first run, not of the second
  EXPECT_EQ(media->Send("status " + wave + " mode"), "playing");
}

TEST_F(SdlMediaControlTest, StopSilencesAWave) {
  std::string wave = Write("long.wav", ToneWave(3.0, 440));
  auto media = Start();
  media->Send("open " + wave);
  media->Send("play " + wave);
  Wait(0.3);
  media->Send("stop " + wave);
  Wait(0.4);
  auto samples = Finish(media);
  EXPECT_GT(Peak(samples), 4000);
  EXPECT_EQ(TailPeak(samples, 0.2), 0);
}

TEST_F(SdlMediaControlTest, DevicesSoundTogether) {
  // One tone alone peaks at a quarter of full scale; two at once reach more.
  std::string first = Write("ir_end.wav", ToneWave(0.5, 440));
  std::string second = Write("tada.wav", ToneWave(0.5, 660));
  auto media = Start();
  media->Send("open " + first);
  media->Send("open " + second);
  media->Send("play " + first);
  media->Send("play " + second);
  EXPECT_EQ(media->Send("status " + first + " mode"), "playing");
  EXPECT_EQ(media->Send("status " + second + " mode"), "playing");
  Wait(0.4);
  EXPECT_GT(Peak(Finish(media)), 12000);
}

TEST_F(SdlMediaControlTest, WithoutAnOutputEverythingStaysSilent) {
  std::string wave = Write("tone.wav", ToneWave(0.2, 440));
  std::string tune = Write("town.mid", Tune({60}, 0.2));
  for (const char* driver : {"alsa", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    auto media = game::MakeSdlMediaControl(game::MakeSdlAudioDevice());
    media->Send("open " + wave);
    media->Send("open " + tune);
    media->Send("play " + wave);
    media->Send("play " + tune);
    EXPECT_EQ(media->Send("status " + tune + " mode"), "playing");
    Wait(0.1);
    media->Send("close " + wave);
    media.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
  }
}

TEST_F(SdlMediaControlTest, AFileSwappedForAFifoBeforeItIsReadStaysSilent) {
  std::string wave = Write("tada.wav", ToneWave(0.3, 440));
  auto media = Start();
  {
    Gate gate(*audio_);
    media->Send("open " + wave);
    media->Send("play " + wave);
    // Nobody ever writes to it: opening it for reading the usual way waits for ever.
    ASSERT_EQ(unlink(wave.c_str()), 0);
    ASSERT_EQ(mkfifo(wave.c_str(), 0600), 0);
  }
  ASSERT_TRUE(CaughtUp(*audio_));
  EXPECT_EQ(media->Send("status " + wave + " mode"), "");
  EXPECT_TRUE(EndsInTime([&] { media.reset(); }));
  EXPECT_TRUE(EndsInTime([&] { audio_.reset(); }));
  EXPECT_EQ(Peak(ReadSamples(output_)), 0);
}

TEST_F(SdlMediaControlTest, OversizedFilesAreNotLoaded) {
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
    media->Send("open " + path);
    ASSERT_TRUE(CaughtUp(*audio_));
    EXPECT_EQ(media->Send("status " + path + " mode"), c.plays ? "stopped" : "");
    media->Send("play " + path);
    EXPECT_EQ(media->Send("status " + path + " mode"), c.plays ? "playing" : "");
    if (c.plays) {
      EXPECT_GT(PeakOnceHeard(output_, 500), 500);
      Finish(media);
    } else {
      Wait(0.3);
      EXPECT_EQ(Peak(Finish(media)), 0);
    }
  }
}

TEST_F(SdlMediaControlTest, APlayWaitingForTheSoundThreadReadsPlayingUntilItHasPlayed) {
  const double length = 0.3;
  std::string wave = Write("ir_end.wav", ToneWave(length, 440));
  auto media = Start();
  // First with the file not read yet, then read but with the play queued.
  for (bool read : {false, true}) {
    SCOPED_TRACE(read ? "file read" : "file not read yet");
    Clock::time_point released;
    {
      Gate gate(*audio_);
      if (!read) media->Send("open " + wave);
      media->Send("seek " + wave + " to start");
      media->Send("play " + wave);
      Wait(length + 0.2);  // longer than the piece, which has not begun
      EXPECT_EQ(media->Send("status " + wave + " mode"), "playing");
      released = Clock::now();
    }
    // Its time runs from the real start; it ends on time from there.
    while (media->Send("status " + wave + " mode") == "playing" && Clock::now() - released < kHangLimit) Wait(0.02);
    EXPECT_EQ(media->Send("status " + wave + " mode"), "stopped");
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - released).count(), length - 0.05);
  }
  EXPECT_GT(Peak(Finish(media)), 4000);
}

TEST_F(SdlMediaControlTest, CommandsSentBeforeTheSoundThreadStartsPlayOnceItHas) {
  std::string tune = Write("flourish.mid", Tune({60, 64, 67}, 0.2));
  std::string wave = Write("ir_end.wav", ToneWave(0.3, 440));
  output_ = UseDiskAudio(folder_);
  audio_ = game::MakeSdlAudioDevice(game::SoundThreadStart::WhenAsked);
  auto media = game::MakeSdlMediaControl(audio_);
  media->Send("open " + tune);
  media->Send("open " + wave);
  media->Send("seek " + tune + " to start");
  media->Send("play " + tune);
  media->Send("seek " + wave + " to start");
  media->Send("play " + wave);
  Wait(0.7);  // longer than either: not begun, so still playing
  EXPECT_EQ(media->Send("status " + tune + " mode"), "playing");
  EXPECT_EQ(media->Send("status " + wave + " mode"), "playing");
  EXPECT_FALSE(fs::exists(output_));
  audio_->Start();
  Wait(0.4);
  auto samples = Finish(media);
  EXPECT_GT(Peak(samples), 4000);
}

}  // namespace
