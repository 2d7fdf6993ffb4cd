// The game's sound operations: what it asks of the media devices and the
// wave player, in which order, with a temporary folder standing in for the
// system folder.
#include "game/sound/game_sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/fake_media_devices.h"
#include "support/fake_wave_player.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using game::DeviceType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using tobrek::testing::FakeMediaDevices;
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
  FakeMediaDevices media{log};
  FakeWavePlayer wave{log};
  game::GameSound sound{media, wave};

  void SetUp(const std::string& systemFolder, std::vector<double> draws = {0.0}) {
    ScriptedRandom random(std::move(draws));
    SetUp(systemFolder, random);
  }
  void SetUp(const std::string& systemFolder, ScriptedRandom& random,
             game::GameSound::DeviceOpening opening = game::GameSound::DeviceOpening::DuringLoad) {
    sound.SetUpFirstHalf(systemFolder);
    sound.SetUpSecondHalf(random, kBoom, opening);
  }
};

std::string Open(const std::string& device, DeviceType type = DeviceType::ByFile) {
  return FakeMediaDevices::OpenEntry(device, type);
}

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

  // Only the device list and the four opens, d0 first even when empty.
  EXPECT_THAT(rig.log,
              ElementsAre("DeviceCount", Open(d0), Open(folder.Media() + kSep + "ir_end.wav"),
                          Open(folder.Media() + kSep + "Ir_begin.wav"), Open(folder.Media() + kSep + "tada.wav")));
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
  EXPECT_THAT(rig.log, ElementsAre("DeviceCount", Open(""), Open(m + "ir_end.wav"), Open(m + "Ir_begin.wav"),
                                   Open(m + "tada.wav")));
}

// ---------------------------------------------------------- a whole run

struct RunCase {
  const char* name;
  std::vector<std::string> files;
};

class WholeRun : public ::testing::TestWithParam<RunCase> {};

// Devices are named by their bare paths, blanks and all: how a platform
// spells a path to its media devices is the platform's business.
TEST_P(WholeRun, EveryOperationInItsOrder) {
  SystemFolderForTest folder(GetParam().files, "tobrek sound with blanks");
  Rig rig;
  rig.media.ListDevices({"mpegvideo"});
  rig.media.AnswerStopped(true);
  rig.SetUp(folder.Path());

  const std::string d0 = GetParam().files.empty() ? "" : folder.Media() + kSep + "town.mid";
  const std::string d1 = folder.Media() + kSep + "ir_end.wav";
  const std::string d2 = folder.Media() + kSep + "Ir_begin.wav";
  const std::string d3 = folder.Media() + kSep + "tada.wav";
  EXPECT_THAT(rig.sound.MciDevices, ElementsAre(d0, d1, d2, d3));
  EXPECT_EQ(rig.sound.MciTypeClause, DeviceType::MpegVideo);

  rig.sound.StartMusic();
  rig.sound.PlayNumberReveal();
  rig.sound.PlayAreaReveal();
  rig.sound.MusicLoopTick();
  rig.sound.PlayWinFanfare();
  rig.sound.PlayExplosion();
  rig.sound.Shutdown();

  const DeviceType t = DeviceType::MpegVideo;
  EXPECT_THAT(rig.log, ElementsAreArray<std::string>({
                           "DeviceCount",
                           "DeviceName 1",  //
                           Open(d0, t),
                           Open(d1, t),
                           Open(d2, t),
                           Open(d3, t),  //
                           "SeekToStart " + d0,
                           "Play " + d0,  //
                           "SeekToStart " + d1,
                           "Play " + d1,  //
                           "SeekToStart " + d2,
                           "Play " + d2,  //
                           "HasStopped " + d0,
                           "SeekToStart " + d0,
                           "Play " + d0,  //
                           "Stop " + d0,
                           "SeekToStart " + d3,
                           "Play " + d3,  //
                           "Stop " + d0,
                           FakeWavePlayer::PlayEntry(kBoom.size()),  //
                           FakeWavePlayer::StopEntry(),              //
                           "Stop " + d0,
                           "Close " + d0,
                           "Stop " + d1,
                           "Close " + d1,
                           "Stop " + d2,
                           "Close " + d2,  //
                           "Stop " + d3,
                           "Close " + d3,
                       }));
}

