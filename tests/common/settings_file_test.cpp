#include "common/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "common/settings_codec.h"
#include "common/settings_in_place.h"
#include "support/faulty_file_calls.h"
#include "support/file_modes.h"
#include "support/temporary_folder.h"
#include "support/test_user.h"

namespace tobrek {
namespace {

using testing::Call;
using testing::FaultyFileCalls;
using testing::InodeOf;
using testing::NamesIn;
using testing::ReadBytesFrom;
using testing::SetMode;
using testing::TemporaryFolder;
using testing::TestUser;
using testing::WriteBytesTo;

std::vector<std::uint8_t> BytesOfPlain(const std::string& plain) {
  return StoredTextToBytes(EncodeSettingsText(plain));
}

std::vector<std::uint8_t> BytesOfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
  return BytesOfPlain(text);
}

std::vector<std::uint8_t> DefaultBytes() { return BytesOfPlain(FormatSettingsRecord(SettingsRecord{})); }

// Run as an ordinary user, so that permission bits bind as they would.
class SettingsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path DataIni() const { return SettingsFilePath(folder_.Path()); }
  TestUser user_;
  TemporaryFolder folder_{"tobrek-settings"};
};

TEST_F(SettingsFileTest, PathIsDataIniInTheFolder) {
  EXPECT_EQ(SettingsFilePath("/some/where"), std::filesystem::path("/some/where/Data.ini"));
}

TEST_F(SettingsFileTest, NoFileIsMissing) {
  EXPECT_FALSE(SettingsFilePresent(folder_.Path()));
  EXPECT_FALSE(ReadSettingsFile(folder_.Path()));
}

TEST_F(SettingsFileTest, MissingFolderIsMissing) {
  EXPECT_FALSE(SettingsFilePresent(folder_.Path() / "nowhere"));
  EXPECT_FALSE(ReadSettingsFile(folder_.Path() / "nowhere"));
}

TEST_F(SettingsFileTest, DataIniIsPresentAndRead) {
  WriteBytesTo(DataIni(), BytesOfLines({"30", "20", "-1", "120", "1/8", "2", "0", "1"}));
  EXPECT_TRUE(SettingsFilePresent(folder_.Path()));
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), (SettingsRecord{30, 20, -1, 120, true, 8, 2, 0, 1}));
}

class MisnamedFileTest : public SettingsFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MisnamedFileTest, CountsAsMissing) {
  WriteBytesTo(folder_.Path() / GetParam(), DefaultBytes());
  EXPECT_FALSE(SettingsFilePresent(folder_.Path()));
  EXPECT_FALSE(ReadSettingsFile(folder_.Path()));
}

INSTANTIATE_TEST_SUITE_P(Names, MisnamedFileTest,
                         ::testing::Values("data.ini", "DATA.INI", "Data.INI", ".Data.ini", "Data.ini.bak"));

TEST_F(SettingsFileTest, FolderNamedDataIniCountsAsMissing) {
  std::filesystem::create_directory(DataIni());
  EXPECT_FALSE(SettingsFilePresent(folder_.Path()));
  EXPECT_FALSE(ReadSettingsFile(folder_.Path()));
}

struct RealFileCase {
  const char* name;
  std::string mineLine;
  bool mineIsRate;
  int mineValue;
};

class RealFileTest : public SettingsFileTest, public ::testing::WithParamInterface<RealFileCase> {};

TEST_P(RealFileTest, ReadsTheMineLine) {
  WriteBytesTo(DataIni(), BytesOfLines({"16", "16", "0", "0", GetParam().mineLine, "1", "1", "0"}));
  const std::optional<SettingsRecord> record = ReadSettingsFile(folder_.Path());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->mineIsRate, GetParam().mineIsRate);
  EXPECT_EQ(record->mineValue, GetParam().mineValue);
}

