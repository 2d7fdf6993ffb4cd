// The media-control layer on Windows sends each command string as given
// and answers with the system's reply text: the device list, silence for a
// file that is not there, and our own WAV file opened and played from a
// folder with a Japanese name and a blank.
#include "game/win32/win32_media_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/win32/wide_text.h"
#include "support/temporary_folder.h"
#include "win32/built_resource.h"

namespace game {
namespace {

using tobrek::testing::BuiltResource;
using tobrek::testing::TemporaryFolder;

bool IsDecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A device string as the game makes it: the path, in quotes as it holds a blank.
std::string QuotedDevice(const std::filesystem::path& path) {
  return '"' + tobrek::win32::Utf8FromWide(path.native()) + '"';
}

TEST(Win32MediaControl, ListsTheSystemsDevicesByNumber) {
  Win32MediaControl media;
  const std::string quantity = media.Send("sysinfo all quantity");
  ASSERT_TRUE(IsDecimal(quantity)) << quantity;
  const int count = std::stoi(quantity);
  ASSERT_GE(count, 1);
  std::vector<std::string> names;
  // Two blanks before the number, as the game asks.
  for (int k = 1; k <= count; ++k) names.push_back(media.Send("sysinfo all name  " + std::to_string(k)));
  for (const std::string& name : names) EXPECT_FALSE(name.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), "waveaudio"), names.end());
  EXPECT_EQ(media.Send("sysinfo all name  " + std::to_string(count + 1)), "");
}

TEST(Win32MediaControl, EveryCommandForAMissingFileAnswersNothing) {
  const TemporaryFolder folder(L"tobrek media");
  const std::string device = QuotedDevice(folder / L"ir_end.wav");
  Win32MediaControl media;
  for (const std::string& command :
       {"open " + device, "open " + device + " type MPEGVideo", "seek " + device + " to start", "play " + device,
        "status " + device + " mode", "stop " + device, "close " + device})
    EXPECT_EQ(media.Send(command), "") << command;
}

TEST(Win32MediaControl, OpensAndPlaysOurWaveFromAJapaneseFolder) {
  // The command comes in UTF-8: the folder is only found when it reaches
  // the system as the characters it stands for. (Wine's wave device takes
  // no name outside the ANSI code page, whatever form the command had.)
  const TemporaryFolder folder(L"効果音 フォルダ");
  std::filesystem::copy_file(BuiltResource(L"explosion.wav"), folder / L"ir_end.wav");
  const std::string device = QuotedDevice(folder / L"ir_end.wav");
  Win32MediaControl media;

  // An open answers the number of the device it opened.
  EXPECT_TRUE(IsDecimal(media.Send("open " + device))) << device;
  EXPECT_EQ(media.Send("status " + device + " mode"), "stopped");
  EXPECT_EQ(media.Send("seek " + device + " to start"), "");
  // Without a sound card the play may fail; it answers no text either way.
  EXPECT_EQ(media.Send("play " + device), "");
  const std::string mode = media.Send("status " + device + " mode");
  EXPECT_TRUE(mode == "playing" || mode == "stopped") << mode;
  EXPECT_EQ(media.Send("stop " + device), "");
  EXPECT_EQ(media.Send("close " + device), "");
  // Closed, the device is gone.
  EXPECT_EQ(media.Send("status " + device + " mode"), "");
}

}  // namespace
}  // namespace game
