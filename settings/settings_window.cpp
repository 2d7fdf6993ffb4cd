#include "settings/settings_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

namespace settings {

namespace {

// A bar as a new one is on the window: vertical, growing downward, one
// step for an arrow and for the trough, its value changing only when a
// dragged thumb is let go.
QScrollBar* NewBar(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  bar->setRange(0, 32767);
  bar->setValue(0);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setTracking(false);
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

QPushButton* NewButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  // Enter and Esc mean nothing here.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

Form1::Form1(Form1Services services, QWidget* parent)
    : tobrek::ui::SurfaceWindow(kClientWidth, kClientHeight, QApplication::palette().color(QPalette::Window), parent),
      Text1(new QLineEdit(this)),
      VScroll1(NewBar(this)),
      Text2(new QLineEdit(this)),
      VScroll2(NewBar(this)),
      Text3(new QLineEdit(this)),
      VScroll3(NewBar(this)),
      Text4(new QLineEdit(this)),
      VScroll4(NewBar(this)),
      Text5(new QLineEdit(this)),
      VScroll5(NewBar(this)),
      Frame1(new QGroupBox(this)),
      Option1(new QRadioButton(QStringLiteral("爆弾の出現率"), Frame1)),
      Option2(new QRadioButton(QStringLiteral("爆弾の数"), Frame1)),
      Frame2(new QGroupBox(QStringLiteral("ボードの選択"), this)),
      Option3(new QRadioButton(QStringLiteral("銀"), Frame2)),
      Option4(new QRadioButton(QStringLiteral("銀と青"), Frame2)),
      Option5(new QRadioButton(QStringLiteral("緑"), Frame2)),
      Check1(new QCheckBox(QStringLiteral("プログラムを起動"), this)),
      Check2(new QCheckBox(QStringLiteral("音を消す"), this)),
      Command1(NewButton(this)),
      Command2(NewButton(this)),
      services_(std::move(services)),
      mineGroup_(new QButtonGroup(this)),
      styleGroup_(new QButtonGroup(this)) {
  PlaceControls();
  ConnectHandlers();
  Load();
}

void Form1::PlaceControls() {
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

  // The boxes are disabled so nobody types into them, yet the values are
  // what the window is about: keep them in the normal text colour.
  for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5}) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
  }

  mineGroup_->addButton(Option1);
  mineGroup_->addButton(Option2);
  styleGroup_->addButton(Option3);
  styleGroup_->addButton(Option4);
  styleGroup_->addButton(Option5);
}

void Form1::ConnectHandlers() {
  const std::pair<QScrollBar*, QLineEdit*> bars[] = {
      {VScroll1, Text1}, {VScroll2, Text2}, {VScroll3, Text3}, {VScroll4, Text4}, {VScroll5, Text5}};
  for (auto [bar, box] : bars) {
    connect(bar, &QScrollBar::valueChanged, this, [this, box](int value) { VScrollChange(box, value); });
  }
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RateLayout();
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) CountLayout();
  });
  const std::pair<QRadioButton*, int> styles[] = {{Option3, 1}, {Option4, 2}, {Option5, 3}};
  for (auto [option, style] : styles) {
    connect(option, &QRadioButton::toggled, this, [this, style](bool on) {
      if (on) BoardStyle = style;
    });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
}

void Form1::VScrollChange(QLineEdit* box, int value) { box->setText(QString::number(value)); }

}  // namespace settings
