// OK stores what the window shows and may start the game; Cancel and the
// close box end the program without touching anything.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/settings_file.h"
#include "settings/settings_window.h"

namespace settings {

namespace {

QString SaveFailureText(tobrek::SaveError error) {
  switch (error) {
    case tobrek::SaveError::FolderNotWritable:
      return QStringLiteral("設定を保存できませんでした（フォルダーに書き込めません）");
    case tobrek::SaveError::FileReadOnly:
      return QStringLiteral("設定を保存できませんでした（ファイルが読み取り専用です）");
    case tobrek::SaveError::DiskFull:
      return QStringLiteral("設定を保存できませんでした（ディスクがいっぱいです）");
    case tobrek::SaveError::None:
    case tobrek::SaveError::Other:
      break;
  }
  return QStringLiteral("設定を保存できませんでした（書き込みに失敗しました）");
}

int BoxValue(const QLineEdit* box) { return box->text().toInt(); }

}  // namespace

void Form1::Command1Click() {
  // The record is what the window shows, not what was loaded; only the
  // style is a member, which the style options keep current.
  tobrek::SettingsRecord record;
  record.width = BoxValue(Text1);
  record.height = BoxValue(Text2);
  record.hints = BoxValue(Text3);
  record.timeLimit = BoxValue(Text4);
  record.mineIsRate = Option1->isChecked();
  record.mineValue = BoxValue(Text5);
  record.boardStyle = BoardStyle;
  record.launch = Check1->isChecked() ? 1 : 0;
  record.mute = Check2->isChecked() ? 1 : 0;

  const tobrek::SaveError error = tobrek::WriteSettingsFile(services_.settingsFolder, record);
  if (error != tobrek::SaveError::None) {
    // Nothing was changed on disk; the user may try again or cancel.
    services_.messages->Show(this, SaveFailureText(error));
    return;
  }
  // The file is complete and closed before the game can read it.
  if (record.launch == 1 && !services_.launcher->Start(services_.settingsFolder / "Tobrek")) {
    services_.messages->Show(this, QStringLiteral("設定は保存しましたが、ゲームを起動できませんでした。"));
  }
  close();
}

void Form1::Command2Click() { close(); }

}  // namespace settings
