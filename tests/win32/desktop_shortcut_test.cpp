// The desktop shortcut on Windows: made when missing, corrected when its
// target differs in any way, and otherwise never written.
#include "common/desktop_shortcut.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace tobrek {
namespace {

using testing::NamesIn;
using testing::ReadBytesFrom;
using testing::TemporaryFolder;
using testing::WriteBytesTo;

// What the shell reads as the shortcut's target; empty when it reads none.
std::wstring TargetOf(const std::filesystem::path& shortcut) {
  std::wstring target;
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return target;
  }
  IPersistFile* file = nullptr;
  PIDLIST_ABSOLUTE items = nullptr;
  wchar_t path[MAX_PATH] = {};
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) && SUCCEEDED(link->GetIDList(&items)) &&
      SHGetPathFromIDListW(items, path)) {
    target = path;
  }
  CoTaskMemFree(items);
  if (file) file->Release();
  link->Release();
  return target;
}

FILETIME WriteTimeOf(const std::filesystem::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// An hour back, so that a rewrite shows in the time whatever its resolution.
void AgeByAnHour(const std::filesystem::path& path) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ULARGE_INTEGER time{};
  const FILETIME now = WriteTimeOf(path);
  time.LowPart = now.dwLowDateTime;
  time.HighPart = now.dwHighDateTime;
  time.QuadPart -= 36'000'000'000ull;
  const FILETIME older{time.LowPart, time.HighPart};
  SetFileTime(file, nullptr, nullptr, &older);
  CloseHandle(file);
}

bool SameTime(FILETIME a, FILETIME b) { return CompareFileTime(&a, &b) == 0; }

class DesktopShortcutWin32Test : public ::testing::Test {
 protected:
  DesktopShortcutWin32Test() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::filesystem::create_directories(Desktop());
    std::filesystem::create_directories(Programs());
    WriteBytesTo(Settings(), {'M', 'Z'});
    WriteBytesTo(Programs() / "Tobrek.exe", {'M', 'Z'});
  }
  ~DesktopShortcutWin32Test() override { CoUninitialize(); }

  std::filesystem::path Desktop() const { return folder_.Path() / L"デスクトップ"; }
  // Blanks, Japanese and a letter the Japanese code page lacks: the target
  // must come back exactly, not through the narrow code page.
  std::filesystem::path Programs() const { return folder_.Path() / L"Games" / L"とぶれっく フォルダ é"; }
  std::filesystem::path Settings() const { return Programs() / L"設定.exe"; }
  std::filesystem::path Shortcut() const { return Desktop() / L"設定.lnk"; }

  // Makes the shortcut as it would have been made for `target`.
  void ShortcutTo(const std::filesystem::path& target) {
    const std::filesystem::path other = folder_.Path() / L"elsewhere";
    std::filesystem::create_directories(other);
    EnsureDesktopShortcut(other, target);
    std::filesystem::rename(other / (target.stem().wstring() + L".lnk"), Shortcut());
  }

  TemporaryFolder folder_{"tobrek-shortcut-win32"};
};

TEST_F(DesktopShortcutWin32Test, FirstStartMakesAShortcutToTheRunningProgram) {
  EnsureDesktopShortcut(ProgramIdentity{.executable = Settings(), .desktopFolder = Desktop()});
  EXPECT_EQ(NamesIn(Desktop()), std::vector<std::string>{"設定.lnk"});
  EXPECT_EQ(TargetOf(Shortcut()), Settings().native());
}

TEST_F(DesktopShortcutWin32Test, BothProgramsGetTheirOwnShortcut) {
  EnsureDesktopShortcut(Desktop(), Settings());
  EnsureDesktopShortcut(Desktop(), Programs() / "Tobrek.exe");
  EXPECT_EQ(NamesIn(Desktop()), (std::vector<std::string>{"Tobrek.lnk", "設定.lnk"}));
  EXPECT_EQ(TargetOf(Desktop() / "Tobrek.lnk"), (Programs() / "Tobrek.exe").native());
}