INSTANTIATE_TEST_SUITE_P(Files, RealFileTest,
                         ::testing::Values(RealFileCase{"RateEight", "1/8", true, 8},
                                           RealFileCase{"CountForty", "40", false, 40},
                                           RealFileCase{"OtherPrefix", "3/5", true, 5},
                                           RealFileCase{"LeadingZero", "1/05", true, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, LowerCaseStoredTextIsRead) {
  std::string stored = EncodeSettingsText(FormatSettingsRecord(SettingsRecord{}));
  for (char& c : stored) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  WriteBytesTo(DataIni(), StoredTextToBytes(stored));
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), SettingsRecord{});
}

struct DamagedFileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

std::vector<DamagedFileCase> DamagedFiles() {
  std::vector<std::uint8_t> oddCount = DefaultBytes();
  oddCount.push_back('A');
  std::vector<std::uint8_t> nonHex = DefaultBytes();
  nonHex[10] = 'G';
  std::vector<std::uint8_t> wideUnit = DefaultBytes();
  wideUnit[11] = 0x30;
  std::vector<std::uint8_t> partialGroup = DefaultBytes();
  partialGroup.resize(partialGroup.size() - 2);
  std::vector<std::uint8_t> withBom = {0xFF, 0xFE};
  const std::vector<std::uint8_t> defaults = DefaultBytes();
  withBom.insert(withBom.end(), defaults.begin(), defaults.end());
  // A valid record padded with lines past the eighth up to beyond the cap.
  std::string oversize = FormatSettingsRecord(SettingsRecord{});
  while (oversize.size() * 8 <= kMaxSettingsFileBytes) oversize += "\r\n0";

  return {
      {"Empty", {}},
      {"OddByteCount", oddCount},
      {"NonHexCharacter", nonHex},
      {"CodeUnitBeyondAscii", wideUnit},
      {"PartialGroup", partialGroup},
      {"ByteOrderMark", withBom},
      {"PlainText", {'1', 0, '6', 0, '\r', 0, '\n', 0}},
      {"SevenLines", BytesOfLines({"16", "16", "0", "0", "1/5", "1", "1"})},
      {"LetterInANumber", BytesOfLines({"16", "16", "0", "0", "1/5", "1", "1", "O"})},
      {"HugeNumber", BytesOfLines({"16", "16", "99999999999", "0", "1/5", "1", "1", "0"})},
      {"WidthZero", BytesOfLines({"0", "16", "0", "0", "1/5", "1", "1", "0"})},
      {"Width257", BytesOfLines({"257", "16", "0", "0", "1/5", "1", "1", "0"})},
      {"Oversize", BytesOfPlain(oversize)},
  };
}

class DamagedFileTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedFileTest, GivesNothing) {
  WriteBytesTo(DataIni(), GetParam().bytes);
  ASSERT_TRUE(SettingsFilePresent(folder_.Path()));
  EXPECT_FALSE(ReadSettingsFile(folder_.Path()));
  EXPECT_FALSE(ParseSettingsBytes(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, FileJustUnderTheCapIsRead) {
  std::string padded = FormatSettingsRecord(SettingsRecord{});
  while ((padded.size() + 3) * 8 <= kMaxSettingsFileBytes) padded += "\r\n0";
  WriteBytesTo(DataIni(), BytesOfPlain(padded));
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), SettingsRecord{});
}

TEST_F(SettingsFileTest, HugeSparseFileIsRefused) {
  WriteBytesTo(DataIni(), DefaultBytes());
  // Sparse, so the test costs no disk; the reader must not try to hold it.
  std::filesystem::resize_file(DataIni(), std::uintmax_t{1} << 40);
  EXPECT_FALSE(ReadSettingsFile(folder_.Path()));
}

// The writer.

TEST_F(SettingsFileTest, DefaultRecordIsWrittenAs208Bytes) {
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::None);
  const std::vector<std::uint8_t> bytes = ReadBytesFrom(DataIni());
  EXPECT_EQ(bytes.size(), 208u);
  EXPECT_EQ(bytes, DefaultBytes());
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

