// The settings program's Form1 against a window that records what it is
// asked: what is drawn where, and the bars' ranges as the frame becomes known.
#include "settings/settings_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "common/settings_codec.h"
#include "common/settings_file.h"
#include "common/settings_location.h"
#include "support/recording_window.h"
#include "support/temporary_folder.h"
#ifndef _WIN32
#include "support/file_modes.h"
#include "support/test_user.h"
#endif

namespace settings {
namespace {

using namespace tobrek::testing;

class NoLauncher : public GameLauncher {
 public:
  bool Start(const std::filesystem::path&) override { return false; }
};

class SettingsFormTest : public testing::Test {
 protected:
  Form1& Open() {
    check1.checked = true;  // as the window is made: launch checked
    form = std::make_unique<Form1>(
        SettingsWindowParts{.window = window,
                            .text1 = text[0],
                            .vscroll1 = bar[0],
                            .text2 = text[1],
                            .vscroll2 = bar[1],
                            .text3 = text[2],
                            .vscroll3 = bar[2],
                            .text4 = text[3],
                            .vscroll4 = bar[3],
                            .text5 = text[4],
                            .vscroll5 = bar[4],
                            .option1 = option1,
                            .option2 = option2,
                            .option3 = option3,
                            .option4 = option4,
                            .option5 = option5,
                            .check1 = check1,
                            .check2 = check2,
                            .command1 = command1,
                            .command2 = command2},
        SettingsServices{.settings = place.value_or(tobrek::SettingsPlace{folder.Path(), folder.Path()}),
                         .gameProgram = folder / "Tobrek",
                         .identity = {},
                         .launcher = launcher});
    form->Load();
    return *form;
  }

  bool Drew(const std::string& operation) const {
    const auto& done = window.Surface().Operations();
    return std::find(done.begin(), done.end(), operation) != done.end();
  }

  TemporaryFolder folder{"tobrek-settings-form"};
  std::optional<tobrek::SettingsPlace> place;  // where Data.ini is kept; else in `folder`
  RecordingWindow window{Form1::kClientWidth, Form1::kClientHeight, {240, 240, 240}};
  FakeTextBox text[5];
  FakeScrollBar bar[5];
  std::vector<FakeOptionButton*> mineGroup, styleGroup;
  FakeOptionButton option1{mineGroup}, option2{mineGroup};
  FakeOptionButton option3{styleGroup}, option4{styleGroup}, option5{styleGroup};
  FakeCheckBox check1, check2;
  FakePushButton command1, command2;
  NoLauncher launcher;
  std::unique_ptr<Form1> form;
};

TEST_F(SettingsFormTest, CaptionsAreDrawnAtTheirPlacesInTheWindowFont) {
  Open();
  for (const char* caption :
       {"text 16,16 横のマスの数 16px bold", "text 16,80 縦のマスの数 16px bold", "text 40,144 ヒント 16px bold",
        "text 138,16 制限時間(秒) 16px bold", "text 138,80 爆弾の出現率 16px bold", "text 132,99 １/ 24px bold"}) {
    EXPECT_TRUE(Drew(caption)) << caption;
  }
}

// A screen reader names each bar and box after the caption beside them;
// the mine value's follows the layout.
TEST_F(SettingsFormTest, BarsAndBoxesAreNamedByTheirCaptions) {
  Open();
  const char* names[] = {"横のマスの数", "縦のマスの数", "ヒント", "制限時間(秒)", "爆弾の出現率"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(bar[i].accessibleName, names[i]) << i;
    EXPECT_EQ(text[i].accessibleName, names[i]) << i;
  }
  option2.TurnOn();
  EXPECT_EQ(bar[4].accessibleName, "爆弾の数");
  EXPECT_EQ(text[4].accessibleName, "爆弾の数");
  option1.TurnOn();
  EXPECT_EQ(text[4].accessibleName, "爆弾の出現率");
}

TEST_F(SettingsFormTest, TheFrameOnceKnownLowersTheLargestBoardAndMovesTheValueIntoRange) {
  tobrek::SettingsRecord stored;
  stored.width = 58;  // (1920 - 64) / 32: fits only while the frame counts as nothing
  stored.height = 31;
  ASSERT_EQ(tobrek::WriteSettingsFile(folder.Path(), stored), tobrek::SaveError::None);
  Open();
  ASSERT_EQ(bar[0].Maximum(), 58);
  ASSERT_EQ(text[0].text, "58");

  window.frameWidth = 2;    // a border each side
  window.frameHeight = 30;  // a title bar and borders
  form->FrameMeasured();
  EXPECT_EQ(bar[0].Maximum(), 57) << "(1920 - 2 - 64) / 32";
  EXPECT_EQ(text[0].text, "57") << "the value moved into range, and the box shows it";
  EXPECT_EQ(bar[1].Maximum(), 30) << "(1080 - 30 - 64) / 32";
  EXPECT_EQ(text[1].text, "30");
  EXPECT_EQ(form->LoadedWidth, 58) << "the loaded value stays what was loaded";
}

TEST_F(SettingsFormTest, AGameThatWillNotStartIsReportedAfterTheSave) {
  Open();
  command1.Click();
  EXPECT_TRUE(tobrek::SettingsFilePresent(folder.Path()));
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
