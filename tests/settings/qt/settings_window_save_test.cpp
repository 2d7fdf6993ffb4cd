// OK, Cancel and the close box: what reaches Data.ini, when the game is
// started, and what happens when the file cannot be written.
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

TEST_F(SaveTest, UncheckedLaunchWritesZeroAndStartsNothing) {
  SettingsWindow& w = Open();
  Click(w.Check1);
  ASSERT_FALSE(w.Check1->isChecked());
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n0\r\n0"));
  EXPECT_TRUE(launcher_->started.empty());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(SaveTest, MuteIsWritten) {
  SettingsWindow& w = Open();
  Click(w.Check2);
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n1"));
}

TEST_F(SaveTest, CountIsWrittenWithoutPrefix) {
  tobrek::SettingsRecord record;
  record.mineIsRate = false;
  record.mineValue = 40;
  record.launch = 0;
  Store(record);
  SettingsWindow& w = Open();
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n40\r\n1\r\n0\r\n0"));
}

TEST_F(SaveTest, RateMovedToThreeIsWritten) {
  SettingsWindow& w = Open();
  ClickUp(w.VScroll5, 2);
  ASSERT_EQ(w.Text5->text(), "3");
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n1/3\r\n1\r\n1\r\n0"));
}

TEST_F(SaveTest, SingleLookHintIsWrittenAsMinusOne) {
  SettingsWindow& w = Open();
  ClickUp(w.VScroll3);
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n-1\r\n0\r\n1/5\r\n1\r\n1\r\n0"));
  const auto bytes = ReadBytes(DataIni());
  EXPECT_EQ(tobrek::ReadSettingsFile(folder_)->hints, -1);
  EXPECT_EQ(bytes.size(), 8u * 27);
}

TEST_F(SaveTest, MovedBarsAreWrittenNotTheLoadedValues) {
  SettingsWindow& w = Open();
  ClickDown(w.VScroll1, 4);
  ClickUp(w.VScroll2, 3);
  w.VScroll4->triggerAction(QAbstractSlider::SliderPageStepAdd);
  PressOk(w);
  EXPECT_EQ(w.Form().LoadedWidth, 16);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("20\r\n13\r\n0\r\n1\r\n1/5\r\n1\r\n1\r\n0"));
}

TEST_F(SaveTest, SwitchedFormIsWritten) {
  SettingsWindow& w = Open();
  Click(w.Option2);
  ClickDown(w.VScroll5, 2);
  Click(w.Option5);
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n12\r\n3\r\n1\r\n0"));
}

TEST_F(SaveTest, UnknownStyleIsWrittenBackUnlessOneIsPicked) {
  tobrek::SettingsRecord record;
  record.boardStyle = 7;
  Store(record);
  {
    SettingsWindow& w = Open();
    PressOk(w);
    EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n1/5\r\n7\r\n1\r\n0"));
  }
  Store(record);
  SettingsWindow& w = Open();
  Click(w.Option4);
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("16\r\n16\r\n0\r\n0\r\n1/5\r\n2\r\n1\r\n0"));
}

TEST_F(SaveTest, ShorterRecordLeavesNoOldBytes) {
  tobrek::SettingsRecord record;
  record.width = 20;
  record.height = 15;
  record.hints = 10;
  record.timeLimit = 999;
  record.mineIsRate = false;
  record.mineValue = 200;
  Store(record);
  SettingsWindow& w = Open();
  Click(w.Option1);
  w.VScroll4->setValue(0);
  w.VScroll3->setValue(0);
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes("20\r\n15\r\n0\r\n0\r\n1/8\r\n1\r\n1\r\n0"));
}

TEST_F(SaveTest, CancelLeavesAMissingFileMissing) {
  SettingsWindow& w = Open();
  ClickDown(w.VScroll1, 2);
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(std::filesystem::exists(DataIni()));
  EXPECT_TRUE(launcher_->started.empty());
}

TEST_F(SaveTest, CancelLeavesAnExistingFileAsItWas) {
  tobrek::SettingsRecord record;
  record.width = 10;
  Store(record);
  const auto before = ReadBytes(DataIni());
  SettingsWindow& w = Open();
  ClickDown(w.VScroll1, 2);
  Click(w.Option2);
  QTest::mouseClick(w.Command2, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ReadBytes(DataIni()), before);
  EXPECT_TRUE(launcher_->started.empty());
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

TEST_F(SaveTest, FolderThatCannotHoldTheFileShowsTheReasonAndStaysOpen) {
  // A folder below a regular file cannot be written, not even by root.
  { std::ofstream(root_ / "plain-file") << "x"; }
  folder_ = root_ / "plain-file" / "program";
  launcher_ = std::make_unique<FakeLauncher>(folder_);
  SettingsWindow& w = Open();
  PressOk(w);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_TRUE(messages_.shown[0].startsWith(QStringLiteral("設定を保存できませんでした（")))
      << messages_.shown[0].toStdString();
  EXPECT_TRUE(messages_.shown[0].endsWith(QStringLiteral("）")));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(launcher_->started.empty());
  EXPECT_EQ(ReadBytes(root_ / "plain-file"), std::vector<std::uint8_t>{'x'});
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

TEST_F(SaveTest, GameThatWillNotStartIsReportedAfterSaving) {
  launcher_->succeeds = false;
  SettingsWindow& w = Open();
  PressOk(w);
  EXPECT_EQ(ReadBytes(DataIni()), StoredBytes(kDefaultRecord));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0], QStringLiteral("設定は保存しましたが、ゲームを起動できませんでした。"));
  EXPECT_FALSE(w.isVisible());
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
