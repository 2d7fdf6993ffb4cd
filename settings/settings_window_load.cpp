// Loading the window, and the two layouts of the mine value.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>

#include "common/desktop_shortcut.h"
#include "common/settings_file.h"
#include "common/ui/fonts.h"
#include "settings/settings_window.h"

namespace settings {

namespace {

// Font of the value boxes: large, bold, right-aligned; the boxes only show
// their bar's value and never take the focus.
void SetUpValueBox(QLineEdit* box) {
  box->setFont(tobrek::ui::GothicFont(18, true));
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setEnabled(false);
}

// A board this many cells across or down always fits a screen.
constexpr int kMinimumCells = 9;

}  // namespace

void Form1::Load() {
  SetTabOrder();
  setWindowTitle(QStringLiteral("設定"));
  windowFont_ = tobrek::ui::GothicFont(12, true);
  tobrek::EnsureDesktopShortcut(services_.desktopFolder, services_.executable, services_.launcherIcon);
  SetUpValueBox(Text5);

  LoadSettings();

  DrawCaption(16, 16, QStringLiteral("横のマスの数"));
  SetUpValueBox(Text1);
  ShowLoadedValue(VScroll1, Text1, ScreenMaximum(true), kMinimumCells, LoadedWidth);

  DrawCaption(16, 80, QStringLiteral("縦のマスの数"));
  SetUpValueBox(Text2);
  ShowLoadedValue(VScroll2, Text2, ScreenMaximum(false), kMinimumCells, LoadedHeight);

  // A new bar already holds 0, so a loaded 0 would never reach the box
  // through the bar: these two boxes are filled directly.
  DrawCaption(40, 144, QStringLiteral("ヒント"));
  SetUpValueBox(Text3);
  Text3->setText(QString::number(LoadedHints));
  ShowLoadedValue(VScroll3, Text3, 10, -1, LoadedHints);

  DrawCaption(138, 16, QStringLiteral("制限時間(秒)"));
  SetUpValueBox(Text4);
  Text4->setText(QString::number(LoadedTimeLimit));
  ShowLoadedValue(VScroll4, Text4, 999, 0, LoadedTimeLimit);

  for (QWidget* control :
       std::initializer_list<QWidget*>{Option1, Option2, Option3, Option4, Option5, Check1, Check2}) {
    control->setFont(tobrek::ui::GothicFont(9));
  }
  Command1->setFont(tobrek::ui::GothicFont(10));
  Command1->setText(QStringLiteral("OK"));
  Command2->setFont(tobrek::ui::GothicFont(10));
  Command2->setText(QStringLiteral("キャンセル"));

  VScroll1->setFocus();
  CenterOnPrimaryScreen();
  update();
}

void Form1::SetTabOrder() {
  QWidget* const order[] = {VScroll1, VScroll2, VScroll3, VScroll4, VScroll5, Option1,  Option2,
                            Option3,  Option4,  Option5,  Check1,   Check2,   Command1, Command2};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void Form1::LoadSettings() {
  // A damaged file counts as a missing one.
  const std::optional<tobrek::SettingsRecord> record = tobrek::ReadSettingsFile(services_.settingsFolder);
  if (!record) {
    LoadedWidth = 16;
    LoadedHeight = 16;
    LoadedHints = 0;
    LoadedTimeLimit = 0;
    BoardStyle = 1;
    MineValue = 5;
    Option1->setChecked(true);
    Option3->setChecked(true);
    // The check boxes keep the states they were made with.
    return;
  }
  LoadedWidth = record->width;
  LoadedHeight = record->height;
  LoadedHints = record->hints;
  LoadedTimeLimit = record->timeLimit;
  BoardStyle = record->boardStyle;
  MineValue = record->mineValue;
  (record->mineIsRate ? Option1 : Option2)->setChecked(true);
  // Any other style turns no option on and is kept as it is.
  switch (BoardStyle) {
    case 1:
      Option3->setChecked(true);
      break;
    case 2:
      Option4->setChecked(true);
      break;
    case 3:
      Option5->setChecked(true);
      break;
    default:
      break;
  }
  // A box whose line holds neither 0 nor 1 keeps the state it was made with.
  if (record->launch == 0 || record->launch == 1) Check1->setChecked(record->launch == 1);
  if (record->mute == 0 || record->mute == 1) Check2->setChecked(record->mute == 1);
}

void Form1::ShowLoadedValue(QScrollBar* bar, QLineEdit* box, int maximum, int minimum, int value) {
  bar->setMaximum(maximum);
  bar->setMinimum(minimum);
  bar->setValue(value);
  // A loaded value outside the range is shown as the bar holds it, also
  // when the bar, already at that end, did not move.
  const QString shown = QString::number(bar->value());
  if (box->text() != shown) box->setText(shown);
}

int Form1::ScreenMaximum(bool across) const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return kMinimumCells;
  const QRect area = screen->geometry();
  // The frame is the outer size less the client size. Until the window has
  // been shown Qt may not know its frame: then the margins the platform
  // reports stand in, and without those the frame counts as nothing, which
  // can allow a board a cell larger than fits.
  int frame = 0;
  const QRect outer = frameGeometry();
  if (outer.size() != size()) {
    frame = across ? outer.width() - width() : outer.height() - height();
  } else if (const QWindow* handle = windowHandle()) {
    const QMargins margins = handle->frameMargins();
    frame = across ? margins.left() + margins.right() : margins.top() + margins.bottom();
  }
  const int screenSize = across ? area.width() : area.height();
  return std::max((screenSize - frame - 64) / 32, kMinimumCells);
}

void Form1::RateLayout() {
  Text5->setGeometry(176, 96, 25, 33);
  EraseRect(134, 78, 244, 100);
  DrawCaption(138, 80, QStringLiteral("爆弾の出現率"));
  EraseRect(134, 98, 160, 122);
  // Plain sizes, not scaled: from here on the captions use the plain 12.
  windowFont_ = tobrek::ui::PlainGothicFont(18, true);
  DrawCaption(132, 99, QStringLiteral("１/"));
  windowFont_ = tobrek::ui::PlainGothicFont(12, true);
  VScroll5->setMaximum(8);
  VScroll5->setMinimum(2);
  MineValue = std::clamp(MineValue, 2, 8);
  VScroll5->setValue(MineValue);
}

void Form1::CountLayout() {
  Text5->setGeometry(152, 96, 49, 33);
  EraseRect(134, 78, 244, 100);
  EraseRect(134, 98, 160, 122);
  DrawCaption(138, 80, QStringLiteral("爆弾の数"));
  // Always from the loaded size, wherever the width and height bars stand.
  VScroll5->setMaximum((LoadedWidth - 1) * (LoadedHeight - 1));
  VScroll5->setMinimum(10);
  if (MineValue > VScroll5->maximum()) MineValue = VScroll5->maximum();
  if (MineValue < VScroll5->minimum()) MineValue = 10;
  VScroll5->setValue(MineValue);
}

void Form1::DrawCaption(int x, int y, const QString& text) {
  Surface().DrawText(x, y, text, windowFont_, palette().color(QPalette::WindowText));
  update();
}

void Form1::EraseRect(int left, int top, int right, int bottom) {
  Surface().FillRect(left, top, right, bottom, QColor::fromRgb(Surface().Pixel(0, 0)));
  update();
}

}  // namespace settings
