// Starting the game on Windows: a probe program standing in for Tobrek.exe,
// in a folder whose name holds a blank and Japanese, is started on its own
// with no arguments and a normal window; what cannot be started is refused.
#include "settings/win32/process_launcher.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/executable_path.h"
#include "common/win32/wide_text.h"
#include "support/temporary_folder.h"

namespace settings {
namespace {

using tobrek::testing::TemporaryFolder;

// What the probe wrote, or "" when it has not written within a generous
// while (only a hang takes that long).
std::string WaitForReport(const std::filesystem::path& report) {
  for (int attempt = 0; attempt < 600; ++attempt) {
    if (std::filesystem::exists(report)) {
      std::ifstream in(report, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    Sleep(50);
  }
  return "";
}

TEST(Win32ProcessLauncher, StartsTheProgramAloneWithANormalWindow) {
  const TemporaryFolder folder(L"tobrek launch");
  const std::filesystem::path programFolder = folder / L"ゲーム フォルダ";
  std::filesystem::create_directory(programFolder);
  const std::filesystem::path program = programFolder / L"Tobrek.exe";
  std::filesystem::copy_file(tobrek::ExecutableFolder() / L"launch_probe.exe", program);

  Win32ProcessLauncher launcher;
  ASSERT_TRUE(launcher.Start(program));
  const std::string quoted = '"' + tobrek::win32::Utf8FromWide(program.native()) + '"';
  EXPECT_EQ(WaitForReport(programFolder / L"started.txt"),
            "arguments 1\ncommand line " + quoted + "\nshow window " + std::to_string(SW_SHOWNORMAL) + "\n");
}

TEST(Win32ProcessLauncher, RefusesWhatCannotBeStarted) {
  const TemporaryFolder folder(L"tobrek launch");
  std::filesystem::create_directory(folder / L"フォルダ.exe");
  std::ofstream(folder / L"テキスト.exe") << "no program";
  Win32ProcessLauncher launcher;
  for (const wchar_t* name : {L"Tobrek.exe", L"フォルダ.exe", L"テキスト.exe"}) {
    EXPECT_FALSE(launcher.Start(folder / name)) << tobrek::win32::Utf8FromWide(name);
  }
}

}  // namespace
}  // namespace settings
