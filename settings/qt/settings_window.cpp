#include "settings/qt/settings_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>

namespace settings {

namespace {

using tobrek::qt::QtCheckBox;
using tobrek::qt::QtOptionButton;
using tobrek::qt::QtPushButton;
using tobrek::qt::QtScrollBar;
using tobrek::qt::QtTextBox;

tobrek::Rgb WindowBackground() { return tobrek::qt::FromQRgb(QApplication::palette().color(QPalette::Window).rgb()); }

}  // namespace

SettingsWindow::SettingsWindow(SettingsServices services, MessageSink* messages, QWidget* parent)
    : SurfaceWindow(Form1::kClientWidth, Form1::kClientHeight, WindowBackground(), parent),
      Text1(new QtTextBox(this)),
      VScroll1(new QtScrollBar(this)),
      Text2(new QtTextBox(this)),
      VScroll2(new QtScrollBar(this)),
      Text3(new QtTextBox(this)),
      VScroll3(new QtScrollBar(this)),
      Text4(new QtTextBox(this)),
      VScroll4(new QtScrollBar(this)),
      Text5(new QtTextBox(this)),
      VScroll5(new QtScrollBar(this)),
      Frame1(new QGroupBox(this)),
      Option1(new QtOptionButton(QStringLiteral("爆弾の出現率"), Frame1)),
      Option2(new QtOptionButton(QStringLiteral("爆弾の数"), Frame1)),
      Frame2(new QGroupBox(QStringLiteral("ボードの選択"), this)),
      Option3(new QtOptionButton(QStringLiteral("銀"), Frame2)),
      Option4(new QtOptionButton(QStringLiteral("銀と青"), Frame2)),
      Option5(new QtOptionButton(QStringLiteral("緑"), Frame2)),
      Check1(new QtCheckBox(QStringLiteral("プログラムを起動"), this)),
      Check2(new QtCheckBox(QStringLiteral("音を消す"), this)),
      Command1(new QtPushButton(this)),
      Command2(new QtPushButton(this)),
      mineGroup_(new QButtonGroup(this)),
      styleGroup_(new QButtonGroup(this)),
      messages_(messages),
      form_({.window = *this,
             .text1 = *Text1,
             .vscroll1 = *VScroll1,
             .text2 = *Text2,
             .vscroll2 = *VScroll2,
             .text3 = *Text3,
             .vscroll3 = *VScroll3,
             .text4 = *Text4,
             .vscroll4 = *VScroll4,
             .text5 = *Text5,
             .vscroll5 = *VScroll5,
             .option1 = *Option1,
             .option2 = *Option2,
             .option3 = *Option3,
             .option4 = *Option4,
             .option5 = *Option5,
             .check1 = *Check1,
             .check2 = *Check2,
             .command1 = *Command1,
             .command2 = *Command2},
            std::move(services)) {
  PlaceControls();
  SetTabOrder();
  // The largest board that fits allows for the frame from the start.
  LearnFrame();
  form_.Load();
  VScroll1->setFocus();
  CenterOnPrimaryScreen();
}

void SettingsWindow::PlaceControls() {
  Text1->setGeometry(40, 32, 33, 33);
  VScroll1->setGeometry(72, 32, 17, 33);
  Text2->setGeometry(40, 96, 33, 33);
  VScroll2->setGeometry(72, 96, 17, 33);
  Text3->setGeometry(40, 160, 33, 33);
  VScroll3->setGeometry(72, 160, 17, 33);
  Text4->setGeometry(152, 32, 49, 33);
  VScroll4->setGeometry(200, 32, 17, 33);
  // The count position; the layouts move it.
  Text5->setGeometry(152, 96, 49, 33);
  VScroll5->setGeometry(200, 96, 17, 33);

  Frame1->setGeometry(128, 129, 113, 73);
  Option1->setGeometry(8, 8, 97, 36);
  Option2->setGeometry(8, 40, 81, 28);

  // The frame's caption keeps the program's default font.
  Frame2->setGeometry(16, 208, 225, 57);
  Option3->setGeometry(16, 24, 57, 20);
  Option4->setGeometry(96, 24, 57, 17);
  Option5->setGeometry(176, 24, 41, 15);

  Check1->setGeometry(16, 272, 121, 25);
  Check1->setChecked(true);
  Check2->setGeometry(144, 272, 81, 25);
  Check2->setChecked(false);

  Command1->setGeometry(32, 304, 81, 33);
  Command2->setGeometry(144, 304, 81, 33);

  mineGroup_->addButton(Option1);
  mineGroup_->addButton(Option2);
  styleGroup_->addButton(Option3);
  styleGroup_->addButton(Option4);
  styleGroup_->addButton(Option5);
}

void SettingsWindow::SetTabOrder() {
  QWidget* const order[] = {VScroll1, VScroll2, VScroll3, VScroll4, VScroll5, Option1,  Option2,
                            Option3,  Option4,  Option5,  Check1,   Check2,   Command1, Command2};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void SettingsWindow::ShowMessage(const std::string& text) {
  if (messages_ != nullptr) {
    messages_->Show(this, QString::fromStdString(text));
  } else {
    SurfaceWindow::ShowMessage(text);
  }
}

}  // namespace settings
