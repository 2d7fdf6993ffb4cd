// Data.ini through the Windows file calls: the presence test with the
// entries' own attributes, wide folder names, the replacement that leaves
// the old file whole on every failure, the write in place, and where the
// user's own settings go.
#include "common/settings_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/settings_codec.h"
#include "common/settings_file_system.h"
#include "common/settings_location.h"
#include "support/temporary_folder.h"
#include "win32/faulty_file_calls.h"

namespace tobrek {
namespace {

using testing::Call;
using testing::FaultyFileCalls;
using testing::NamesIn;
using testing::ReadBytesFrom;
using testing::TemporaryFolder;
using testing::WriteBytesTo;

std::vector<std::uint8_t> BytesOf(const SettingsRecord& record) {
  return StoredTextToBytes(EncodeSettingsText(FormatSettingsRecord(record)));
}

const SettingsRecord kLongRecord{256, 256, 10, 999, false, 65025, 3, 1, 1};

void SetAttributes(const std::filesystem::path& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes)) << GetLastError();
}

// The file's identity on its volume: a file rewritten in place keeps it.
std::uint64_t FileIndexOf(const std::filesystem::path& path) {
  HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return known ? (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
}

class SettingsFileWin32Test : public ::testing::Test {
 protected:
  SettingsFileWin32Test() { std::filesystem::create_directory(Folder()); }
  // Blanks and Japanese in the name: only wide paths get there whole.
  std::filesystem::path Folder() const { return folder_.Path() / L"テスト フォルダ"; }
  std::filesystem::path DataIni() const { return SettingsFilePath(Folder()); }

  TemporaryFolder folder_{"tobrek-settings-win32"};
};

TEST_F(SettingsFileWin32Test, DefaultRecordIsWrittenAs208BytesAndReadBack) {
  ASSERT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}), SaveError::None);
  EXPECT_EQ(ReadBytesFrom(DataIni()).size(), 208u);
  EXPECT_EQ(ReadBytesFrom(DataIni()), BytesOf(SettingsRecord{}));
  EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"Data.ini"}) << "no temporary file stays";
  EXPECT_TRUE(SettingsFilePresent(Folder()));
  EXPECT_EQ(ReadSettingsFile(Folder()), SettingsRecord{});
}

TEST_F(SettingsFileWin32Test, ShorterRecordOverALongerOneLeavesNoOldByte) {
  const SettingsRecord shorter{9, 9, 0, 0, true, 2, 1, 0, 0};
  ASSERT_EQ(WriteSettingsFile(Folder(), kLongRecord), SaveError::None);
  ASSERT_EQ(WriteSettingsFile(Folder(), shorter), SaveError::None);
  EXPECT_EQ(ReadBytesFrom(DataIni()), BytesOf(shorter));
  EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"Data.ini"});
}

// Only an ordinary file spelled exactly "Data.ini" is the settings file.
struct PresenceCase {
  const char* name;
  const wchar_t* fileName;
  DWORD attributes;  // 0: a folder of that name
  bool present;
};

class PresenceTest : public SettingsFileWin32Test, public ::testing::WithParamInterface<PresenceCase> {};

TEST_P(PresenceTest, CountsOnlyAnOrdinaryFileOfTheExactName) {
  const PresenceCase& c = GetParam();
  const std::filesystem::path path = Folder() / c.fileName;
  if (c.attributes == 0) {
    std::filesystem::create_directory(path);
  } else {
    WriteBytesTo(path, BytesOf(SettingsRecord{}));
    SetAttributes(path, c.attributes);
  }
  EXPECT_EQ(SettingsFilePresent(Folder()), c.present);
  EXPECT_EQ(ReadSettingsFile(Folder()).has_value(), c.present);
}

