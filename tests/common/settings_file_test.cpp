#include "common/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/settings_codec.h"
#include "support/file_modes.h"
#include "support/temporary_folder.h"

namespace tobrek {
namespace {

using testing::InodeOf;
using testing::NamesIn;
using testing::ReadBytesFrom;
using testing::SetMode;
using testing::TemporaryFolder;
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

class SettingsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path DataIni() const { return SettingsFilePath(folder_.Path()); }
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

// A folder without write bits takes no new file, for the superuser too:
// an existing writable Data.ini is then rewritten in place (same inode),
// anything else is refused and left as it was.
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

// An interrupted write in place leaves the new length in zeros with only
// a first part of the new bytes; such a file must never read as a record.
TEST_F(SettingsFileTest, InterruptedInPlaceSaveLeavesAFileReadAsDamaged) {
  WriteBytesTo(DataIni(), DefaultBytes());
  SetMode(folder_.Path(), 0555);
  const SettingsRecord record{256, 256, 10, 999, false, 65025, 3, 1, 1};
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), record, SaveFault{SaveStep::WriteBytes, ENOSPC}), SaveError::DiskFull);

  const std::vector<std::uint8_t> full = BytesOfPlain(FormatSettingsRecord(record));
  std::vector<std::uint8_t> torn(full.begin(), full.begin() + full.size() / 2);
  torn.resize(full.size(), 0);
  EXPECT_EQ(ReadBytesFrom(DataIni()), torn);
  EXPECT_TRUE(SettingsFilePresent(folder_.Path()));
  EXPECT_FALSE(ReadSettingsFile(folder_.Path()));
}

TEST_F(SettingsFileTest, FailedFlushInPlaceIsReported) {
  WriteBytesTo(DataIni(), DefaultBytes());
  SetMode(folder_.Path(), 0555);
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}, SaveFault{SaveStep::Flush, EIO}), SaveError::Other);
}

// Every state an interrupted write in place can leave, for a short and a
// long record: empty, zeros, or any first part of the bytes before zeros.
// (A plain first part of the bytes would not do: it decodes to the end of
// the record, and 200 of the 208 default bytes read as a width of 6.)
TEST_F(SettingsFileTest, EveryTornInPlaceStateReadsAsDamaged) {
  for (const SettingsRecord& record : {SettingsRecord{}, SettingsRecord{256, 256, 10, 999, false, 65025, 3, 1, 1}}) {
    const std::vector<std::uint8_t> full = BytesOfPlain(FormatSettingsRecord(record));
    EXPECT_FALSE(ParseSettingsBytes({}));
    // The last byte is the high byte of a digit, zero already: one short of
    // it the file is whole.
    for (std::size_t written = 0; written + 1 < full.size(); ++written) {
      std::vector<std::uint8_t> torn(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(written));
      torn.resize(full.size(), 0);
      WriteBytesTo(DataIni(), torn);
      EXPECT_FALSE(ReadSettingsFile(folder_.Path())) << written << " of " << full.size() << " bytes";
    }
  }
}

struct FaultCase {
  const char* name;
  SaveFault fault;
  SaveError expected;
};

class InjectedFaultTest : public SettingsFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(InjectedFaultTest, OldFileStaysByteForByte) {
  const std::vector<std::uint8_t> old = BytesOfLines({"256", "256", "10", "999", "65025", "3", "1", "1"});
  WriteBytesTo(DataIni(), old);
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}, GetParam().fault), GetParam().expected);
  EXPECT_EQ(ReadBytesFrom(DataIni()), old);
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Data.ini"});
}

TEST_P(InjectedFaultTest, AbsentFileStaysAbsent) {
  EXPECT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}, GetParam().fault), GetParam().expected);
  EXPECT_TRUE(NamesIn(folder_.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    ::testing::Values(FaultCase{"CreateDenied", {SaveStep::CreateTemporary, EACCES}, SaveError::FolderNotWritable},
                      FaultCase{
                          "CreateReadOnlyFileSystem", {SaveStep::CreateTemporary, EROFS}, SaveError::FolderNotWritable},
                      FaultCase{"CreateNoSpace", {SaveStep::CreateTemporary, ENOSPC}, SaveError::DiskFull},
                      FaultCase{"WriteNoSpace", {SaveStep::WriteBytes, ENOSPC}, SaveError::DiskFull},
                      FaultCase{"WriteOverQuota", {SaveStep::WriteBytes, EDQUOT}, SaveError::DiskFull},
                      FaultCase{"WriteInputOutput", {SaveStep::WriteBytes, EIO}, SaveError::Other},
                      FaultCase{"FlushNoSpace", {SaveStep::Flush, ENOSPC}, SaveError::DiskFull},
                      FaultCase{"FlushInputOutput", {SaveStep::Flush, EIO}, SaveError::Other},
                      FaultCase{"ReplaceDenied", {SaveStep::Replace, EACCES}, SaveError::FolderNotWritable},
                      FaultCase{"ReplaceBusy", {SaveStep::Replace, EBUSY}, SaveError::Other}),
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
  EXPECT_EQ(WriteSettingsFile(Programs(), record_, SaveFault{SaveStep::Replace, EBUSY}), SaveError::Other);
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

TEST_F(SettingsFileTest, MisnamedFilesBesideAreLeftAlone) {
  WriteBytesTo(folder_.Path() / "data.ini", {'a', 0});
  ASSERT_EQ(WriteSettingsFile(folder_.Path(), SettingsRecord{}), SaveError::None);
  EXPECT_EQ(ReadBytesFrom(folder_.Path() / "data.ini"), (std::vector<std::uint8_t>{'a', 0}));
  EXPECT_EQ(ReadSettingsFile(folder_.Path()), SettingsRecord{});
}

}  // namespace
}  // namespace tobrek
