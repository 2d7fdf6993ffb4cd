// OK stores what the window shows and may start the game; Cancel ends the
// program without touching anything; a save or a start that fails is told.
#include <fstream>
#include <functional>

#include "common/settings_codec.h"
#include "settings_form_fixture.h"
#include "support/case_name.h"
#ifndef _WIN32
#include "support/file_modes.h"
#include "support/test_user.h"
#endif

namespace settings {
namespace {

using namespace tobrek::testing;
using tobrek::SettingsRecord;

constexpr char kDefaultRecord[] = "16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0";

struct SaveCase {
  const char* what;
  std::optional<SettingsRecord> stored;
  std::function<void(SettingsFormTest&)> choices;  // what the user does before OK
  const char* written;                             // the plain record in Data.ini
  bool launched;
};

class Saving : public SettingsFormTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(Saving, StoresWhatTheWindowShows) {
  const SaveCase& c = GetParam();
  if (c.stored) Store(*c.stored);
  Open();
  if (c.choices) c.choices(*this);
  command1.Click();
  EXPECT_EQ(FileBytes(), tobrek::testing::StoredBytes(c.written));
  EXPECT_EQ(launcher.started, c.launched ? std::vector{folder / "Tobrek"} : std::vector<std::filesystem::path>{});
  EXPECT_TRUE(window.closed);
  EXPECT_TRUE(window.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Saving,
    testing::Values(
        SaveCase{"the defaults unchanged, and the game starts", std::nullopt, {}, kDefaultRecord, true},
        SaveCase{"launch unchecked starts nothing", std::nullopt, [](auto& t) { t.check1.checked = false; },
                 "16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n0\r\n0", false},
        SaveCase{"mute", std::nullopt, [](auto& t) { t.check2.checked = true; },
                 "16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n1", true},
        SaveCase{"a count goes without the prefix",
                 SettingsRecord{.mineIsRate = false, .mineValue = 40, .launch = 0},
                 {},
                 "16\r\n16\r\n0\r\n0\r\n40\r\n1\r\n0\r\n0",
                 false},
        SaveCase{"a rate moved to three", std::nullopt, [](auto& t) { t.bar[4].SetValue(3); },
                 "16\r\n16\r\n0\r\n0\r\n1/3\r\n1\r\n1\r\n0", true},
        SaveCase{"one peek is written as minus one", std::nullopt, [](auto& t) { t.bar[2].SetValue(-1); },
                 "16\r\n16\r\n-1\r\n0\r\n1/5\r\n1\r\n1\r\n0", true},
        SaveCase{"the bars as moved, not the values loaded", std::nullopt,
                 [](auto& t) {
                   t.bar[0].SetValue(20);
                   t.bar[1].SetValue(13);
                   t.bar[3].SetValue(1);
                 },
                 "20\r\n13\r\n0\r\n1\r\n1/5\r\n1\r\n1\r\n0", true},
        SaveCase{"the other mine form and another style", std::nullopt,
                 [](auto& t) {
                   t.option2.TurnOn();
                   t.bar[4].SetValue(12);
                   t.option5.TurnOn();
                 },
                 "16\r\n16\r\n0\r\n0\r\n12\r\n3\r\n1\r\n0", true},
        SaveCase{"an unknown style is written back",
                 SettingsRecord{.boardStyle = 7},
                 {},
                 "16\r\n16\r\n0\r\n0\r\n1/5\r\n7\r\n1\r\n0",
                 true},
        SaveCase{"unless a style is picked", SettingsRecord{.boardStyle = 7}, [](auto& t) { t.option4.TurnOn(); },
                 "16\r\n16\r\n0\r\n0\r\n1/5\r\n2\r\n1\r\n0", true},
        SaveCase{"a shorter record leaves no old bytes",
                 SettingsRecord{
                     .width = 20, .height = 15, .hints = 10, .timeLimit = 999, .mineIsRate = false, .mineValue = 200},
                 [](auto& t) {
                   t.option1.TurnOn();
                   t.bar[3].SetValue(0);
                   t.bar[2].SetValue(0);
                 },
                 "20\r\n15\r\n0\r\n0\r\n1/8\r\n1\r\n1\r\n0", true}),
    tobrek::testing::CaseName<SaveCase>);

TEST_F(SettingsFormTest, CancelLeavesAMissingFileMissing) {
  Open();
  bar[0].SetValue(18);
  command2.Click();
  EXPECT_TRUE(window.closed);
  EXPECT_FALSE(std::filesystem::exists(DataIni()));
  EXPECT_TRUE(launcher.started.empty());
}

TEST_F(SettingsFormTest, CancelLeavesAnExistingFileAsItWas) {
  Store(SettingsRecord{.width = 10});
  const auto before = FileBytes();
  Open();
  bar[0].SetValue(12);
  option2.TurnOn();
  command2.Click();
  EXPECT_TRUE(window.closed);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(launcher.started.empty());
}

TEST_F(SettingsFormTest, AFolderThatCannotHoldTheFileIsToldAndTheWindowStaysOpen) {
  // A folder below a regular file cannot be written, not even by root.
  { std::ofstream(folder / "plain-file") << "x"; }
  const std::filesystem::path below = folder / "plain-file" / "program";
  place = tobrek::SettingsPlace{below, below};
  Open();
  command1.Click();
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].rfind("設定を保存できませんでした（", 0), 0u) << window.messages[0];
  EXPECT_FALSE(window.closed);
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_EQ(tobrek::testing::ReadBytesFrom(folder / "plain-file"), std::vector<std::uint8_t>{'x'});
  command2.Click();
  EXPECT_TRUE(window.closed) << "the user can still give up";
}

TEST_F(SettingsFormTest, AGameThatWillNotStartIsToldAfterTheSave) {
  launcher.succeeds = false;
  Open();
  command1.Click();
  EXPECT_EQ(FileBytes(), tobrek::testing::StoredBytes(kDefaultRecord));
  EXPECT_EQ(window.messages, std::vector<std::string>{"設定は保存しましたが、ゲームを起動できませんでした。"});
  EXPECT_TRUE(window.closed);
}

#ifndef _WIN32
// On Windows %APPDATA% is taken as it is; elsewhere the user's settings
// folder is checked as below.

// The user's settings folder as someone else may have left it, while the
// programs' folder is read-only so that 設定 saves there. Data.ini in it
// is a link to another of the user's files, the victim. Only the user's
// own private folder is saved into (and through its link); any other is
// neither read nor written, and the user is told.
struct FolderStateCase {
  const char* name;
  bool foreignOwner;  // arranged as another user, which takes root
  std::function<void(const std::filesystem::path& tobrek, const std::filesystem::path& home)> arrange;
  bool saved;
};

class FolderStateTest : public SettingsFormTest, public testing::WithParamInterface<FolderStateCase> {
 protected:
  std::filesystem::path Home() const { return root_ / "home"; }
  std::filesystem::path UserFolder() const { return Home() / ".config" / "tobrek"; }
  std::filesystem::path Victim() const { return Home() / "victim.ini"; }