INSTANTIATE_TEST_SUITE_P(Entries, PresenceTest,
                         ::testing::Values(PresenceCase{"Ordinary", L"Data.ini", FILE_ATTRIBUTE_NORMAL, true},
                                           PresenceCase{"Archived", L"Data.ini", FILE_ATTRIBUTE_ARCHIVE, true},
                                           PresenceCase{"ReadOnly", L"Data.ini", FILE_ATTRIBUTE_READONLY, true},
                                           PresenceCase{"Hidden", L"Data.ini", FILE_ATTRIBUTE_HIDDEN, false},
                                           PresenceCase{"System", L"Data.ini", FILE_ATTRIBUTE_SYSTEM, false},
                                           PresenceCase{"LowerCase", L"data.ini", FILE_ATTRIBUTE_NORMAL, false},
                                           PresenceCase{"UpperCase", L"DATA.INI", FILE_ATTRIBUTE_NORMAL, false},
                                           PresenceCase{"Folder", L"Data.ini", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileWin32Test, ReadingStopsAtTheSizeLimit) {
  std::vector<std::uint8_t> bytes(kMaxSettingsFileBytes, 'A');
  WriteBytesTo(DataIni(), bytes);
  EXPECT_EQ(ReadFileBounded(DataIni(), kMaxSettingsFileBytes), bytes);
  bytes.push_back('A');
  WriteBytesTo(DataIni(), bytes);
  EXPECT_FALSE(ReadFileBounded(DataIni(), kMaxSettingsFileBytes));
  // A file past 4 GiB (sparse, so it costs no disk) must not be read.
  HANDLE file =
      CreateFileW(DataIni().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER huge{.QuadPart = (LONGLONG{1} << 32) + 1};
  EXPECT_TRUE(SetFilePointerEx(file, huge, nullptr, FILE_BEGIN) && SetEndOfFile(file));
  CloseHandle(file);
  EXPECT_FALSE(ReadSettingsFile(Folder()));
}

TEST_F(SettingsFileWin32Test, ReadOnlyFileIsRefusedAndUntouched) {
  WriteBytesTo(DataIni(), BytesOf(kLongRecord));
  SetAttributes(DataIni(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}), SaveError::FileReadOnly);
  EXPECT_EQ(ReadBytesFrom(DataIni()), BytesOf(kLongRecord));
  EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"Data.ini"});
  SetAttributes(DataIni(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(SettingsFileWin32Test, NoFolderToWriteInIsRefused) {
  const std::filesystem::path file = Folder() / "plain";
  WriteBytesTo(file, {'x'});
  for (const std::filesystem::path& folder : {Folder() / "nowhere", file}) {
    EXPECT_FALSE(InspectSaveSite(folder).folderTakesNewFiles) << folder;
    EXPECT_EQ(WriteSettingsFile(folder, SettingsRecord{}), SaveError::FolderNotWritable) << folder;
  }
  EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"plain"});
  EXPECT_TRUE(InspectSaveSite(Folder()).folderTakesNewFiles);
  EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"plain"}) << "the probe leaves nothing behind";
}

TEST_F(SettingsFileWin32Test, FolderInPlaceOfDataIniIsNotReplaced) {
  std::filesystem::create_directory(DataIni());
  EXPECT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}), SaveError::Other);
  EXPECT_TRUE(std::filesystem::is_directory(DataIni()));
}

struct FaultCase {
  const char* name;
  Call call;
  DWORD error;
  int nth;  // the first new file is the probe of the folder, the second the new Data.ini
  SaveError expected;
};

class InjectedFaultTest : public SettingsFileWin32Test, public ::testing::WithParamInterface<FaultCase> {
 protected:
  FaultyFileCalls Calls() const { return FaultyFileCalls(GetParam().call, GetParam().error, GetParam().nth); }
};

TEST_P(InjectedFaultTest, OldFileStaysByteForByte) {
  WriteBytesTo(DataIni(), BytesOf(kLongRecord));
  const FaultyFileCalls calls = Calls();
  EXPECT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}, calls), GetParam().expected);
  EXPECT_TRUE(calls.Failed());
  EXPECT_EQ(ReadBytesFrom(DataIni()), BytesOf(kLongRecord));
  EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"Data.ini"});
}

