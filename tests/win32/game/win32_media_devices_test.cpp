// The media devices on Windows: each call is the command string the game
// has always sent, with its reply buffer, and the replies are read as
// before; the whole run of the game's sound as strings; and the system's
// own devices, a missing file and our own WAV file in a folder with a
// Japanese name and a blank.
#include "game/win32/win32_media_devices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the multimedia header needs its types.
#include <mmsystem.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/win32/wide_text.h"
#include "game/sound/game_sound.h"
#include "support/fake_wave_player.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"
#include "win32/built_resource.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using tobrek::testing::BuiltResource;
using tobrek::testing::TemporaryFolder;
using tobrek::win32::Utf8FromWide;
using tobrek::win32::WideFromUtf8;

// Stands in for the system: records each command string with the size of
// its reply buffer and what the buffer held before, and answers from a
// script (the buffer left as it was for a command it does not know).
struct RecordingSystem {
  struct Sent {
    std::string command;
    unsigned replySize;
    bool blankFilled;
  };
  std::vector<Sent> sent;
  std::map<std::string, std::wstring> replies;
  std::vector<std::string>* sharedLog = nullptr;

  Win32MediaDevices::CommandSender Sender() {
    return [this](const wchar_t* command, wchar_t* reply, unsigned replySize) {
      const std::string text = Utf8FromWide(command);
      sent.push_back({text, replySize, std::all_of(reply, reply + replySize, [](wchar_t c) { return c == L' '; })});
      if (sharedLog != nullptr) sharedLog->push_back(text);
      const auto found = replies.find(text);
      if (found == replies.end() || replySize == 0) return;
      // As the system does: as much as fits, then the terminator.
      const std::size_t length = std::min<std::size_t>(found->second.size(), replySize - 1);
      std::copy_n(found->second.data(), length, reply);
      reply[length] = L'\0';
    };
  }
  std::vector<std::string> Commands() const {
    std::vector<std::string> commands;
    for (const Sent& s : sent) commands.push_back(s.command);
    return commands;
  }
};

// ---------------------------------------------------------- each call

struct CallCase {
  const char* name;
  void (*call)(MediaDevices& media, const std::string& device);
  const char* command;  // $ stands for the device as the system must read it
  unsigned replySize;
  bool blankFilled;
};

class EachCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(EachCall, IsOneCommandNamingTheDeviceAsOneWord) {
  const CallCase& c = GetParam();
  const std::string plain = "C:\\windows\\Media\\ir_end.wav";
  const std::string blank = "C:\\My Windows\\Media\\ir_end.wav";
  for (const auto& [device, written] :
       {std::pair{plain, plain}, {blank, '"' + blank + '"'}, {std::string(), std::string()}}) {
    RecordingSystem system;
    Win32MediaDevices media(system.Sender());
    c.call(media, device);
    std::string expected = c.command;
    expected.replace(expected.find('$'), 1, written);
    ASSERT_EQ(system.sent.size(), 1u);
    EXPECT_EQ(system.sent[0].command, expected);
    EXPECT_EQ(system.sent[0].replySize, c.replySize) << expected;
    EXPECT_EQ(system.sent[0].blankFilled, c.blankFilled) << expected;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachCall,
    ::testing::Values(
        CallCase{"Open", [](MediaDevices& m, const std::string& d) { m.Open(d, DeviceType::ByFile); }, "open $", 256,
                 false},
        CallCase{"OpenAsVideo", [](MediaDevices& m, const std::string& d) { m.Open(d, DeviceType::MpegVideo); },
                 "open $ type MPEGVideo", 256, false},
        CallCase{"OpenAsVideo2", [](MediaDevices& m, const std::string& d) { m.Open(d, DeviceType::MpegVideo2); },
                 "open $ type MPEGVideo2", 256, false},
        CallCase{"Seek", [](MediaDevices& m, const std::string& d) { m.SeekToStart(d); }, "seek $ to start", 256,
                 false},
        CallCase{"Play", [](MediaDevices& m, const std::string& d) { m.Play(d); }, "play $", 256, false},
        CallCase{"Stop", [](MediaDevices& m, const std::string& d) { m.Stop(d); }, "stop $", 256, false},
        CallCase{"Mode", [](MediaDevices& m, const std::string& d) { m.HasStopped(d); }, "status $ mode", 80, true},
        CallCase{"Close", [](MediaDevices& m, const std::string& d) { m.Close(d); }, "close $", 256, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceList, AsksWithTwoBlanksBeforeTheNumber) {
  RecordingSystem system;
  Win32MediaDevices media(system.Sender());
  media.DeviceCount();
  media.DeviceName(1);
  media.DeviceName(12);
  EXPECT_THAT(system.Commands(), ElementsAre("sysinfo all quantity", "sysinfo all name  1", "sysinfo all name  12"));
  for (const auto& sent : system.sent) EXPECT_EQ(sent.replySize, 256u);
}

// ---------------------------------------------------------- replies

struct CountCase {
  const char* name;
  std::wstring reply;
  int count;
};

class DeviceCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(DeviceCount, IsTheNumberTheReplyStartsWith) {
  RecordingSystem system;
  system.replies["sysinfo all quantity"] = GetParam().reply;
  EXPECT_EQ(Win32MediaDevices(system.Sender()).DeviceCount(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceCount,
    ::testing::Values(CountCase{"Seven", L"7", 7}, CountCase{"NoReply", L"", 0}, CountCase{"NotANumber", L"many", 0},
                      CountCase{"NumberAfterText", L"devices: 3", 0}, CountCase{"Negative", L"-2", 0},
                      CountCase{"Zero", L"0", 0},
                      CountCase{"UpToItsNul",
                                std::wstring(L"1\0"
                                             L"9",
                                             3),
                                1},
                      CountCase{"WithTrailingText", L"2 devices", 2}, CountCase{"WithLeadingBlank", L" 1", 1},
                      CountCase{"WithLeadingTab", L"\t4", 4}, CountCase{"Absurd", L"99999999999999999999", 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceName, IsTheReplyUpToItsNulAsTheSystemSpellsIt) {
  RecordingSystem system;
  system.replies["sysinfo all name  1"] = std::wstring(L"MPEGVideo2\0xx", 13);
  system.replies["sysinfo all name  2"] = L"Gerät ";
  Win32MediaDevices media(system.Sender());
  EXPECT_EQ(media.DeviceName(1), "MPEGVideo2");
  EXPECT_EQ(media.DeviceName(2), "Gerät ");
  EXPECT_EQ(media.DeviceName(3), "");
}

struct ModeCase {
  const char* name;
  std::wstring reply;
  bool stopped;
};

class Mode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Mode, StoppedIsTheFirstSevenCharactersOfTheBlankFilledBuffer) {
  RecordingSystem system;
  system.replies["status town.mid mode"] = GetParam().reply;
  EXPECT_EQ(Win32MediaDevices(system.Sender()).HasStopped("town.mid"), GetParam().stopped);
}

INSTANTIATE_TEST_SUITE_P(Table, Mode,
                         ::testing::Values(ModeCase{"Stopped", L"stopped", true},
                                           ModeCase{"StoppedInCapitals", L"STOPPED", true},
                                           ModeCase{"StoppedWithMore", L"Stopped now", true},
                                           ModeCase{"StoppedThenNul", std::wstring(L"stopped\0", 8), true},
                                           ModeCase{"StoppedInALongReply", L"stopped" + std::wstring(120, L'x'), true},
                                           ModeCase{"Playing", L"playing", false}, ModeCase{"Empty", L"", false},
                                           ModeCase{"Paused", L"paused", false},
                                           ModeCase{"NotReady", L"not ready", false},
                                           ModeCase{"ShortOfStopped", L"stoppe", false},
                                           ModeCase{"NulInsideStopped", std::wstring(L"stop\0ped", 8), false},
                                           ModeCase{"LeadingBlank", L" stopped", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mode, NoAnswerAtAllIsNotStopped) {
  RecordingSystem system;  // leaves the blanks as they are
  EXPECT_FALSE(Win32MediaDevices(system.Sender()).HasStopped("town.mid"));
}

// ---------------------------------------------------------- a whole run

// The game's sound in a Windows folder with a blank, as the strings the
// system is sent, with the wave player's requests between them.
class WholeRun : public ::testing::TestWithParam<bool> {};

TEST_P(WholeRun, SendsTheGamesStringsInOrder) {
  const bool withMusic = GetParam();
  const TemporaryFolder folder(L"tobrek sound with blanks");
  std::filesystem::create_directories(folder / L"Media");
  if (withMusic) std::ofstream(folder / L"Media" / L"town.mid") << "x";
  const std::string m = Utf8FromWide((folder / L"Media").native()) + "\\";

  std::vector<std::string> log;
  RecordingSystem system;
  system.sharedLog = &log;
  system.replies["sysinfo all quantity"] = L"1";
  system.replies["sysinfo all name  1"] = L"mpegvideo";
  const std::string q = "\"";
  const std::string d0 = withMusic ? q + m + "town.mid" + q : "";
  const std::string d1 = q + m + "ir_end.wav" + q;
  const std::string d2 = q + m + "Ir_begin.wav" + q;
  const std::string d3 = q + m + "tada.wav" + q;
  system.replies["status " + d0 + " mode"] = L"stopped";
  Win32MediaDevices media(system.Sender());
  tobrek::testing::FakeWavePlayer wave(log);
  GameSound sound(media, wave);
  tobrek::testing::ScriptedRandom random({0.0});
  sound.SetUpFirstHalf(Utf8FromWide(folder.Path().native()));
  sound.SetUpSecondHalf(random, {'R', 'I', 'F', 'F', 1, 2, 3, 4, 5});

  sound.StartMusic();
  sound.PlayNumberReveal();
  sound.PlayAreaReveal();
  sound.MusicLoopTick();
  sound.PlayWinFanfare();
  sound.PlayExplosion();
  sound.Shutdown();

  const std::string t = " type MPEGVideo";
  EXPECT_THAT(log, ElementsAreArray<std::string>({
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
                       "PlaySound 9 bytes",
                       "PlaySound none",  //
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

INSTANTIATE_TEST_SUITE_P(Table, WholeRun, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "WithMusic" : "WithoutMusic"); });

// ---------------------------------------------------------- the system's own

// The system's media control, each reply kept.
struct RealSystem {
  std::map<std::string, std::string> replies;
  Win32MediaDevices::CommandSender Sender() {
    return [this](const wchar_t* command, wchar_t* reply, unsigned replySize) {
      mciSendStringW(command, reply, replySize, nullptr);
      const std::wstring text(reply, std::find(reply, reply + replySize, L'\0'));
      replies[Utf8FromWide(command)] = Utf8FromWide(text);
    };
  }
};

// A device string as the system is sent it: the path, in quotes as it holds a blank.
std::string QuotedDevice(const std::filesystem::path& path) { return '"' + Utf8FromWide(path.native()) + '"'; }

bool IsDecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(TheSystem, ListsItsDevicesByNumber) {
  Win32MediaDevices media;
  const int count = media.DeviceCount();
  ASSERT_GE(count, 1);
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(media.DeviceName(k));
  for (const std::string& name : names) EXPECT_FALSE(name.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), "waveaudio"), names.end());
  EXPECT_EQ(media.DeviceName(count + 1), "");
}

TEST(TheSystem, EveryCallForAMissingFileAnswersNothing) {
  const TemporaryFolder folder(L"tobrek media");
  const std::filesystem::path path = folder / L"ir_end.wav";
  const std::string device = Utf8FromWide(path.native());
  RealSystem system;
  Win32MediaDevices media(system.Sender());
  media.Open(device, DeviceType::ByFile);
  media.Open(device, DeviceType::MpegVideo);
  media.SeekToStart(device);
  media.Play(device);
  EXPECT_FALSE(media.HasStopped(device));
  media.Stop(device);
  media.Close(device);
  ASSERT_EQ(system.replies.size(), 7u);
  for (const auto& [command, reply] : system.replies) EXPECT_EQ(reply, "") << command;
  EXPECT_EQ(system.replies.count("status " + QuotedDevice(path) + " mode"), 1u);
}

TEST(TheSystem, OpensAndPlaysOurWaveFromAJapaneseFolder) {
  // The command goes out in UTF-16: the folder is only found when it
  // reaches the system as the characters it stands for. (Wine's wave
  // device takes no name outside the ANSI code page, whatever form the
  // command had.)
  const TemporaryFolder folder(L"効果音 フォルダ");
  std::filesystem::copy_file(BuiltResource(L"explosion.wav"), folder / L"ir_end.wav");
  const std::filesystem::path path = folder / L"ir_end.wav";
  const std::string device = Utf8FromWide(path.native());
  const std::string quoted = QuotedDevice(path);
  RealSystem system;
  Win32MediaDevices media(system.Sender());

  media.Open(device, DeviceType::ByFile);
  // An open answers the number of the device it opened.
  EXPECT_TRUE(IsDecimal(system.replies["open " + quoted])) << quoted;
  EXPECT_TRUE(media.HasStopped(device));
  EXPECT_EQ(system.replies["status " + quoted + " mode"], "stopped");
  media.SeekToStart(device);
  EXPECT_EQ(system.replies["seek " + quoted + " to start"], "");
  // Without a sound card the play may fail; it answers no text either way.
  media.Play(device);
  EXPECT_EQ(system.replies["play " + quoted], "");
  media.HasStopped(device);
  const std::string mode = system.replies["status " + quoted + " mode"];
  EXPECT_TRUE(mode == "playing" || mode == "stopped") << mode;
  media.Stop(device);
  EXPECT_EQ(system.replies["stop " + quoted], "");
  EXPECT_TRUE(media.HasStopped(device));
  media.Close(device);
  EXPECT_EQ(system.replies["close " + quoted], "");
  // Closed, the device is gone.
  EXPECT_FALSE(media.HasStopped(device));
  EXPECT_EQ(system.replies["status " + quoted + " mode"], "");
}

}  // namespace
}  // namespace game
