// Loading the settings window: what the bars, boxes, options and check
// boxes show with and without a stored Data.ini, the captions, the bars'
// ranges as the frame becomes known, and the two layouts of the mine value.
#include <fstream>

#include "settings/settings_layout.h"
#include "settings_form_fixture.h"
#include "support/case_name.h"

namespace settings {
namespace {

using tobrek::SettingsRecord;

struct LoadCase {
  const char* what;
  std::optional<SettingsRecord> stored;  // none: no file, or `damaged`
  const char* damaged;                   // bytes of a file that is no settings file
  std::vector<std::string> texts;        // Text1 ... Text5, and so the bars
  bool rate;                             // Option1 on, else Option2
  int styleOption;                       // 3, 4 or 5 on; 0: none
  bool launch, mute;                     // Check1, Check2
  int mineValue, boardStyle, loadedWidth;
};

class Loading : public SettingsFormTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, ShowsWhatWasStored) {
  const LoadCase& c = GetParam();
  if (c.stored) Store(*c.stored);
  if (c.damaged) std::ofstream(DataIni(), std::ios::binary) << c.damaged;
  Open();
  EXPECT_EQ(Texts(), c.texts);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(std::to_string(bar[k].Value()), c.texts[k]) << "bar " << k + 1;
  EXPECT_EQ(option1.IsOn(), c.rate);
  EXPECT_EQ(option2.IsOn(), !c.rate);
  EXPECT_EQ(option3.IsOn(), c.styleOption == 3);
  EXPECT_EQ(option4.IsOn(), c.styleOption == 4);
  EXPECT_EQ(option5.IsOn(), c.styleOption == 5);
  EXPECT_EQ(check1.checked, c.launch);
  EXPECT_EQ(check2.checked, c.mute);
  EXPECT_EQ(probe->MineValue(), c.mineValue);
  EXPECT_EQ(probe->BoardStyle(), c.boardStyle);
  EXPECT_EQ(probe->LoadedWidth(), c.loadedWidth) << "the loaded value stays what was loaded";
  EXPECT_EQ(text[4].geometry, c.rate ? layout::kText5Rate : layout::kText5Count);
  if (c.rate) {
    EXPECT_EQ(bar[4].Minimum(), 2);
    EXPECT_EQ(bar[4].Maximum(), 8);
  } else {
    EXPECT_EQ(bar[4].Minimum(), 10);
    EXPECT_EQ(bar[4].Maximum(), (probe->LoadedWidth() - 1) * (probe->LoadedHeight() - 1));
  }
  if (!c.stored && !c.damaged) {
    EXPECT_FALSE(std::filesystem::exists(DataIni())) << "loading writes nothing";
  }
}

using Texts = std::vector<std::string>;
const Texts kDefaultTexts = {"16", "16", "0", "0", "5"};

INSTANTIATE_TEST_SUITE_P(
    Files, Loading,
    testing::Values(
        LoadCase{"no file: the defaults", std::nullopt, nullptr, kDefaultTexts, true, 3, true, false, 5, 1, 16},
        LoadCase{"a damaged file counts as none", std::nullopt, "not a settings file", kDefaultTexts, true, 3, true,
                 false, 5, 1, 16},
        LoadCase{"a count",
                 SettingsRecord{.mineIsRate = false, .mineValue = 40},
                 nullptr,
                 {"16", "16", "0", "0", "40"},
                 false,
                 3,
                 true,
                 false,
                 40,
                 1,
                 16},
        LoadCase{"a count above the board is lowered",
                 SettingsRecord{.mineIsRate = false, .mineValue = 500},
                 nullptr,
                 {"16", "16", "0", "0", "225"},
                 false,
                 3,
                 true,
                 false,
                 225,
                 1,
                 16},
        LoadCase{"a count below ten is raised",
                 SettingsRecord{.mineIsRate = false, .mineValue = 3},
                 nullptr,
                 {"16", "16", "0", "0", "10"},
                 false,
                 3,
                 true,
                 false,
                 10,
                 1,
                 16},
        LoadCase{"a rate above eight is lowered",
                 SettingsRecord{.mineValue = 12},
                 nullptr,
                 {"16", "16", "0", "0", "8"},
                 true,
                 3,
                 true,
                 false,
                 8,
                 1,
                 16},
        LoadCase{"a rate below two is raised",
                 SettingsRecord{.mineValue = 1},
                 nullptr,
                 {"16", "16", "0", "0", "2"},
                 true,
                 3,
                 true,
                 false,
                 2,
                 1,
                 16},
        LoadCase{"style two", SettingsRecord{.boardStyle = 2}, nullptr, kDefaultTexts, true, 4, true, false, 5, 2, 16},
        LoadCase{"style three", SettingsRecord{.boardStyle = 3}, nullptr, kDefaultTexts, true, 5, true, false, 5, 3,
                 16},
        LoadCase{"an unknown style turns no option on", SettingsRecord{.boardStyle = 7}, nullptr, kDefaultTexts, true,
                 0, true, false, 5, 7, 16},
        LoadCase{"launch and mute", SettingsRecord{.launch = 0, .mute = 1}, nullptr, kDefaultTexts, true, 3, false,
                 true, 5, 1, 16},
        LoadCase{"other values of launch and mute keep the boxes as made", SettingsRecord{.launch = 2, .mute = -1},
                 nullptr, kDefaultTexts, true, 3, true, false, 5, 1, 16},
        LoadCase{"the smallest board",
                 SettingsRecord{.width = 9, .height = 9},
                 nullptr,
                 {"9", "9", "0", "0", "5"},
                 true,
                 3,
                 true,
                 false,
                 5,
                 1,
                 9},
        LoadCase{"one peek and two minutes",
                 SettingsRecord{.hints = -1, .timeLimit = 120},
                 nullptr,
                 {"16", "16", "-1", "120", "5"},
                 true,
                 3,
                 true,
                 false,
                 5,
                 1,
                 16},
        LoadCase{"values above the bars are shown at their ends",
                 SettingsRecord{.width = 250, .height = 3, .hints = 20, .timeLimit = -5},
                 nullptr,
                 {"58", "9", "10", "0", "5"},
                 true,
                 3,
                 true,
                 false,
                 5,
                 1,
                 250},
        LoadCase{"values below the bars likewise",
                 SettingsRecord{.hints = -7, .timeLimit = 5000},
                 nullptr,
                 {"16", "16", "-1", "999", "5"},
                 true,
                 3,
                 true,
                 false,
                 5,
                 1,
                 16}),
    tobrek::testing::CaseName<LoadCase>);

TEST_F(SettingsFormTest, CaptionsAreDrawnAtTheirPlacesInTheWindowFont) {
  Open();
  for (const char* caption :
       {"text 16,16 横のマスの数 16px bold", "text 16,80 縦のマスの数 16px bold", "text 40,144 ヒント 16px bold",
        "text 138,16 制限時間(秒) 16px bold", "text 138,80 爆弾の出現率 16px bold", "text 132,99 １/ 24px bold"}) {
    EXPECT_TRUE(Drew(caption)) << caption;
  }
  // After the rate layout the captions use the plain 12, at 96 DPI the
  // same 16 pixels as the scaled one.
  EXPECT_TRUE(probe->WindowFont().bold);
  EXPECT_EQ(probe->WindowFont().pixelSize, 16);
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

TEST_F(SettingsFormTest, TheBarsHaveTheirRanges) {
  Open();
  const std::pair<int, int> ranges[] = {{9, 58}, {9, 31}, {-1, 10}, {0, 999}, {2, 8}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(bar[k].Minimum(), ranges[k].first) << "bar " << k + 1;
    EXPECT_EQ(bar[k].Maximum(), ranges[k].second) << "bar " << k + 1;
  }
}

TEST_F(SettingsFormTest, TheFrameOnceKnownLowersTheLargestBoardAndMovesTheValueIntoRange) {
  Store(SettingsRecord{.width = 58, .height = 31});  // fits only while the frame counts as nothing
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
  EXPECT_EQ(probe->LoadedWidth(), 58) << "the loaded value stays what was loaded";
}

TEST_F(SettingsFormTest, EveryBarShowsItsValueAndNeverWritesTheMembers) {
  Open();
  for (int k = 0; k < 5; ++k) bar[k].SetValue(bar[k].Maximum());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"58", "31", "10", "999", "8"}));
  EXPECT_EQ(probe->MineValue(), 5);
  EXPECT_EQ(probe->LoadedWidth(), 16);
  EXPECT_EQ(probe->LoadedHints(), 0);
}