TEST_F(DesktopShortcutWin32Test, ARightShortcutIsNeverWritten) {
  EnsureDesktopShortcut(Desktop(), Settings());
  AgeByAnHour(Shortcut());
  const FILETIME before = WriteTimeOf(Shortcut());
  const std::vector<std::uint8_t> bytes = ReadBytesFrom(Shortcut());
  EnsureDesktopShortcut(Desktop(), Settings());
  EXPECT_TRUE(SameTime(WriteTimeOf(Shortcut()), before));
  EXPECT_EQ(ReadBytesFrom(Shortcut()), bytes);
}

TEST_F(DesktopShortcutWin32Test, AShortcutToAMovedFolderIsCorrected) {
  const std::filesystem::path old = folder_.Path() / L"Old Games" / L"設定.exe";
  std::filesystem::create_directories(old.parent_path());
  WriteBytesTo(old, {'M', 'Z'});
  ShortcutTo(old);
  ASSERT_EQ(TargetOf(Shortcut()), old.native());
  EnsureDesktopShortcut(Desktop(), Settings());
  EXPECT_EQ(TargetOf(Shortcut()), Settings().native());
  EXPECT_EQ(NamesIn(Desktop()), std::vector<std::string>{"設定.lnk"});
}

TEST_F(DesktopShortcutWin32Test, ATargetDifferingOnlyInLetterCaseIsCorrected) {
  ShortcutTo(Settings());
  // The folder's name now differs in case from what the shortcut holds
  // (in two steps: a rename in case alone changes nothing under Wine).
  std::filesystem::rename(folder_.Path() / L"Games", folder_.Path() / L"renaming");
  std::filesystem::rename(folder_.Path() / L"renaming", folder_.Path() / L"games");
  const std::filesystem::path renamed = folder_.Path() / L"games" / L"とぶれっく フォルダ é" / L"設定.exe";
  ASSERT_EQ(TargetOf(Shortcut()), Settings().native());
  EnsureDesktopShortcut(Desktop(), renamed);
  EXPECT_EQ(TargetOf(Shortcut()), renamed.native());
}

TEST_F(DesktopShortcutWin32Test, ADamagedShortcutIsMadeAnew) {
  WriteBytesTo(Shortcut(), {'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 'n', 'k'});
  EnsureDesktopShortcut(Desktop(), Settings());
  EXPECT_EQ(TargetOf(Shortcut()), Settings().native());
}

TEST_F(DesktopShortcutWin32Test, AHiddenOrSystemShortcutCountsAsThere) {
  for (DWORD attributes : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
    EnsureDesktopShortcut(Desktop(), Settings());
    ASSERT_TRUE(SetFileAttributesW(Shortcut().c_str(), attributes));
    AgeByAnHour(Shortcut());
    const FILETIME before = WriteTimeOf(Shortcut());
    EnsureDesktopShortcut(Desktop(), Settings());
    EXPECT_TRUE(SameTime(WriteTimeOf(Shortcut()), before)) << attributes;
    EXPECT_EQ(NamesIn(Desktop()), std::vector<std::string>{"設定.lnk"}) << attributes;
    SetFileAttributesW(Shortcut().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(DesktopShortcutWin32Test, WhatIsNotOursIsLeftAlone) {
  // A folder of the shortcut's name, and a shortcut under another name.
  ShortcutTo(folder_.Path() / L"Old Games" / L"Tobrek.exe");
  std::filesystem::rename(Shortcut(), Desktop() / L"昔の設定.lnk");
  std::filesystem::create_directory(Shortcut());
  const std::vector<std::uint8_t> other = ReadBytesFrom(Desktop() / L"昔の設定.lnk");

  EnsureDesktopShortcut(Desktop(), Settings());
  EXPECT_TRUE(std::filesystem::is_directory(Shortcut()));
  EXPECT_TRUE(std::filesystem::is_empty(Shortcut()));
  EXPECT_EQ(ReadBytesFrom(Desktop() / L"昔の設定.lnk"), other);
}

TEST_F(DesktopShortcutWin32Test, NoDesktopFolderMeansNoShortcut) {
  EnsureDesktopShortcut(folder_.Path() / L"no desktop", Settings());
  EnsureDesktopShortcut(ProgramIdentity{.executable = Settings()});
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / L"no desktop"));
  EXPECT_TRUE(std::filesystem::is_empty(Desktop()));
}

}  // namespace
}  // namespace tobrek
