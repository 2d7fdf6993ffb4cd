// The game's sound operations: which media-control strings go out, in which
// order, with a temporary folder standing in for the system folder.
#include "game/sound/game_sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/fake_media_control.h"
#include "support/fake_wave_player.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using tobrek::testing::FakeMediaControl;
using tobrek::testing::FakeWavePlayer;
using tobrek::testing::ScriptedRandom;
using Log = std::vector<std::string>;

// The game joins media paths with the platform's separator, written out
// here rather than taken from the library the code uses, so that a wrong
// one shows.
#ifdef _WIN32
const std::string kSep = "\\";
#else
const std::string kSep = "/";
#endif

// A system folder of its own for one test, with a Media folder holding the
// named files; removed afterwards.
class SystemFolderForTest {
 public:
  explicit SystemFolderForTest(const std::vector<std::string>& mediaFiles = {},
                               const std::string& stem = "tobrek-sound")
      : folder_(stem) {
    fs::create_directories(folder_ / "Media");
    for (const auto& name : mediaFiles) std::ofstream(folder_ / "Media" / name) << "x";
  }

  std::string Path() const { return folder_.Path().string(); }
  std::string Media() const { return Path() + kSep + "Media"; }
  void AddFolder(const std::string& name) const { fs::create_directories(folder_ / "Media" / name); }

 private:
  tobrek::testing::TemporaryFolder folder_;
};

const std::vector<std::uint8_t> kBoom = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 5};

// One GameSound with its fakes writing into one shared log.
struct Rig {
  Log log;
  FakeMediaControl media{log};
  FakeWavePlayer wave{log};
  game::GameSound sound{media, wave};

  void SetUp(const std::string& systemFolder, std::vector<double> draws = {0.0}) {
    ScriptedRandom random(std::move(draws));
    SetUp(systemFolder, random);
  }
  void SetUp(const std::string& systemFolder, ScriptedRandom& random) {
    sound.SetUpFirstHalf(systemFolder);
    sound.SetUpSecondHalf(random, kBoom);
  }
};

// ---------------------------------------------------------------- set-up

struct MusicCase {
  const char* name;
  std::vector<std::string> files;  // in the media folder
  double draw;
  std::vector<std::string> candidates;  // names, in lookup order
  std::string music;                    // the name picked, "" for none
};

class MusicPick : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicPick, FindsCandidatesAndPicksWithOneDraw) {
  const MusicCase& c = GetParam();
  SystemFolderForTest folder(c.files);
  Rig rig;
  ScriptedRandom random({c.draw});
  rig.SetUp(folder.Path(), random);

  EXPECT_EQ(rig.sound.MediaFolder, folder.Media());
  std::vector<std::string> expectedCandidates;
  for (const auto& name : c.candidates) expectedCandidates.push_back(folder.Media() + kSep + name);
  EXPECT_EQ(rig.sound.MusicCandidates, expectedCandidates);
  EXPECT_EQ(rig.sound.MusicCandidateCount, static_cast<int>(c.candidates.size()));
  const std::string d0 = c.music.empty() ? "" : folder.Media() + kSep + c.music;
  EXPECT_EQ(rig.sound.MciDevices[0], d0);
  EXPECT_EQ(random.DrawsTaken(), c.candidates.empty() ? 0u : 1u);

  // Only the device-list query and the four opens, d0 first even when empty.
  EXPECT_THAT(rig.log, ElementsAre("sysinfo all quantity", "open " + d0, "open " + folder.Media() + kSep + "ir_end.wav",
                                   "open " + folder.Media() + kSep + "Ir_begin.wav",
                                   "open " + folder.Media() + kSep + "tada.wav"));
  EXPECT_EQ(rig.sound.BoomSound, kBoom);
}

const std::vector<std::string> kAllThree = {"flourish.mid", "onestop.mid", "town.mid"};

