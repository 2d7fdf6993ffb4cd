// The Windows folder as the game finds its media: the system's own folder.
#include "game/win32/windows_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "common/win32/wide_text.h"

namespace game {
namespace {

TEST(WindowsFolder, IsTheSystemsWindowsFolder) {
  const std::string folder = WindowsFolder();
  std::wstring root(MAX_PATH, L'\0');
  root.resize(GetEnvironmentVariableW(L"SystemRoot", root.data(), MAX_PATH));
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(CompareStringOrdinal(tobrek::win32::WideFromUtf8(folder).c_str(), -1, root.c_str(), -1, TRUE), CSTR_EQUAL)
      << folder;
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(root) / L"system32"));
}

}  // namespace
}  // namespace game
