#pragma once
// The settings program's Form1 on a window and controls that record what
// they are asked, in a program folder of its own: the rules of loading and
// saving checked without any toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/settings_file.h"
#include "common/settings_location.h"
#include "settings/settings_form.h"
#include "support/recording_launcher.h"
#include "support/recording_window.h"
#include "support/settings_form_probe.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"

namespace settings {

// Public, so that the steps in tables of cases can use it.
class SettingsFormTest : public testing::Test {
 public:
  // As the window makes it: launch checked.
  SettingsFormTest() { check1.checked = true; }

  // Opens the window on the settings as they are; once a test, as the
  // controls are made once.
  Form1& Open() {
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
    probe = std::make_unique<Form1Probe>(*form);
    return *form;
  }

  void Store(const tobrek::SettingsRecord& record) {
    ASSERT_EQ(tobrek::WriteSettingsFile(folder.Path(), record), tobrek::SaveError::None);
  }
  std::filesystem::path DataIni() const { return folder / "Data.ini"; }
  std::vector<std::uint8_t> FileBytes() const { return tobrek::testing::ReadBytesFrom(DataIni()); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : text) texts.push_back(box.text);
    return texts;
  }
  bool Drew(const std::string& operation) const {
    const auto& done = window.Surface().Operations();
    return std::find(done.begin(), done.end(), operation) != done.end();
  }

  tobrek::testing::TemporaryFolder folder{"tobrek-settings-form"};
  std::optional<tobrek::SettingsPlace> place;  // where Data.ini is kept; else in `folder`
  tobrek::testing::RecordingWindow window{Form1::kClientWidth, Form1::kClientHeight, {240, 240, 240}};
  tobrek::testing::FakeTextBox text[5];
  tobrek::testing::FakeScrollBar bar[5];
  std::vector<tobrek::testing::FakeOptionButton*> mineGroup, styleGroup;
  tobrek::testing::FakeOptionButton option1{mineGroup}, option2{mineGroup};
  tobrek::testing::FakeOptionButton option3{styleGroup}, option4{styleGroup}, option5{styleGroup};
  tobrek::testing::FakeCheckBox check1, check2;
  tobrek::testing::FakePushButton command1, command2;
  RecordingLauncher launcher;
  std::unique_ptr<Form1> form;
  std::unique_ptr<Form1Probe> probe;
};

}  // namespace settings