TEST_P(InjectedFaultTest, AbsentFileStaysAbsent) {
  const FaultyFileCalls calls = Calls();
  EXPECT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}, calls), GetParam().expected);
  EXPECT_TRUE(calls.Failed());
  EXPECT_TRUE(NamesIn(Folder()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    ::testing::Values(FaultCase{"CreateDenied", Call::Create, ERROR_ACCESS_DENIED, 2, SaveError::FolderNotWritable},
                      FaultCase{"CreateWriteProtected", Call::Create, ERROR_WRITE_PROTECT, 2,
                                SaveError::FolderNotWritable},
                      FaultCase{"CreateDiskFull", Call::Create, ERROR_DISK_FULL, 2, SaveError::DiskFull},
                      FaultCase{"WriteDiskFull", Call::Write, ERROR_HANDLE_DISK_FULL, 1, SaveError::DiskFull},
                      FaultCase{"WriteDeviceError", Call::Write, ERROR_IO_DEVICE, 1, SaveError::Other},
                      FaultCase{"FlushDiskFull", Call::Flush, ERROR_DISK_FULL, 1, SaveError::DiskFull},
                      FaultCase{"ReplaceDenied", Call::Replace, ERROR_ACCESS_DENIED, 1, SaveError::FolderNotWritable},
                      FaultCase{"ReplaceHeldOpen", Call::Replace, ERROR_SHARING_VIOLATION, 1, SaveError::Other}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder that takes no new file, as a protected program folder: every
// new file is refused. Data.ini there is written in place.
constexpr testing::Fault kProtectedFolder{Call::Create, ERROR_ACCESS_DENIED, 0};

TEST_F(SettingsFileWin32Test, WriteInPlaceKeepsTheFile) {
  for (const SettingsRecord& record : {SettingsRecord{}, kLongRecord, SettingsRecord{}}) {
    const std::uint64_t before = FileIndexOf(DataIni());
    if (before == 0) WriteBytesTo(DataIni(), BytesOf(kLongRecord));
    const std::uint64_t file = FileIndexOf(DataIni());
    ASSERT_EQ(WriteSettingsFile(Folder(), record, FaultyFileCalls({kProtectedFolder})), SaveError::None);
    EXPECT_EQ(ReadBytesFrom(DataIni()), BytesOf(record));
    EXPECT_EQ(FileIndexOf(DataIni()), file);
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{"Data.ini"});
  }
}

TEST_F(SettingsFileWin32Test, FailedWriteInPlaceLeavesTheOldRecord) {
  const std::vector<std::uint8_t> old = BytesOf(SettingsRecord{100, 16, 0, 0, true, 5, 1, 1, 0});
  for (const testing::Fault fault :
       {testing::Fault{Call::Write, ERROR_DISK_FULL}, testing::Fault{Call::SetLength, ERROR_IO_DEVICE},
        testing::Fault{Call::Flush, ERROR_IO_DEVICE}}) {
    SCOPED_TRACE(static_cast<int>(fault.call));
    for (const SettingsRecord& record : {SettingsRecord{}, kLongRecord}) {
      WriteBytesTo(DataIni(), old);
      const FaultyFileCalls calls({kProtectedFolder, fault});
      EXPECT_NE(WriteSettingsFile(Folder(), record, calls), SaveError::None);
      EXPECT_TRUE(calls.Failed());
      EXPECT_EQ(ReadBytesFrom(DataIni()), old);
    }
  }
}

TEST_F(SettingsFileWin32Test, WriteInPlaceNeverCreatesAFile) {
  EXPECT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}, FaultyFileCalls({kProtectedFolder})),
            SaveError::FolderNotWritable);
  EXPECT_TRUE(NamesIn(Folder()).empty());
}