INSTANTIATE_TEST_SUITE_P(
    Table, MusicPick,
    ::testing::Values(
        MusicCase{"NoMusic", {}, 0.5, {}, ""},
        MusicCase{"OnlyEffects", {"ir_end.wav", "Ir_begin.wav", "tada.wav"}, 0.5, {}, ""},
        MusicCase{"OnlyTownLowDraw", {"town.mid"}, 0.0, {"town.mid"}, "town.mid"},
        MusicCase{"OnlyTownMiddleDraw", {"town.mid"}, 0.5, {"town.mid"}, "town.mid"},
        MusicCase{"OnlyTownHighDraw", {"town.mid"}, 0.999999, {"town.mid"}, "town.mid"},
        MusicCase{"ThreeFirstThird", kAllThree, 0.0, kAllThree, "flourish.mid"},
        MusicCase{"ThreeJustBelowOneThird", kAllThree, 0.33, kAllThree, "flourish.mid"},
        MusicCase{"ThreeSecondThird", kAllThree, 0.34, kAllThree, "onestop.mid"},
        MusicCase{"ThreeJustBelowTwoThirds", kAllThree, 0.66, kAllThree, "onestop.mid"},
        MusicCase{"ThreeLastThird", kAllThree, 0.67, kAllThree, "town.mid"},
        MusicCase{"ThreeHighestDraw", kAllThree, 0.999999, kAllThree, "town.mid"},
        MusicCase{"TwoOfThree", {"town.mid", "flourish.mid"}, 0.5, {"flourish.mid", "town.mid"}, "town.mid"},
        MusicCase{"WronglyCasedTown", {"Town.mid"}, 0.5, {}, ""},
        MusicCase{
            "WronglyCasedBesideRight", {"Flourish.mid", "ONESTOP.MID", "town.mid"}, 0.0, {"town.mid"}, "town.mid"},
        MusicCase{"HiddenLookalike", {".town.mid", "town.mid.bak"}, 0.5, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MusicPick, AFolderNamedLikeTheMusicIsNoCandidate) {
  SystemFolderForTest folder({"onestop.mid"});
  folder.AddFolder("town.mid");
  Rig rig;
  rig.SetUp(folder.Path(), {0.9});
  EXPECT_EQ(rig.sound.MusicCandidates, std::vector<std::string>{folder.Media() + kSep + "onestop.mid"});
  EXPECT_EQ(rig.sound.MciDevices[0], folder.Media() + kSep + "onestop.mid");
}

TEST(MusicPick, SystemFolderTextEndsAtItsFirstNul) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  rig.SetUp(folder.Path() + std::string("\0garbage", 8));
  EXPECT_EQ(rig.sound.MediaFolder, folder.Media());
  EXPECT_EQ(rig.sound.MciDevices[0], folder.Media() + kSep + "town.mid");
}

TEST(MusicPick, MissingMediaFolderLeavesNoMusicYetOpensTheEffects) {
  Rig rig;
  const std::string missing = "/nonexistent-tobrek-system-folder";
  rig.SetUp(missing);
  EXPECT_EQ(rig.sound.MusicCandidateCount, 0);
  const std::string m = missing + kSep + "Media" + kSep;
  EXPECT_THAT(rig.log, ElementsAre("sysinfo all quantity", "open ", "open " + m + "ir_end.wav",
                                   "open " + m + "Ir_begin.wav", "open " + m + "tada.wav"));
}

// ---------------------------------------------------------- quoting

struct BlankCase {
  const char* name;
  std::vector<std::string> files;
};

class BlankInSystemFolder : public ::testing::TestWithParam<BlankCase> {};

TEST_P(BlankInSystemFolder, EveryNonEmptyDeviceIsQuotedInEveryCommand) {
  SystemFolderForTest folder(GetParam().files, "tobrek sound with blanks");
  Rig rig;
  rig.media.ReplyTo("sysinfo all quantity", "1");
  rig.media.ReplyTo("sysinfo all name  1", "mpegvideo");
  rig.media.ReplyToPrefix("status ", "stopped");
  rig.SetUp(folder.Path());

  const std::string q = "\"";
  const std::string d0 = GetParam().files.empty() ? "" : q + folder.Media() + kSep + "town.mid" + q;
  const std::string d1 = q + folder.Media() + kSep + "ir_end.wav" + q;
  const std::string d2 = q + folder.Media() + kSep + "Ir_begin.wav" + q;
  const std::string d3 = q + folder.Media() + kSep + "tada.wav" + q;
  EXPECT_EQ(rig.sound.MciDevices[0], d0);
  EXPECT_EQ(rig.sound.MciDevices[1], d1);
  EXPECT_EQ(rig.sound.MciDevices[2], d2);
  EXPECT_EQ(rig.sound.MciDevices[3], d3);
  // The candidates themselves stay bare paths.
  for (const auto& candidate : rig.sound.MusicCandidates) EXPECT_EQ(candidate.find('"'), std::string::npos);

  rig.sound.StartMusic();
  rig.sound.PlayNumberReveal();
  rig.sound.PlayAreaReveal();
  rig.sound.MusicLoopTick();
  rig.sound.PlayWinFanfare();
  rig.sound.PlayExplosion();
  rig.sound.Shutdown();

  const std::string t = " type MPEGVideo";
  EXPECT_THAT(rig.log, ElementsAreArray<std::string>({
                           "sysinfo all quantity",
                           "sysinfo all name  1",  //
                           "open " + d0 + t,
                           "open " + d1 + t,
                           "open " + d2 + t,
                           "open " + d3 + t,  //
                           "seek " + d0 + " to start",
                           "play " + d0,  //
                           "seek " + d1 + " to start",
                           "play " + d1,  //
                           "seek " + d2 + " to start",
                           "play " + d2,  //
                           "status " + d0 + " mode",
                           "seek " + d0 + " to start",
                           "play " + d0,  //
                           "stop " + d0,
                           "seek " + d3 + " to start",
                           "play " + d3,  //
                           "stop " + d0,
                           FakeWavePlayer::PlayEntry(kBoom.size()),  //
                           FakeWavePlayer::StopEntry(),              //
                           "stop " + d0,
                           "close " + d0,
                           "stop " + d1,
                           "close " + d1,
                           "stop " + d2,
                           "close " + d2,  //
                           "stop " + d3,
                           "close " + d3,
                       }));
}

INSTANTIATE_TEST_SUITE_P(Table, BlankInSystemFolder,
                         ::testing::Values(BlankCase{"WithMusic", {"town.mid"}}, BlankCase{"WithoutMusic", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- device type

struct DeviceCase {
  const char* name;
  std::string quantityReply;
  std::vector<std::string> names;  // replies to "sysinfo all name  k", k = 1, 2, ...
  int queried;                     // how many name queries go out
  std::string clause;
};

class DeviceType : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceType, ScanPicksTheClauseEveryOpenCarries) {
  const DeviceCase& c = GetParam();
  SystemFolderForTest folder({"onestop.mid"});
  Rig rig;
  rig.media.ReplyTo("sysinfo all quantity", c.quantityReply);
  for (std::size_t k = 0; k < c.names.size(); ++k)
    rig.media.ReplyTo("sysinfo all name  " + std::to_string(k + 1), c.names[k]);
  rig.SetUp(folder.Path());

  EXPECT_EQ(rig.sound.MciTypeClause, c.clause);
  Log expected = {"sysinfo all quantity"};
  for (int k = 1; k <= c.queried; ++k) expected.push_back("sysinfo all name  " + std::to_string(k));
  for (const auto& device : rig.sound.MciDevices) expected.push_back("open " + device + c.clause);
  EXPECT_EQ(rig.log, expected);
}

const std::string kV2 = " type MPEGVideo2";
const std::string kV1 = " type MPEGVideo";

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceType,
    ::testing::Values(DeviceCase{"NoReply", "", {}, 0, ""}, DeviceCase{"NotANumber", "many", {"mpegvideo2"}, 0, ""},
                      DeviceCase{"NumberAfterText", "devices: 3", {"mpegvideo2"}, 0, ""},
                      DeviceCase{"Negative", "-2", {"mpegvideo2"}, 0, ""},
                      DeviceCase{"Zero", "0", {"mpegvideo2"}, 0, ""},
                      DeviceCase{"NoneListed", "3", {"cdaudio", "sequencer", "waveaudio"}, 3, ""},
                      DeviceCase{"OnlyVideo2", "3", {"cdaudio", "mpegvideo2", "waveaudio"}, 2, kV2},
                      DeviceCase{"OnlyVideo", "3", {"cdaudio", "mpegvideo", "waveaudio"}, 3, kV1},
                      DeviceCase{"VideoThenVideo2", "4", {"mpegvideo", "cdaudio", "mpegvideo2", "waveaudio"}, 3, kV2},
                      DeviceCase{"Video2ThenVideo", "4", {"mpegvideo2", "mpegvideo", "cdaudio", "waveaudio"}, 1, kV2},
                      DeviceCase{"Video2InCapitals", "2", {"cdaudio", "MPEGVideo2"}, 2, kV2},
                      DeviceCase{"VideoInCapitals", "2", {"MPEGVIDEO", "cdaudio"}, 2, kV1},
                      DeviceCase{"NameWithTrailingBlankIsOther", "2", {"mpegvideo ", "mpegvideo2 "}, 2, ""},
                      DeviceCase{"NameUpToItsNul", "2", {std::string("mpegvideo2\0xx", 13), "waveaudio"}, 1, kV2},
                      DeviceCase{"QuantityUpToItsNul",
                                 std::string("1\0"
                                             "9",
                                             3),
                                 {"mpegvideo"},
                                 1,
                                 kV1},
                      DeviceCase{"QuantityWithTrailingText", "2 devices", {"waveaudio", "mpegvideo"}, 2, kV1},
                      DeviceCase{"QuantityWithLeadingBlank", " 1", {"mpegvideo"}, 1, kV1},
                      DeviceCase{"ListedBeyondQuantityIgnored", "1", {"cdaudio", "mpegvideo2"}, 1, ""},
                      DeviceCase{"AbsurdQuantityIsBounded", "99999999999999999999", {}, 1000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceType, EmptyMusicDeviceOpensWithTheClauseAlone) {
  SystemFolderForTest folder;
  Rig rig;
  rig.media.ReplyTo("sysinfo all quantity", "1");
  rig.media.ReplyTo("sysinfo all name  1", "mpegvideo2");
  rig.SetUp(folder.Path());
  EXPECT_EQ(rig.log.at(2), "open  type MPEGVideo2");
}

// ---------------------------------------------------------- operations

struct OperationCase {
  const char* name;
  void (game::GameSound::*operation)();
  std::vector<std::string> steps;  // "$0" … "$3" stand for d0 … d3
};

std::string Expand(std::string step, const std::array<std::string, 4>& devices) {
  for (int i = 0; i < 4; ++i) {
    const std::string mark = "$" + std::to_string(i);
    for (auto at = step.find(mark); at != std::string::npos; at = step.find(mark)) step.replace(at, 2, devices[i]);
  }
  return step;
}

class Operation : public ::testing::TestWithParam<std::tuple<OperationCase, bool>> {};

TEST_P(Operation, SendsItsStepsInOrder) {
  const auto& [c, withMusic] = GetParam();
  SystemFolderForTest folder(withMusic ? std::vector<std::string>{"town.mid"} : std::vector<std::string>{});
  Rig rig;
  rig.SetUp(folder.Path());
  ASSERT_EQ(rig.sound.MciDevices[0].empty(), !withMusic);
  rig.log.clear();

  (rig.sound.*c.operation)();

  Log expected;
  for (const auto& step : c.steps) expected.push_back(Expand(step, rig.sound.MciDevices));
  EXPECT_EQ(rig.log, expected);
}

const std::string kBoomEntry = FakeWavePlayer::PlayEntry(kBoom.size());

INSTANTIATE_TEST_SUITE_P(
    Table, Operation,
    ::testing::Combine(
        ::testing::Values(
            OperationCase{"StartMusic", &game::GameSound::StartMusic, {"seek $0 to start", "play $0"}},
            OperationCase{"NumberReveal", &game::GameSound::PlayNumberReveal, {"seek $1 to start", "play $1"}},
            OperationCase{"AreaReveal", &game::GameSound::PlayAreaReveal, {"seek $2 to start", "play $2"}},
            OperationCase{"Win", &game::GameSound::PlayWinFanfare, {"stop $0", "seek $3 to start", "play $3"}},
            OperationCase{"Loss", &game::GameSound::PlayExplosion, {"stop $0", kBoomEntry}},
            OperationCase{"Shutdown",
                          &game::GameSound::Shutdown,
                          {"PlaySound none", "stop $0", "close $0", "stop $1", "close $1", "stop $2", "close $2",
                           "stop $3", "close $3"}}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WithMusic" : "WithoutMusic");
    });

TEST(Operation, EmptyMusicDeviceStillGetsItsCommands) {
  SystemFolderForTest folder;
  Rig rig;
  rig.SetUp(folder.Path());
  rig.log.clear();
  rig.sound.StartMusic();
  rig.sound.PlayWinFanfare();
  EXPECT_THAT(rig.log,
              ElementsAre("seek  to start", "play ", "stop ", "seek " + folder.Media() + kSep + "tada.wav to start",
                          "play " + folder.Media() + kSep + "tada.wav"));
}

TEST(Operation, ShutdownIsTheStopRequestThenEightCommands) {
  SystemFolderForTest folder({"flourish.mid"});
  Rig rig;
  rig.SetUp(folder.Path());
  rig.log.clear();
  rig.sound.Shutdown();
  const std::string m = folder.Media();
  EXPECT_THAT(rig.log,
              ElementsAre("PlaySound none", "stop " + m + kSep + "flourish.mid", "close " + m + kSep + "flourish.mid",
                          "stop " + m + kSep + "ir_end.wav", "close " + m + kSep + "ir_end.wav",
                          "stop " + m + kSep + "Ir_begin.wav", "close " + m + kSep + "Ir_begin.wav",
                          "stop " + m + kSep + "tada.wav", "close " + m + kSep + "tada.wav"));
  EXPECT_EQ(rig.log.size(), 9u);
}

TEST(Operation, ExplosionPlaysTheKeptImageItself) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  rig.SetUp(folder.Path());
  rig.media.ClearCommands();
  rig.sound.PlayExplosion();
  // Only the music stops; no effect device plays for the mine.
  EXPECT_THAT(rig.media.Commands(), ElementsAre("stop " + rig.sound.MciDevices[0]));
  EXPECT_EQ(rig.wave.LastImage(), &rig.sound.BoomSound);
  ASSERT_EQ(rig.wave.PlayedImages().size(), 1u);
  EXPECT_EQ(rig.wave.PlayedImages()[0], kBoom);
}

TEST(Operation, WinningReleaseEffectThenFanfare) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  rig.SetUp(folder.Path());
  rig.log.clear();
  rig.sound.PlayNumberReveal();
  rig.sound.PlayWinFanfare();
  const auto& d = rig.sound.MciDevices;
  EXPECT_THAT(rig.log, ElementsAre("seek " + d[1] + " to start", "play " + d[1], "stop " + d[0],
                                   "seek " + d[3] + " to start", "play " + d[3]));
}

// ---------------------------------------------------------- music loop

struct TickCase {
  const char* name;
  std::string reply;
  bool restarts;
};

class LoopTick : public ::testing::TestWithParam<std::tuple<TickCase, bool>> {};

TEST_P(LoopTick, RestartsOnlyStoppedMusic) {
  const auto& [c, withMusic] = GetParam();
  SystemFolderForTest folder(withMusic ? std::vector<std::string>{"onestop.mid"} : std::vector<std::string>{});
  Rig rig;
  rig.SetUp(folder.Path());
  const std::string d0 = rig.sound.MciDevices[0];
  rig.media.ReplyTo("status " + d0 + " mode", c.reply);
  rig.log.clear();

  rig.sound.MusicLoopTick();

  Log expected = {"status " + d0 + " mode"};
  if (c.restarts) expected.insert(expected.end(), {"seek " + d0 + " to start", "play " + d0});
  EXPECT_EQ(rig.log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoopTick,
    ::testing::Combine(::testing::Values(TickCase{"Stopped", "stopped", true},
                                         TickCase{"StoppedInCapitals", "STOPPED", true},
                                         TickCase{"StoppedWithMore", "Stopped now", true},
                                         TickCase{"StoppedThenNul", std::string("stopped\0", 8), true},
                                         TickCase{"StoppedInALongReply", "stopped" + std::string(120, 'x'), true},
                                         TickCase{"Playing", "playing", false}, TickCase{"Empty", "", false},
                                         TickCase{"Paused", "paused", false}, TickCase{"NotReady", "not ready", false},
                                         TickCase{"ShortOfStopped", "stoppe", false},
                                         TickCase{"NulInsideStopped", std::string("stop\0ped", 8), false},
                                         TickCase{"LeadingBlank", " stopped", false}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WithMusic" : "WithoutMusic");
    });

TEST(LoopTick, WithoutMusicTheQueryHasTwoBlanks) {
  SystemFolderForTest folder;
  Rig rig;
  rig.SetUp(folder.Path());
  rig.log.clear();
  rig.sound.MusicLoopTick();
  EXPECT_THAT(rig.log, ElementsAre("status  mode"));
}

TEST(LoopTick, EachTickAsksAgain) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  rig.SetUp(folder.Path());
  const std::string d0 = rig.sound.MciDevices[0];
  rig.log.clear();
  rig.media.ReplyTo("status " + d0 + " mode", "playing");
  rig.sound.MusicLoopTick();
  rig.media.ReplyTo("status " + d0 + " mode", "stopped");
  rig.sound.MusicLoopTick();
  rig.media.ReplyTo("status " + d0 + " mode", "playing");
  rig.sound.MusicLoopTick();
  EXPECT_THAT(rig.log, ElementsAre("status " + d0 + " mode", "status " + d0 + " mode", "seek " + d0 + " to start",
                                   "play " + d0, "status " + d0 + " mode"));
}

// ---------------------------------------------------------- the fakes

TEST(Fakes, ScriptedRepliesExactBeforeLongestPrefixBeforeDefault) {
  FakeMediaControl media;
  media.SetDefaultReply("default");
  media.ReplyToPrefix("status ", "short");
  media.ReplyToPrefix("status a", "long");
  media.ReplyTo("status a mode", "exact");
  EXPECT_EQ(media.Send("status a mode"), "exact");
  EXPECT_EQ(media.Send("status ab mode"), "long");
  EXPECT_EQ(media.Send("status b mode"), "short");
  EXPECT_EQ(media.Send("play x"), "default");
  EXPECT_THAT(media.Commands(), ElementsAre("status a mode", "status ab mode", "status b mode", "play x"));
}

TEST(Fakes, ScriptedRandomRepeatsLastOrFallback) {
  ScriptedRandom last({0.25, 0.75});
  EXPECT_EQ(last.Next(), 0.25);
  EXPECT_EQ(last.Next(), 0.75);
  EXPECT_EQ(last.Next(), 0.75);
  last.Push(0.5);
  EXPECT_EQ(last.Next(), 0.5);
  EXPECT_EQ(last.DrawsTaken(), 4u);
  ScriptedRandom fallback({0.25}, 0.9);
  EXPECT_EQ(fallback.Next(), 0.25);
  EXPECT_EQ(fallback.Next(), 0.9);
  ScriptedRandom none;
  EXPECT_EQ(none.Next(), 0.0);
}

TEST(Fakes, ScriptedRandomCanContinueSeeded) {
  ScriptedRandom random({0.5}, 0.5);
  random.ContinueSeeded(7);
  EXPECT_EQ(random.Next(), 0.5);
  game::SeededRandom same(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(random.Next(), same.Next());
}

}  // namespace