TEST_F(SettingsFormTest, SwitchingTheMineFormCarriesTheClampedValue) {
  Open();
  bar[4].SetValue(6);  // the user's 6 is not carried across
  window.Surface().ClearOperations();
  option2.TurnOn();
  EXPECT_FALSE(option1.IsOn());
  EXPECT_EQ(probe->MineValue(), 10);
  EXPECT_EQ(text[4].text, "10");
  EXPECT_EQ(text[4].geometry, layout::kText5Count);
  EXPECT_EQ(window.Surface().Operations(),
            (std::vector<std::string>{"fill 134,78-244,100", "fill 134,98-160,122", "text 138,80 爆弾の数 16px bold"}))
      << "both captions erased, the count's drawn";
  window.Surface().ClearOperations();
  option1.TurnOn();
  EXPECT_EQ(probe->MineValue(), 8);
  EXPECT_EQ(text[4].text, "8");
  EXPECT_EQ(text[4].geometry, layout::kText5Rate);
  EXPECT_TRUE(Drew("text 138,80 爆弾の出現率 16px bold"));
  EXPECT_TRUE(Drew("text 132,99 １/ 24px bold"));
}

TEST_F(SettingsFormTest, TheCountMaximumComesFromTheLoadedSize) {
  Store(SettingsRecord{.width = 12, .height = 10});
  Open();
  bar[0].SetValue(15);
  bar[1].SetValue(12);
  option2.TurnOn();
  EXPECT_EQ(bar[4].Maximum(), 11 * 9);
  EXPECT_EQ(probe->LoadedWidth(), 12);
  EXPECT_EQ(probe->LoadedHeight(), 10);
}

TEST_F(SettingsFormTest, StyleOptionsSetTheStyle) {
  Open();
  option5.TurnOn();
  EXPECT_EQ(probe->BoardStyle(), 3);
  option4.TurnOn();
  EXPECT_EQ(probe->BoardStyle(), 2);
  option3.TurnOn();
  EXPECT_EQ(probe->BoardStyle(), 1);
  EXPECT_TRUE(option1.IsOn()) << "the mine options are a group of their own";
}

}  // namespace
}  // namespace settings
