// What only the settings window on Qt shows of OK, Cancel and the close
// box: its buttons clicked with the mouse and the keyboard, its close
// event, and the message box a failed save shows.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/test_user.h"
#include "tests/settings/qt/settings_window_fixture.h"

namespace settings::testing {
namespace {

using SaveTest = SettingsWindowTest;

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

void PressOk(SettingsWindow& w) { QTest::mouseClick(w.Command1, Qt::LeftButton); }

constexpr char kDefaultRecord[] = "16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0";

TEST_F(SaveTest, OkWithTheDefaultsWritesTheDefaultRecordAndStartsTheGame) {
  SettingsWindow& w = Open();
  PressOk(w);
  const auto bytes = ReadBytes(DataIni());
  EXPECT_EQ(bytes.size(), 208u);
  EXPECT_EQ(bytes, StoredBytes(kDefaultRecord));
  ASSERT_EQ(launcher_->started.size(), 1u);
  EXPECT_EQ(launcher_->started[0], folder_ / "Tobrek");
  // The game would have found the whole file at its start.
  EXPECT_EQ(launcher_->fileAtStart[0], bytes);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SaveTest, CloseBoxActsAsCancel) {
  SettingsWindow& w = Open();
  ClickDown(w.VScroll3);
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(std::filesystem::exists(DataIni()));
  tobrek::SettingsRecord record;
  record.mute = 1;
  Store(record);
  const auto before = ReadBytes(DataIni());
  SettingsWindow& again = Open();
  Click(again.Check2);
  EXPECT_TRUE(again.close());
  EXPECT_EQ(ReadBytes(DataIni()), before);
  EXPECT_TRUE(launcher_->started.empty());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SaveTest, ReadOnlyFileIsLeftAsItWas) {
  tobrek::SettingsRecord record;
  record.launch = 1;
  Store(record);
  const auto before = ReadBytes(DataIni());
  std::filesystem::permissions(DataIni(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
  SettingsWindow& w = Open();
  // Saved by an ordinary user, for whom the file is read-only.
  tobrek::testing::GiveTreeToTestUser(root_);
  const tobrek::testing::TestUser user;
  ClickDown(w.VScroll1);
  PressOk(w);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0], QStringLiteral("設定を保存できませんでした（ファイルが読み取り専用です）"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(launcher_->started.empty());
  EXPECT_EQ(ReadBytes(DataIni()), before);
  // The user can still give up.
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ReadBytes(DataIni()), before);
}

TEST_F(SaveTest, EnterAndEscapeDoNothing) {
  SettingsWindow& w = Open();
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, Qt::Key_Return);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(std::filesystem::exists(DataIni()));
}

TEST_F(SaveTest, EnterOnAFocusedButtonClicksIt) {
  SettingsWindow& w = Open();
  QApplication::setActiveWindow(&w);
  w.Command2->setFocus();
  QTest::keyClick(w.Command2, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(w.isVisible()) << "keypad Enter on Cancel closes";
  EXPECT_FALSE(std::filesystem::exists(DataIni()));

  SettingsWindow& again = Open();
  QApplication::setActiveWindow(&again);
  again.Command1->setFocus();
  QTest::keyClick(again.Command1, Qt::Key_Return);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes(kDefaultRecord)) << "Enter on OK saves";
  EXPECT_FALSE(again.isVisible());
}

}  // namespace
}  // namespace settings::testing
