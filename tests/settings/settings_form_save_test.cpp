// OK stores what the window shows and may start the game; Cancel ends the
// program without touching anything; a save or a start that fails is told.
#include <fstream>
#include <functional>

#include "settings_form_fixture.h"
#include "support/case_name.h"

namespace settings {
namespace {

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
  Open(folder / "plain-file" / "program");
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

}  // namespace
}  // namespace settings