  TestUser user_;
  TemporaryFolder root_{"tobrek-folder-state"};
};

// Another user's folder holding a link to the victim, as made in a shared
// place.
void ForeignFolder(const std::filesystem::path& tobrek, const std::filesystem::path& victim, mode_t mode) {
  std::filesystem::create_directory(tobrek);
  std::filesystem::create_symlink(victim, tobrek / "Data.ini");
  GiveTo(tobrek / "Data.ini", kOtherUser, kOtherGroup);
  GiveTo(tobrek, kOtherUser, kOtherGroup);
  const AsRoot root;
  SetMode(tobrek, mode);
}

void OwnFolder(const std::filesystem::path& tobrek, const std::filesystem::path& victim, mode_t mode) {
  std::filesystem::create_directory(tobrek);
  std::filesystem::create_symlink(victim, tobrek / "Data.ini");
  SetMode(tobrek, mode);
}

TEST_P(FolderStateTest, OnlyTheUsersOwnFolderIsReadAndSaved) {
  if (GetParam().foreignOwner && !TestUser::CanArrangeOthers()) GTEST_SKIP() << "another user's folder takes root";
  const tobrek::SettingsRecord victims{30, 20, 3, 300, false, 40, 2, 0, 1};
  const std::filesystem::path programs = root_ / "programs";
  std::filesystem::create_directories(programs);
  std::filesystem::create_directories(Home() / ".config");
  WriteBytesTo(Victim(), tobrek::StoredTextToBytes(tobrek::EncodeSettingsText(tobrek::FormatSettingsRecord(victims))));
  const std::vector<std::uint8_t> victimBytes = ReadBytesFrom(Victim());
  GetParam().arrange(UserFolder(), Home());
  SetMode(programs, 0555);
  const std::vector<std::string> before = NamesIn(UserFolder());
  const ino_t victimInode = InodeOf(Victim());

  place = tobrek::LocateSettings(programs, {Home().string(), ""});
  Open();
  text[0].text = "20";
  command1.Click();

  EXPECT_TRUE(NamesIn(programs).empty());
  if (GetParam().saved) {
    EXPECT_EQ(text[1].text, "20") << "the victim's record was read through the user's own link";
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(tobrek::ReadSettingsFile(UserFolder())->width, 20);
    EXPECT_NE(InodeOf(Victim()), victimInode) << "replaced whole at the link's target";
    EXPECT_TRUE(std::filesystem::is_symlink(UserFolder() / "Data.ini"));
  } else {
    EXPECT_EQ(text[1].text, "16") << "nothing read from that folder: the defaults";
    EXPECT_EQ(window.messages,
              std::vector<std::string>{"設定を保存できませんでした（設定フォルダーが自分専用ではありません）"});
    EXPECT_FALSE(window.closed);
    EXPECT_EQ(ReadBytesFrom(Victim()), victimBytes);
    const AsRoot root;  // to look into a folder the user may not
    EXPECT_EQ(NamesIn(UserFolder()), before);
  }
  const AsRoot root;
  std::filesystem::remove_all(UserFolder());
}

INSTANTIATE_TEST_SUITE_P(
    States, FolderStateTest,
    testing::Values(
        FolderStateCase{"AnothersWithTheStickyBit", true,
                        [](const auto& tobrek, const auto& home) { ForeignFolder(tobrek, home / "victim.ini", 01777); },
                        false},
        FolderStateCase{"AnothersOpenToAll", true,
                        [](const auto& tobrek, const auto& home) { ForeignFolder(tobrek, home / "victim.ini", 0777); },
                        false},
        FolderStateCase{"AnothersClosed", true,
                        [](const auto& tobrek, const auto& home) { ForeignFolder(tobrek, home / "victim.ini", 0755); },
                        false},
        FolderStateCase{"LinkAsTheFolder", false,
                        [](const auto& tobrek, const auto& home) {
                          OwnFolder(home / "elsewhere", home / "victim.ini", 0700);
                          std::filesystem::create_directory_symlink(home / "elsewhere", tobrek);
                        },
                        false},
        FolderStateCase{"GroupWritable", false,
                        [](const auto& tobrek, const auto& home) { OwnFolder(tobrek, home / "victim.ini", 0770); },
                        false},
        FolderStateCase{"WritableByOthers", false,
                        [](const auto& tobrek, const auto& home) { OwnFolder(tobrek, home / "victim.ini", 0703); },
                        false},
        FolderStateCase{"OwnPrivateWithALinkInside", false,
                        [](const auto& tobrek, const auto& home) { OwnFolder(tobrek, home / "victim.ini", 0700); },
                        true}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace settings