// What killed writers left beside Data.ini: this user's names of ours
// whose writer is gone. A writer's own, and one still held open, stay.
TEST_F(SettingsFileWin32Test, StaleTemporaryFilesGoAtTheNextSave) {
  const std::string gone = std::to_string(999999996);
  const std::string own = std::to_string(GetCurrentProcessId());
  const std::vector<std::string> stale = {"Data.ini.tmp-" + gone + "-1-0", "Data.ini.tmp-" + gone + "-12-99"};
  const std::vector<std::string> stay = {"Data.ini.tmp-" + gone + "-2-0", "Data.ini.tmp-" + gone + "-3",
                                         "Data.ini.tmp-" + own + "-1-0"};
  for (const std::string& name : stale) WriteBytesTo(Folder() / name, {'s'});
  for (const std::string& name : stay) WriteBytesTo(Folder() / name, {'k'});
  HANDLE held = CreateFileW((Folder() / stay[0]).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ASSERT_EQ(WriteSettingsFile(Folder(), SettingsRecord{}), SaveError::None);
  CloseHandle(held);
  std::vector<std::string> expected = stay;
  expected.push_back("Data.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(Folder()), expected);
}

TEST_F(SettingsFileWin32Test, WhatStandsAtDataIniDecidesTheSave) {
  SaveSite site = InspectSaveSite(Folder());
  EXPECT_EQ(site.kind, SaveSite::Kind::Missing);
  EXPECT_TRUE(site.folderWritable);

  WriteBytesTo(DataIni(), BytesOf(SettingsRecord{}));
  site = InspectSaveSite(Folder());
  EXPECT_EQ(site.kind, SaveSite::Kind::File);
  EXPECT_EQ(site.file, DataIni());
  EXPECT_TRUE(site.folderWritable);
  EXPECT_TRUE(site.fileWritable);

  SetAttributes(DataIni(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(InspectSaveSite(Folder()).fileWritable);
  SetAttributes(DataIni(), FILE_ATTRIBUTE_NORMAL);
}

// Another program with Data.ini open, as a reader or a writer that shares
// reading: the file is neither read-only nor unreadable for that.
TEST_F(SettingsFileWin32Test, DataIniHeldOpenElsewhereStaysWritableAndReadable) {
  const std::vector<std::uint8_t> bytes = BytesOf(SettingsRecord{});
  WriteBytesTo(DataIni(), bytes);
  for (const DWORD access : {DWORD{GENERIC_READ}, DWORD{GENERIC_WRITE}}) {
    HANDLE held =
        CreateFileW(DataIni().c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << GetLastError();
    EXPECT_TRUE(InspectSaveSite(Folder()).fileWritable) << "held with access " << access;
    EXPECT_EQ(ReadFileBounded(DataIni(), kMaxSettingsFileBytes), bytes) << "held with access " << access;
    CloseHandle(held);
  }
}

TEST_F(SettingsFileWin32Test, UserFoldersAreMadeAndMustBeFolders) {
  const std::filesystem::path user = Folder() / L"ユーザー" / L"tobrek";
  const auto saveIn = [](const std::filesystem::path& folder) {
    return SaveSettings(SettingsPlace{{}, folder, true}, SettingsRecord{});
  };
  ASSERT_EQ(saveIn(user), SaveError::None);
  EXPECT_TRUE(std::filesystem::is_directory(user));
  EXPECT_EQ(ReadSettingsFile(user), SettingsRecord{});
  EXPECT_EQ(saveIn(user), SaveError::None) << "an existing folder is taken as it is";

  WriteBytesTo(Folder() / "file", {'x'});
  EXPECT_EQ(saveIn(Folder() / "file" / "tobrek"), SaveError::FolderNotWritable);
  EXPECT_EQ(saveIn(Folder() / "file"), SaveError::FolderNotWritable);
}

TEST(UserSettingsFolderWin32Test, IsTobrekInTheRoamingApplicationData) {
  EXPECT_EQ(UserSettingsFolder({.appData = L"C:\\Users\\花子\\AppData\\Roaming"}),
            std::filesystem::path(L"C:\\Users\\花子\\AppData\\Roaming\\tobrek"));
  EXPECT_EQ(UserSettingsFolder({.appData = L"AppData"}), std::filesystem::path()) << "not absolute";
  EXPECT_EQ(UserSettingsFolder({}), std::filesystem::path());
  // Linux's variables mean nothing here.
  EXPECT_EQ(UserSettingsFolder({.home = "C:\\Users\\x", .configHome = "C:\\config"}), std::filesystem::path());
}

TEST(UserSettingsFolderWin32Test, ApplicationDataIsTakenWideFromTheEnvironment) {
  const std::wstring old = _wgetenv(L"APPDATA") ? _wgetenv(L"APPDATA") : L"";
  ASSERT_EQ(_wputenv_s(L"APPDATA", L"C:\\Users\\花子\\AppData\\Roaming"), 0);
  EXPECT_EQ(ProcessSettingsEnvironment().appData, std::filesystem::path(L"C:\\Users\\花子\\AppData\\Roaming"));
  _wputenv_s(L"APPDATA", old.c_str());
}

TEST_F(SettingsFileWin32Test, ReadOnlyProgramFolderSendsTheSaveToTheUsersFolder) {
  // A program folder that takes no file cannot be made under Wine; a
  // program folder that is a file stands in for it.
  WriteBytesTo(Folder() / "programs", {'x'});
  const SettingsEnvironment environment{.appData = Folder() / "Roaming"};
  const SettingsPlace place = LocateSettings(Folder() / "programs", environment);
  EXPECT_EQ(place.writeFolder, Folder() / "Roaming" / "tobrek");
  EXPECT_TRUE(place.writeFolderIsUsers);
  ASSERT_EQ(SaveSettings(place, SettingsRecord{}), SaveError::None);
  EXPECT_EQ(LocateSettings(Folder() / "programs", environment).readFolder, Folder() / "Roaming" / "tobrek");
  EXPECT_EQ(LocateSettings(Folder(), environment), (SettingsPlace{Folder(), Folder()})) << "a writable folder";
}

}  // namespace
}  // namespace tobrek
