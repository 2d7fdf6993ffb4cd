#include "common/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/settings_codec.h"
#include "common/settings_file.h"
#include "support/file_modes.h"
#include "support/scoped_environment.h"
#include "support/temporary_folder.h"
#include "support/test_user.h"

namespace tobrek {
namespace {

using testing::ModeOf;
using testing::NamesIn;
using testing::ReadBytesFrom;
using testing::ScopedEnvironment;
using testing::SetMode;
using testing::TemporaryFolder;
using testing::TestUser;
using testing::WriteBytesTo;

std::vector<std::uint8_t> BytesOf(const SettingsRecord& record) {
  return StoredTextToBytes(EncodeSettingsText(FormatSettingsRecord(record)));
}

const SettingsRecord kAdministrators{30, 20, 3, 300, false, 40, 2, 0, 1};
const SettingsRecord kUsers{12, 9, -1, 0, true, 4, 3, 1, 0};

// The programs' folder and a home folder side by side in one test folder;
// the user's settings folder follows from HOME alone unless a test says
// otherwise. Run as an ordinary user, so that permission bits bind.
class SettingsLocationTest : public ::testing::Test {
 protected:
  SettingsLocationTest() {
    std::filesystem::create_directories(Programs());
    std::filesystem::create_directories(Home());
  }
  std::filesystem::path Programs() const { return folder_.Path() / "programs"; }
  std::filesystem::path Home() const { return folder_.Path() / "home"; }
  std::filesystem::path UserFolder() const { return Home() / ".config" / "tobrek"; }
  SettingsEnvironment Environment() const { return {Home().string(), ""}; }