TEST_F(SettingsFileTest, WrittenRecordReadsBack) {
  const SettingsRecord record{57, 33, -1, 999, false, 1500, 3, 0, 1};
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), record), SaveError::None);
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), record);
}

TEST_F(SettingsFileTest, ShorterRecordOverALongerOneLeavesNoOldByte) {
  const SettingsRecord longer{256, 256, 10, 999, false, 65025, 3, 1, 1};
  const SettingsRecord shorter{9, 9, 0, 0, true, 2, 1, 0, 0};
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), longer), SaveError::None);
  const std::size_t longSize = ReadBytesFrom(DataIni()).size();
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), shorter), SaveError::None);
  const std::vector<std::uint8_t> bytes = ReadBytesFrom(DataIni());
  EXPECT_LT(bytes.size(), longSize);
  EXPECT_EQ(bytes, BytesOfPlain(FormatSettingsRecord(shorter)));
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), shorter);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

TEST_F(SettingsFileTest, ReplacedFileKeepsItsPermissions) {
  WriteBytesTo(DataIni(), DefaultBytes());
  ::chmod(DataIni().c_str(), 0640);
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{20, 20, 0, 0, true, 4, 1, 1, 0}), SaveError::None);
  struct stat info {};
  ASSERT_EQ(::stat(DataIni().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SettingsFileTest, ReadOnlyFileIsNotReplaced) {
  const std::vector<std::uint8_t> old = BytesOfLines({"30", "30", "3", "300", "40", "2", "1", "1"});
  WriteBytesTo(DataIni(), old);
  ::chmod(DataIni().c_str(), 0444);
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::FileReadOnly);
  EXPECT_EQ(ReadBytesFrom(DataIni()), old);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

TEST_F(SettingsFileTest, FolderThatIsAFileIsNotWritable) {
  // A path under a regular file fails for every user, root included.
  const std::filesystem::path file = folder_.Path() / "plain";
  WriteBytesTo(file, {'x'});
  EXPECT_EQ(WriteSettingsFile(file, SettingsRecord{}), SaveError::FolderNotWritable);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"plain"});
  EXPECT_EQ(ReadBytesFrom(file), std::vector<std::uint8_t>{'x'});
}

TEST_F(SettingsFileTest, MissingFolderIsNotWritable) {
  EXPECT_EQ(WriteSettingsFile(folder_.Path() / "nowhere", SettingsRecord{}), SaveError::FolderNotWritable);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "nowhere"));
}

// A folder without write bits takes no new file: an existing writable
// Data.ini is then rewritten in place (same inode), anything else is
// refused and left as it was.
enum class FileBefore { Absent, Writable, ReadOnly };

struct ReadOnlyFolderCase {
  const char* name;
  FileBefore before;
  SaveError expected;
};

class ReadOnlyFolderTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadOnlyFolderCase> {};