INSTANTIATE_TEST_SUITE_P(Table, WholeRun,
                         ::testing::Values(RunCase{"WithMusic", {"town.mid"}}, RunCase{"WithoutMusic", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- device type

struct DeviceCase {
  const char* name;
  int count;                       // what the list says it holds
  std::vector<std::string> names;  // its names, k = 1, 2, ...
  int queried;                     // how many names are asked for
  DeviceType clause;
};

class DeviceScan : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceScan, PicksTheTypeEveryOpenCarries) {
  const DeviceCase& c = GetParam();
  SystemFolderForTest folder({"onestop.mid"});
  Rig rig;
  rig.media.ListDevices(c.names, c.count);
  rig.SetUp(folder.Path());

  EXPECT_EQ(rig.sound.MciTypeClause, c.clause);
  Log expected = {"DeviceCount"};
  for (int k = 1; k <= c.queried; ++k) expected.push_back("DeviceName " + std::to_string(k));
  for (const auto& device : rig.sound.MciDevices) expected.push_back(Open(device, c.clause));
  EXPECT_EQ(rig.log, expected);
}

const DeviceType kV2 = DeviceType::MpegVideo2;
const DeviceType kV1 = DeviceType::MpegVideo;
const DeviceType kNone = DeviceType::ByFile;

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceScan,
    ::testing::Values(DeviceCase{"Negative", -2, {"mpegvideo2"}, 0, kNone},
                      DeviceCase{"Zero", 0, {"mpegvideo2"}, 0, kNone},
                      DeviceCase{"NoneListed", 3, {"cdaudio", "sequencer", "waveaudio"}, 3, kNone},
                      DeviceCase{"OnlyVideo2", 3, {"cdaudio", "mpegvideo2", "waveaudio"}, 2, kV2},
                      DeviceCase{"OnlyVideo", 3, {"cdaudio", "mpegvideo", "waveaudio"}, 3, kV1},
                      DeviceCase{"VideoThenVideo2", 4, {"mpegvideo", "cdaudio", "mpegvideo2", "waveaudio"}, 3, kV2},
                      DeviceCase{"Video2ThenVideo", 4, {"mpegvideo2", "mpegvideo", "cdaudio", "waveaudio"}, 1, kV2},
                      DeviceCase{"Video2InCapitals", 2, {"cdaudio", "MPEGVideo2"}, 2, kV2},
                      DeviceCase{"VideoInCapitals", 2, {"MPEGVIDEO", "cdaudio"}, 2, kV1},
                      DeviceCase{"NameWithTrailingBlankIsOther", 2, {"mpegvideo ", "mpegvideo2 "}, 2, kNone},
                      DeviceCase{"ListedBeyondTheCountIgnored", 1, {"cdaudio", "mpegvideo2"}, 1, kNone},
                      DeviceCase{"CountBeyondTheNames", 3, {"mpegvideo"}, 3, kV1},
                      DeviceCase{"AbsurdCountIsBounded", 2147483647, {}, 1000, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceScan, EmptyMusicDeviceOpensWithTheTypeToo) {
  SystemFolderForTest folder;
  Rig rig;
  rig.media.ListDevices({"mpegvideo2"});
  rig.SetUp(folder.Path());
  EXPECT_EQ(rig.log.at(2), Open("", kV2));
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

TEST_P(Operation, CallsItsStepsInOrder) {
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
            OperationCase{"StartMusic", &game::GameSound::StartMusic, {"SeekToStart $0", "Play $0"}},
            OperationCase{"NumberReveal", &game::GameSound::PlayNumberReveal, {"SeekToStart $1", "Play $1"}},
            OperationCase{"AreaReveal", &game::GameSound::PlayAreaReveal, {"SeekToStart $2", "Play $2"}},
            OperationCase{"Win", &game::GameSound::PlayWinFanfare, {"Stop $0", "SeekToStart $3", "Play $3"}},
            OperationCase{"Loss", &game::GameSound::PlayExplosion, {"Stop $0", kBoomEntry}},
            OperationCase{"Shutdown",
                          &game::GameSound::Shutdown,
                          {"PlaySound none", "Stop $0", "Close $0", "Stop $1", "Close $1", "Stop $2", "Close $2",
                           "Stop $3", "Close $3"}}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "WithMusic" : "WithoutMusic");
    });

TEST(Operation, EmptyMusicDeviceStillGetsItsCalls) {
  SystemFolderForTest folder;
  Rig rig;
  rig.SetUp(folder.Path());
  rig.log.clear();
  rig.sound.StartMusic();
  rig.sound.PlayWinFanfare();
  rig.sound.MusicLoopTick();
  const std::string d3 = folder.Media() + kSep + "tada.wav";
  EXPECT_THAT(rig.log, ElementsAre("SeekToStart ", "Play ", "Stop ", "SeekToStart " + d3, "Play " + d3, "HasStopped "));
}

TEST(Operation, ExplosionPlaysTheKeptImageItself) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  rig.SetUp(folder.Path());
  rig.media.ClearCalls();
  rig.sound.PlayExplosion();
  // Only the music stops; no effect device plays for the mine.
  EXPECT_THAT(rig.media.Calls(), ElementsAre("Stop " + rig.sound.MciDevices[0]));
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
  EXPECT_THAT(rig.log, ElementsAre("SeekToStart " + d[1], "Play " + d[1], "Stop " + d[0], "SeekToStart " + d[3],
                                   "Play " + d[3]));
}

// ---------------------------------------------------------- music loop

TEST(LoopTick, RestartsOnlyStoppedMusicAndAsksAtEveryTick) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  rig.SetUp(folder.Path());
  const std::string d0 = rig.sound.MciDevices[0];
  rig.log.clear();
  rig.sound.MusicLoopTick();
  rig.media.AnswerStopped(true);
  rig.sound.MusicLoopTick();
  rig.media.AnswerStopped(false);
  rig.sound.MusicLoopTick();
  EXPECT_THAT(rig.log, ElementsAre("HasStopped " + d0, "HasStopped " + d0, "SeekToStart " + d0, "Play " + d0,
                                   "HasStopped " + d0));
}