  TestUser user_;
  TemporaryFolder folder_{"tobrek-settings"};
};

TEST(UserSettingsFolderTest, FollowsXdgConfigHomeOnlyWhenAbsolute) {
  struct Case {
    SettingsEnvironment environment;
    std::filesystem::path expected;
  };
  const std::vector<Case> cases = {
      {{"/home/u", "/home/u/cfg"}, "/home/u/cfg/tobrek"},
      {{"/home/u", "/elsewhere/"}, "/elsewhere/tobrek"},
      {{"/home/u", ""}, "/home/u/.config/tobrek"},
      {{"/home/u", "cfg"}, "/home/u/.config/tobrek"},
      {{"/home/u", "./cfg"}, "/home/u/.config/tobrek"},
      {{"", "/x"}, "/x/tobrek"},
      {{"", ""}, ""},
      {{"home/u", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("HOME=" + c.environment.home + " XDG_CONFIG_HOME=" + c.environment.configHome);
    EXPECT_EQ(UserSettingsFolder(c.environment), c.expected);
  }
}

// Sets or unsets a variable for one scope and puts the old value back.
TEST(UserSettingsFolderTest, ProcessEnvironmentSetAndUnset) {
  ScopedEnvironment home("HOME", "/home/u");
  {
    ScopedEnvironment configHome("XDG_CONFIG_HOME", "/home/u/cfg");
    EXPECT_EQ(UserSettingsFolder(ProcessSettingsEnvironment()), "/home/u/cfg/tobrek");
  }
  {
    ScopedEnvironment configHome("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(UserSettingsFolder(ProcessSettingsEnvironment()), "/home/u/.config/tobrek");
  }
}

enum class ProgramFile { None, Writable, ReadOnly, LinkToWritable, DanglingLink };
enum class UserCopy { None, Present, Misnamed };
enum class Where { Programs, User };

struct PlaceCase {
  const char* name;
  bool folderWritable;
  ProgramFile programFile;
  UserCopy userCopy;
  Where read;
  Where write;
};

class PlaceTest : public SettingsLocationTest, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  void Arrange() {
    const std::filesystem::path dataIni = SettingsFilePath(Programs());
    switch (GetParam().programFile) {
      case ProgramFile::None:
        break;
      case ProgramFile::Writable:
      case ProgramFile::ReadOnly:
        WriteBytesTo(dataIni, BytesOf(kAdministrators));
        if (GetParam().programFile == ProgramFile::ReadOnly) SetMode(dataIni, 0444);
        break;
      case ProgramFile::LinkToWritable:
        WriteBytesTo(folder_.Path() / "shared.ini", BytesOf(kAdministrators));
        std::filesystem::create_symlink("../shared.ini", dataIni);
        break;
      case ProgramFile::DanglingLink:
        std::filesystem::create_symlink("../gone.ini", dataIni);
        break;
    }
    if (GetParam().userCopy != UserCopy::None) {
      std::filesystem::create_directories(UserFolder());
      WriteBytesTo(UserFolder() / (GetParam().userCopy == UserCopy::Present ? "Data.ini" : "data.ini"),
                   BytesOf(kUsers));
    }
    if (!GetParam().folderWritable) SetMode(Programs(), 0555);
  }
  std::filesystem::path FolderOf(Where where) const { return where == Where::Programs ? Programs() : UserFolder(); }
};

TEST_P(PlaceTest, ReadsAndWritesWhereTheFolderAllows) {
  Arrange();
  const SettingsPlace place = LocateSettings(Programs(), Environment());
  EXPECT_EQ(place.readFolder, FolderOf(GetParam().read));
  EXPECT_EQ(place.writeFolder, FolderOf(GetParam().write));
  EXPECT_EQ(place.writeFolderIsUsers, GetParam().write == Where::User);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlaceTest,
    ::testing::Values(
        PlaceCase{"WritableFolder", true, ProgramFile::None, UserCopy::None, Where::Programs, Where::Programs},
        PlaceCase{"WritableFolderIgnoresUserCopy", true, ProgramFile::None, UserCopy::Present, Where::Programs,
                  Where::Programs},
        PlaceCase{"WritableFolderWithReadOnlyFile", true, ProgramFile::ReadOnly, UserCopy::Present, Where::Programs,
                  Where::Programs},
        PlaceCase{"ReadOnlyFolderWithWritableFile", false, ProgramFile::Writable, UserCopy::Present, Where::Programs,
                  Where::Programs},
        PlaceCase{"ReadOnlyFolderWithLinkToWritableFile", false, ProgramFile::LinkToWritable, UserCopy::Present,
                  Where::Programs, Where::Programs},
        PlaceCase{"ReadOnlyFolderEmpty", false, ProgramFile::None, UserCopy::None, Where::Programs, Where::User},
        PlaceCase{"ReadOnlyFolderEmptyWithUserCopy", false, ProgramFile::None, UserCopy::Present, Where::User,
                  Where::User},
        PlaceCase{"ReadOnlyFolderEmptyWithMisnamedUserCopy", false, ProgramFile::None, UserCopy::Misnamed,
                  Where::Programs, Where::User},
        PlaceCase{"ReadOnlyFolderWithReadOnlyFile", false, ProgramFile::ReadOnly, UserCopy::None, Where::Programs,
                  Where::User},
        PlaceCase{"ReadOnlyFolderWithReadOnlyFileAndUserCopy", false, ProgramFile::ReadOnly, UserCopy::Present,
                  Where::User, Where::User},
        PlaceCase{"ReadOnlyFolderWithDanglingLink", false, ProgramFile::DanglingLink, UserCopy::None, Where::Programs,
                  Where::User}),
    [](const auto& info) { return std::string(info.param.name); });

// An administrator's read-only settings are read until the user saves;
// from then on the user's copy is read, and the administrator's stays.
TEST_F(SettingsLocationTest, UserCopyTakesOverAfterTheFirstSave) {
  WriteBytesTo(SettingsFilePath(Programs()), BytesOf(kAdministrators));
  SetMode(SettingsFilePath(Programs()), 0444);
  SetMode(Programs(), 0555);

  const SettingsPlace first = LocateSettings(Programs(), Environment());
  EXPECT_EQ(ReadSettingsFile(first.readFolder), kAdministrators);
  ASSERT_EQ(SaveSettings(first, kUsers), SaveError::None);

  const SettingsPlace second = LocateSettings(Programs(), Environment());
  EXPECT_EQ(ReadSettingsFile(second.readFolder), kUsers);
  EXPECT_EQ(second, (SettingsPlace{UserFolder(), UserFolder(), true}));
  EXPECT_EQ(ReadBytesFrom(UserFolder() / "Data.ini"), BytesOf(kUsers));
  EXPECT_EQ(ReadBytesFrom(SettingsFilePath(Programs())), BytesOf(kAdministrators));
}

TEST_F(SettingsLocationTest, WritableFolderIsSavedBesideThePrograms) {
  const SettingsPlace place = LocateSettings(Programs(), Environment());
  ASSERT_EQ(SaveSettings(place, kUsers), SaveError::None);
  EXPECT_EQ(ReadSettingsFile(Programs()), kUsers);
  EXPECT_FALSE(std::filesystem::exists(Home() / ".config"));
}

TEST_F(SettingsLocationTest, WithoutAHomeAReadOnlyFolderRefusesTheSave) {
  SetMode(Programs(), 0555);
  const SettingsPlace place = LocateSettings(Programs(), SettingsEnvironment{});
  EXPECT_EQ(place, (SettingsPlace{Programs(), Programs(), false}));
  EXPECT_EQ(SaveSettings(place, kUsers), SaveError::FolderNotWritable);
  EXPECT_TRUE(NamesIn(Programs()).empty());
}

TEST_F(SettingsLocationTest, MissingFoldersAreMadePrivate) {
  const mode_t oldMask = ::umask(022);
  SetMode(folder_.Path(), 0755);  // a folder that was there: its mode stays
  SetMode(Programs(), 0555);
  const std::filesystem::path configHome = folder_.Path() / "new" / "config";
  const SettingsPlace place = LocateSettings(Programs(), {Home().string(), configHome.string()});
  ASSERT_EQ(SaveSettings(place, kUsers), SaveError::None);
  ::umask(oldMask);

  EXPECT_EQ(ReadSettingsFile(configHome / "tobrek"), kUsers);
  EXPECT_EQ(NamesIn(configHome / "tobrek"), std::vector<std::string>{"Data.ini"});
  for (const std::filesystem::path& made : {folder_.Path() / "new", configHome, configHome / "tobrek"}) {
    EXPECT_EQ(ModeOf(made), 0700u) << made;
  }
  EXPECT_EQ(ModeOf(folder_.Path()), 0755u);
}

TEST_F(SettingsLocationTest, ExistingConfigFolderKeepsItsMode) {
  std::filesystem::create_directories(Home() / ".config");
  SetMode(Home() / ".config", 0755);
  SetMode(Programs(), 0555);
  ASSERT_EQ(SaveSettings(LocateSettings(Programs(), Environment()), kUsers), SaveError::None);
  EXPECT_EQ(ModeOf(Home() / ".config"), 0755u);
  EXPECT_EQ(ReadSettingsFile(UserFolder()), kUsers);
}

// A `tobrek` that is no real folder is never saved into, nor through.
TEST_F(SettingsLocationTest, UserFolderThatIsNoFolderIsASaveError) {
  const std::filesystem::path aside = folder_.Path() / "aside";
  std::filesystem::create_directories(aside);
  SetMode(Programs(), 0555);
  const std::vector<std::tuple<const char*, std::function<void()>, SaveError>> cases = {
      {"file", [&] { WriteBytesTo(UserFolder(), {'x'}); }, SaveError::FolderNotWritable},
      {"link to a folder", [&] { std::filesystem::create_directory_symlink(aside, UserFolder()); },
       SaveError::FolderNotPrivate},
      {"dangling link", [&] { std::filesystem::create_symlink(aside / "gone", UserFolder()); },
       SaveError::FolderNotPrivate},
  };
  for (const auto& [name, arrange, expected] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(Home() / ".config");
    std::filesystem::create_directories(Home() / ".config");
    arrange();
    const std::filesystem::file_type before = std::filesystem::symlink_status(UserFolder()).type();
    const SettingsPlace place = LocateSettings(Programs(), Environment());
    EXPECT_EQ(SaveSettings(place, kUsers), expected);
    EXPECT_EQ(NamesIn(Home() / ".config"), std::vector<std::string>{"tobrek"});
    EXPECT_EQ(std::filesystem::symlink_status(UserFolder()).type(), before);
    EXPECT_TRUE(NamesIn(aside).empty());
  }
}

// A user's folder that someone else could fill is not read: the programs
// then read what they would with no user's copy at all.
TEST_F(SettingsLocationTest, UserFolderNotTheUsersAloneIsNotRead) {
  SetMode(Programs(), 0555);
  std::filesystem::create_directories(UserFolder());
  WriteBytesTo(UserFolder() / "Data.ini", BytesOf(kUsers));
  ASSERT_EQ(LocateSettings(Programs(), Environment()).readFolder, UserFolder());
  for (const mode_t mode : {0770, 0707, 0777}) {
    SetMode(UserFolder(), mode);
    EXPECT_EQ(LocateSettings(Programs(), Environment()).readFolder, Programs()) << std::oct << mode;
  }
  SetMode(UserFolder(), 0700);
  const std::filesystem::path aside = Home() / "aside";
  std::filesystem::rename(UserFolder(), aside);
  std::filesystem::create_directory_symlink(aside, UserFolder());
  EXPECT_EQ(LocateSettings(Programs(), Environment()).readFolder, Programs()) << "a link as the folder";
}

// An installed copy: the programs in <prefix>/lib/tobrek/bin, the install's
// marker in <prefix>/lib/tobrek/share/tobrek. Settings stay the user's own
// even where the programs' folder could be written.
class InstalledCopyTest : public SettingsLocationTest {
 protected:
  InstalledCopyTest() {
    std::filesystem::create_directories(Installed() / "share" / "tobrek");
    std::filesystem::create_directories(InstalledPrograms());
    WriteBytesTo(Installed() / "share" / "tobrek" / kInstalledMarkerName, {'\n'});
  }
  std::filesystem::path Installed() const { return folder_.Path() / "usr" / "lib" / "tobrek"; }
  std::filesystem::path InstalledPrograms() const { return Installed() / "bin"; }
};

TEST_F(InstalledCopyTest, SavesOnlyInTheUsersFolder) {
  WriteBytesTo(SettingsFilePath(InstalledPrograms()), BytesOf(kAdministrators));
  const SettingsPlace first = LocateSettings(InstalledPrograms(), Environment());
  EXPECT_EQ(first, (SettingsPlace{"", UserFolder(), true})) << "the programs' Data.ini is not read";
  EXPECT_FALSE(ReadSettingsFile(first.readFolder)) << "the defaults, with nothing to read";
  ASSERT_EQ(SaveSettings(first, kUsers), SaveError::None);

  EXPECT_EQ(LocateSettings(InstalledPrograms(), Environment()), (SettingsPlace{UserFolder(), UserFolder(), true}));
  EXPECT_EQ(ReadSettingsFile(UserFolder()), kUsers);
  EXPECT_EQ(ReadBytesFrom(SettingsFilePath(InstalledPrograms())), BytesOf(kAdministrators));
  EXPECT_EQ(NamesIn(InstalledPrograms()), std::vector<std::string>{"Data.ini"});
}

// Root's settings go to root's own folder; a folder of another user's,
// as a HOME kept through sudo would give, is refused.
TEST_F(InstalledCopyTest, RootKeepsItsOwnSettings) {
  const std::filesystem::path rootHome = folder_.Path() / "root";
  std::filesystem::create_directories(UserFolder());
  {
    const testing::AsRoot root;
    std::filesystem::create_directories(rootHome);
    EXPECT_EQ(SaveSettings(LocateSettings(InstalledPrograms(), Environment()), kAdministrators),
              ::geteuid() == 0 ? SaveError::FolderNotPrivate : SaveError::None);
    const SettingsPlace place = LocateSettings(InstalledPrograms(), {rootHome.string(), ""});
    ASSERT_EQ(SaveSettings(place, kAdministrators), SaveError::None);
    EXPECT_EQ(ReadSettingsFile(LocateSettings(InstalledPrograms(), {rootHome.string(), ""}).readFolder),
              kAdministrators);
    EXPECT_EQ(ModeOf(rootHome / ".config" / "tobrek"), 0700u);
    EXPECT_TRUE(NamesIn(InstalledPrograms()).empty());
    std::filesystem::remove_all(rootHome);
  }
}

}  // namespace
}  // namespace tobrek
