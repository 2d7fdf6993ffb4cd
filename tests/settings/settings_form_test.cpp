// The settings program's Form1 against a window that records what it is
// asked: what is drawn where, and the bars' ranges as the frame becomes known.
#include "settings/settings_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/settings_file.h"
#include "support/recording_window.h"
#include "support/temporary_folder.h"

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
        SettingsServices{.settings = {.readFolder = folder.Path(), .writeFolder = folder.Path()},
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

}  // namespace
}  // namespace settings