// ---------------------------------------------------------- opening later

TEST(OpeningAfterTheFirstFrame, EverythingWaitsInOrderForTheDevices) {
  SystemFolderForTest folder({"flourish.mid", "town.mid"});
  Rig rig;
  rig.media.ListDevices({"mpegvideo2"});
  rig.media.AnswerStopped(true);
  ScriptedRandom random({0.9});
  rig.SetUp(folder.Path(), random, game::GameSound::DeviceOpening::AfterFirstFrame);
  // The pick is made in its place all the same, with the one draw.
  EXPECT_EQ(random.DrawsTaken(), 1u);
  const auto& d = rig.sound.MciDevices;
  EXPECT_EQ(d[0], folder.Media() + kSep + "town.mid");
  EXPECT_EQ(rig.sound.BoomSound, kBoom);

  rig.sound.StartMusic();
  rig.sound.MusicLoopTick();
  rig.sound.PlayExplosion();
  EXPECT_TRUE(rig.log.empty()) << rig.log.front();

  rig.sound.OpenDevices();
  rig.sound.OpenDevices();  // once only
  rig.sound.PlayNumberReveal();
  EXPECT_THAT(rig.log,
              ElementsAreArray<std::string>({"DeviceCount", "DeviceName 1", Open(d[0], kV2), Open(d[1], kV2),
                                             Open(d[2], kV2), Open(d[3], kV2), "SeekToStart " + d[0], "Play " + d[0],
                                             "HasStopped " + d[0], "SeekToStart " + d[0], "Play " + d[0],
                                             "Stop " + d[0], kBoomEntry, "SeekToStart " + d[1], "Play " + d[1]}));
}

TEST(OpeningAfterTheFirstFrame, AShutdownBeforeItOpensThemFirst) {
  SystemFolderForTest folder({"town.mid"});
  Rig rig;
  ScriptedRandom random({0.0});
  rig.SetUp(folder.Path(), random, game::GameSound::DeviceOpening::AfterFirstFrame);
  rig.sound.StartMusic();
  rig.sound.Shutdown();
  rig.sound.OpenDevices();  // too late: nothing more
  const auto& d = rig.sound.MciDevices;
  EXPECT_THAT(rig.log, ElementsAreArray<std::string>(
                           {"DeviceCount", Open(d[0]), Open(d[1]), Open(d[2]), Open(d[3]), "SeekToStart " + d[0],
                            "Play " + d[0], "PlaySound none", "Stop " + d[0], "Close " + d[0], "Stop " + d[1],
                            "Close " + d[1], "Stop " + d[2], "Close " + d[2], "Stop " + d[3], "Close " + d[3]}));
}

// ---------------------------------------------------------- the fakes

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
