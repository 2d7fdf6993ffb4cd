// OK stores what the window shows and may start the game; Cancel and the
// close box end the program without touching anything.
#include <charconv>

#include "common/settings_location.h"
#include "settings/settings_form.h"

namespace settings {

namespace {

std::string SaveFailureText(tobrek::SaveError error) {
  switch (error) {
    case tobrek::SaveError::FolderNotWritable:
      return "設定を保存できませんでした（フォルダーに書き込めません）";
    case tobrek::SaveError::FolderNotPrivate:
      return "設定を保存できませんでした（設定フォルダーが自分専用ではありません）";
    case tobrek::SaveError::FileReadOnly:
      return "設定を保存できませんでした（ファイルが読み取り専用です）";
    case tobrek::SaveError::DiskFull:
      return "設定を保存できませんでした（ディスクがいっぱいです）";
    case tobrek::SaveError::None:
    case tobrek::SaveError::Other:
      break;
  }
  return "設定を保存できませんでした（書き込みに失敗しました）";
}

// The boxes only ever show a bar's value; anything else reads as 0.
int BoxValue(const tobrek::TextBox& box) {
  const std::string text = box.Text();
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void Form1::Command1Click() {
  // The record is what the window shows, not what was loaded; only the
  // style is a member, which the style options keep current.
  tobrek::SettingsRecord record;
  record.width = BoxValue(Text1);
  record.height = BoxValue(Text2);
  record.hints = BoxValue(Text3);
  record.timeLimit = BoxValue(Text4);
  record.mineIsRate = Option1.IsOn();
  record.mineValue = BoxValue(Text5);
  record.boardStyle = BoardStyle;
  record.launch = Check1.IsChecked() ? 1 : 0;
  record.mute = Check2.IsChecked() ? 1 : 0;

  const tobrek::SaveError error = tobrek::SaveSettings(services_.settings, record);
  if (error != tobrek::SaveError::None) {
    // Nothing was changed on disk; the user may try again or cancel.
    window_.ShowMessage(SaveFailureText(error));
    return;
  }
  // The file is complete and closed before the game can read it.
  if (record.launch == 1 && !services_.launcher.Start(services_.gameProgram)) {
    window_.ShowMessage("設定は保存しましたが、ゲームを起動できませんでした。");
  }
  window_.Close();
}

void Form1::Command2Click() { window_.Close(); }

}  // namespace settings