TEST_P(ReadOnlyFolderTest, SavesInPlaceOrRefuses) {
  const std::vector<std::uint8_t> old = BytesOfLines({"30", "30", "3", "300", "40", "2", "1", "1"});
  const SettingsRecord record{9, 9, 0, 0, true, 2, 1, 0, 0};
  if (GetParam().before != FileBefore::Absent) {
    WriteBytesTo(DataIni(), old);
    SetMode(DataIni(), GetParam().before == FileBefore::Writable ? 0644 : 0444);
  }
  const ino_t inodeBefore = InodeOf(DataIni());
  SetMode(folder_.Path(), 0555);

  EXPECT_EQ(WriteSettingsFile(folder_.Path(), record), GetParam().expected);

  SetMode(folder_.Path(), 0755);
  switch (GetParam().before) {
    case FileBefore::Absent:
      EXPECT_TRUE(NamesIn(folder_.Path()).empty());
      return;
    case FileBefore::Writable:
      EXPECT_EQ(ReadSettingsFile(folder_.Path()), record);
      EXPECT_EQ(ReadBytesFrom(DataIni()), BytesOfPlain(FormatSettingsRecord(record)));
      break;
    case FileBefore::ReadOnly:
      EXPECT_EQ(ReadBytesFrom(DataIni()), old);
      break;
  }
  EXPECT_EQ(InodeOf(DataIni()), inodeBefore);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadOnlyFolderTest,
    ::testing::Values(ReadOnlyFolderCase{"NoFile", FileBefore::Absent, SaveError::FolderNotWritable},
                      ReadOnlyFolderCase{"WritableFile", FileBefore::Writable, SaveError::None},
                      ReadOnlyFolderCase{"ReadOnlyFile", FileBefore::ReadOnly, SaveError::FileReadOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, InPlaceSaveKeepsTheFileAndItsPermissions) {
  WriteBytesTo(DataIni(), BytesOfLines({"256", "256", "10", "999", "65025", "3", "1", "1"}));
  SetMode(DataIni(), 0640);
  SetMode(folder_.Path(), 0555);
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::None);
  EXPECT_EQ(ReadBytesFrom(DataIni()), DefaultBytes());
  struct stat info {};
  ASSERT_EQ(::stat(DataIni().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A write in place that fails at any step puts the old bytes back.
TEST_F(SettingsFileTest, FailedInPlaceSaveLeavesTheOldRecord) {
  const std::vector<std::uint8_t> old = BytesOfLines({"100", "16", "0", "0", "1/5", "1", "1", "0"});
  for (const auto& [call, error, expected] :
       {std::tuple{Call::Write, ENOSPC, SaveError::DiskFull}, std::tuple{Call::Write, EIO, SaveError::Other},
        std::tuple{Call::Truncate, EIO, SaveError::Other}, std::tuple{Call::Sync, EIO, SaveError::Other}}) {
    SCOPED_TRACE(static_cast<int>(call));
    SetMode(folder_.Path(), 0755);
    WriteBytesTo(DataIni(), old);
    SetMode(folder_.Path(), 0555);
    for (const SettingsRecord& record : {SettingsRecord{}, SettingsRecord{256, 256, 10, 999, false, 65025, 3, 1, 1}}) {
      EXPECT_EQ(WriteSettingsFile(folder_.Path(), record, FaultyFileCalls(call, error)), expected);
      EXPECT_EQ(ReadBytesFrom(DataIni()), old);
    }
  }
}

// What one write over the old bytes and one cut can leave, for each pair
// of records: the old file, the first write over it, the new file. Each
// reads as the old record or the new one; a kill inside the single small
// write leaves it whole or not begun.
TEST(InPlaceStatesTest, EveryStateReadsAsTheOldRecordOrTheNew) {
  const SettingsRecord wide{100, 16, 0, 0, true, 5, 1, 1, 0};
  const SettingsRecord large{256, 256, 10, 999, false, 65025, 3, 1, 1};
  const std::vector<std::pair<SettingsRecord, SettingsRecord>> pairs = {
      {wide, SettingsRecord{}}, {SettingsRecord{}, wide}, {large, SettingsRecord{}}, {SettingsRecord{}, large}};
  for (const auto& [before, after] : pairs) {
    const std::vector<std::uint8_t> old = BytesOfPlain(FormatSettingsRecord(before));
    const std::string plain = FormatSettingsRecord(after);
    std::vector<std::uint8_t> written = InPlaceFirstBytes(plain, old.size());
    if (written.size() < old.size()) written.insert(written.end(), old.begin() + written.size(), old.end());
    for (const std::vector<std::uint8_t>& state : {old, written, BytesOfPlain(plain)}) {
      const std::optional<SettingsRecord> read = ParseSettingsBytes(state);
      EXPECT_TRUE(read == before || read == after) << FormatSettingsRecord(before) << " to " << plain;
    }
  }
  // Without the padding the old width's first "1" would stand before the
  // new "16": a board of 116 that neither save asked for.
  std::vector<std::uint8_t> unpadded = BytesOfPlain(FormatSettingsRecord(SettingsRecord{}));
  unpadded.resize(BytesOfPlain(FormatSettingsRecord(wide)).size(), 0);
  const std::vector<std::uint8_t> old = BytesOfPlain(FormatSettingsRecord(wide));
  std::copy(old.end() - 8, old.end(), unpadded.end() - 8);
  EXPECT_EQ(ParseSettingsBytes(unpadded)->width, 116);
}

// Old files that no reader takes for a record stay so until the cut.
TEST(InPlaceStatesTest, DamagedOrHugeOldFilesGetNoPadding) {
  const std::string plain = FormatSettingsRecord(SettingsRecord{});
  const std::vector<std::uint8_t> exact = BytesOfPlain(plain);
  EXPECT_EQ(InPlaceFirstBytes(plain, 0), exact);
  EXPECT_EQ(InPlaceFirstBytes(plain, exact.size()), exact);
  EXPECT_EQ(InPlaceFirstBytes(plain, kMaxSettingsFileBytes + 1), exact);
  // Part of a character over: whole characters only, the rest stays old
  // and keeps the file's length no record's.
  EXPECT_EQ(InPlaceFirstBytes(plain, exact.size() + 8 + 3).size(), exact.size() + 8);
  EXPECT_EQ(ParseSettingsBytes(InPlaceFirstBytes(plain, kMaxSettingsFileBytes)), SettingsRecord{});
}

struct FaultCase {
  const char* name;
  Call call;
  int error;
  SaveError expected;
};

class InjectedFaultTest : public SettingsFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(InjectedFaultTest, OldFileStaysByteForByte) {
  const std::vector<std::uint8_t> old = BytesOfLines({"256", "256", "10", "999", "65025", "3", "1", "1"});
  WriteBytesTo(DataIni(), old);
  const FaultyFileCalls calls(GetParam().call, GetParam().error);
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}, calls), GetParam().expected);
  EXPECT_TRUE(calls.Failed());
  EXPECT_EQ(ReadBytesFrom(DataIni()), old);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

TEST_P(InjectedFaultTest, AbsentFileStaysAbsent) {
  const FaultyFileCalls calls(GetParam().call, GetParam().error);
  if (GetParam().call == Call::Rename) {
    // A new file takes a free name without a rename, so no temporary name.
    EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}, calls), SaveError::None);
    EXPECT_FALSE(calls.Failed());
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
    return;
  }
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}, calls), GetParam().expected);
  EXPECT_TRUE(calls.Failed());
  EXPECT_TRUE(NamesIn(folder_.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    ::testing::Values(FaultCase{"CreateDenied", Call::Create, EACCES, SaveError::FolderNotWritable},
                      FaultCase{"CreateReadOnlyFileSystem", Call::Create, EROFS, SaveError::FolderNotWritable},
                      FaultCase{"CreateNoSpace", Call::Create, ENOSPC, SaveError::DiskFull},
                      FaultCase{"WriteNoSpace", Call::Write, ENOSPC, SaveError::DiskFull},
                      FaultCase{"WriteOverQuota", Call::Write, EDQUOT, SaveError::DiskFull},
                      FaultCase{"WriteInputOutput", Call::Write, EIO, SaveError::Other},
                      FaultCase{"FlushNoSpace", Call::Sync, ENOSPC, SaveError::DiskFull},
                      FaultCase{"FlushInputOutput", Call::Sync, EIO, SaveError::Other},
                      FaultCase{"LinkDenied", Call::Link, EACCES, SaveError::FolderNotWritable},
                      FaultCase{"LinkNoSpace", Call::Link, ENOSPC, SaveError::DiskFull},
                      FaultCase{"ReplaceDenied", Call::Rename, EACCES, SaveError::FolderNotWritable},
                      FaultCase{"ReplaceBusy", Call::Rename, EBUSY, SaveError::Other}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, FolderInPlaceOfDataIniIsNotReplaced) {
  std::filesystem::create_directory(DataIni());
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::Other);
  EXPECT_TRUE(std::filesystem::is_directory(DataIni()));
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

// Data.ini as a link: the target is saved, the link stays.

class LinkedSettingsFileTest : public SettingsFileTest {
 protected:
  LinkedSettingsFileTest() {
    std::filesystem::create_directory(Elsewhere());
    WriteBytesTo(Target(), old_);
  }
  std::filesystem::path Elsewhere() const { return folder_.Path() / "elsewhere"; }
  std::filesystem::path Target() const { return Elsewhere() / "settings.bin"; }
  std::filesystem::path Programs() const { return folder_.Path() / "programs"; }
  void LinkDataIniTo(const std::filesystem::path& target) {
    std::filesystem::create_directory(Programs());
    std::filesystem::create_symlink(target, SettingsFilePath(Programs()));
  }
  void ExpectLinkKeptTo(const std::filesystem::path& target) {
    EXPECT_TRUE(std::filesystem::is_symlink(SettingsFilePath(Programs())));
    EXPECT_EQ(std::filesystem::read_symlink(SettingsFilePath(Programs())), target);
    EXPECT_EQ(NamesIn(Programs()), std::vector<std::string>{"Data.ini"});
  }

  const std::vector<std::uint8_t> old_ = BytesOfLines({"30", "30", "3", "300", "40", "2", "1", "1"});
  const SettingsRecord record_{20, 12, -1, 60, true, 3, 2, 0, 1};
};

TEST_F(LinkedSettingsFileTest, TargetInAnotherFolderIsReplaced) {
  LinkDataIniTo("../elsewhere/settings.bin");
  ASSERT_EQ(WriteSettingsFile(Programs(), record_), SaveError::None);
  EXPECT_EQ(ReadBytesFrom(Target()), BytesOfPlain(FormatSettingsRecord(record_)));
  EXPECT_EQ(ReadSettingsFile(Programs()), record_);
  ExpectLinkKeptTo("../elsewhere/settings.bin");
  EXPECT_EQ(NamesIn(Elsewhere()), std::vector<std::string>{"settings.bin"});
}

TEST_F(LinkedSettingsFileTest, TargetInAReadOnlyFolderIsWrittenInPlace) {
  LinkDataIniTo(Target());
  const ino_t inodeBefore = InodeOf(Target());
  SetMode(Elsewhere(), 0555);
  ASSERT_EQ(WriteSettingsFile(Programs(), record_), SaveError::None);
  EXPECT_EQ(ReadSettingsFile(Programs()), record_);
  EXPECT_EQ(InodeOf(Target()), inodeBefore);
  ExpectLinkKeptTo(Target());
}

TEST_F(LinkedSettingsFileTest, ReadOnlyTargetIsRefusedAndUntouched) {
  LinkDataIniTo(Target());
  SetMode(Target(), 0444);
  EXPECT_EQ(WriteSettingsFile(Programs(), record_), SaveError::FileReadOnly);
  EXPECT_EQ(ReadBytesFrom(Target()), old_);
  ExpectLinkKeptTo(Target());
  EXPECT_EQ(NamesIn(Elsewhere()), std::vector<std::string>{"settings.bin"});
}

TEST_F(LinkedSettingsFileTest, FailedReplacementLeavesTheTargetAndNoTemporaryFile) {
  LinkDataIniTo(Target());
  EXPECT_EQ(WriteSettingsFile(Programs(), record_, FaultyFileCalls(Call::Rename, EBUSY)), SaveError::Other);
  EXPECT_EQ(ReadBytesFrom(Target()), old_);
  ExpectLinkKeptTo(Target());
  EXPECT_EQ(NamesIn(Elsewhere()), std::vector<std::string>{"settings.bin"});
}

// Links that lead to no regular file: refused, nothing written anywhere.
TEST_F(LinkedSettingsFileTest, LinkToNoRegularFileIsRefused) {
  const std::vector<std::filesystem::path> targets = {"missing.ini", "elsewhere-missing/Data.ini", "../elsewhere",
                                                      "Data.ini", "/dev/null"};
  for (const std::filesystem::path& target : targets) {
    SCOPED_TRACE(target);
    std::filesystem::remove_all(Programs());
    LinkDataIniTo(target);
    EXPECT_EQ(WriteSettingsFile(Programs(), record_), SaveError::Other);
    ExpectLinkKeptTo(target);
    EXPECT_EQ(NamesIn(Elsewhere()), std::vector<std::string>{"settings.bin"});
    EXPECT_EQ(ReadBytesFrom(Target()), old_);
  }
}

// What killed writers left beside a file: hidden names of ours, of this
// user, whose writer is gone. Whatever else bears such a name stays.

pid_t ProcessThatIsGone() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string TemporaryOf(const std::string& name, pid_t writer, const std::string& rest = "-1-0") {
  return "." + name + ".tmp-" + std::to_string(writer) + rest;
}

// Leaves in `folder` stale temporary files of `name` and some that must
// stay; the names that must stay, sorted. `held` keeps one locked.
std::vector<std::string> LeaveTemporaries(const std::filesystem::path& folder, const std::string& name, int& held) {
  const pid_t gone = ProcessThatIsGone();
  const std::vector<std::string> stale = {TemporaryOf(name, gone), TemporaryOf(name, gone, "-12-99")};
  std::vector<std::string> stay = {
      TemporaryOf(name, ::getpid()),      // a writer still at work
      TemporaryOf(name, gone, "-2-0"),    // locked: a writer elsewhere
      TemporaryOf(name, gone, "-3"),      // not our pattern
      TemporaryOf(name, gone, "-4-0-x"),  // nor this
      TemporaryOf(name, gone, "-5-0"),    // a link
  };
  for (const std::string& entry : stale) WriteBytesTo(folder / entry, {'s'});
  for (std::size_t i = 0; i + 1 < stay.size(); ++i) WriteBytesTo(folder / stay[i], {'k'});
  std::filesystem::create_symlink(stale[0], folder / stay.back());
  held = ::open((folder / stay[1]).c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_EQ(::flock(held, LOCK_EX), 0);
  if (TestUser::CanArrangeOthers()) {
    stay.push_back(TemporaryOf(name, gone, "-6-0"));  // another user's
    WriteBytesTo(folder / stay.back(), {'o'});
    testing::GiveTo(folder / stay.back(), testing::kOtherUser, testing::kOtherGroup);
  }
  return stay;
}

TEST_F(SettingsFileTest, StaleTemporaryFilesGoAtTheNextSave) {
  int held = -1;
  std::vector<std::string> expected = LeaveTemporaries(folder_.Path(), "Data.ini", held);
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::None);
  ::close(held);
  expected.push_back("Data.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(folder_.Path()), expected);
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), SettingsRecord{});
}

TEST_F(LinkedSettingsFileTest, StaleTemporaryFilesBesideTheTargetGo) {
  LinkDataIniTo("../elsewhere/settings.bin");
  int held = -1;
  std::vector<std::string> expected = LeaveTemporaries(Elsewhere(), "settings.bin", held);
  ASSERT_EQ(WriteSettingsFile(Programs(), record_), SaveError::None);
  ::close(held);
  expected.push_back("settings.bin");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(Elsewhere()), expected);
  ExpectLinkKeptTo("../elsewhere/settings.bin");
}

TEST_F(SettingsFileTest, MisnamedFilesBesideAreLeftAlone) {
  WriteBytesTo(folder_.Path() / "data.ini", {'a', 0});
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::None);
  EXPECT_EQ(ReadBytesFrom(folder_.Path() / "data.ini"), (std::vector<std::uint8_t>{'a', 0}));
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), SettingsRecord{});
}

}  // namespace
}  // namespace tobrek
