#include "settings/qt/settings_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <utility>

#include "common/qt/classic_style.h"
#include "settings/settings_layout.h"

namespace settings {

namespace {

using tobrek::qt::QtCheckBox;
using tobrek::qt::QtOptionButton;
using tobrek::qt::QtPushButton;
using tobrek::qt::QtScrollBar;
using tobrek::qt::QtTextBox;

QString Caption(const char* text) { return QString::fromUtf8(text); }

tobrek::Rgb WindowBackground() { return tobrek::qt::FromQRgb(QApplication::palette().color(QPalette::Window).rgb()); }

}  // namespace

SettingsWindow::SettingsWindow(SettingsServices services, MessageSink* messages, QWidget* parent)
    : PictureWindow(Form1::kClientWidth, Form1::kClientHeight, WindowBackground(), parent),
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
      Option1(new QtOptionButton(Caption(layout::kOption1Caption), Frame1)),
      Option2(new QtOptionButton(Caption(layout::kOption2Caption), Frame1)),
      Frame2(new QGroupBox(Caption(layout::kFrame2Caption), this)),
      Option3(new QtOptionButton(Caption(layout::kOption3Caption), Frame2)),
      Option4(new QtOptionButton(Caption(layout::kOption4Caption), Frame2)),
      Option5(new QtOptionButton(Caption(layout::kOption5Caption), Frame2)),
      Check1(new QtCheckBox(Caption(layout::kCheck1Caption), this)),
      Check2(new QtCheckBox(Caption(layout::kCheck2Caption), this)),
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
  tobrek::qt::UseClassicStyle(*this);
  // The largest board that fits allows for the frame from the start.
  LearnFrame();
  form_.Load();
  VScroll1->setFocus();
  CenterOnPrimaryScreen();
}

void SettingsWindow::PlaceControls() {
  const std::pair<QWidget*, tobrek::Box> places[] = {
      {Text1, layout::kText1},       {VScroll1, layout::kVScroll1}, {Text2, layout::kText2},
      {VScroll2, layout::kVScroll2}, {Text3, layout::kText3},       {VScroll3, layout::kVScroll3},
      {Text4, layout::kText4},       {VScroll4, layout::kVScroll4}, {Text5, layout::kText5Count},
      {VScroll5, layout::kVScroll5}, {Frame1, layout::kFrame1},     {Option1, layout::kOption1},
      {Option2, layout::kOption2},   {Frame2, layout::kFrame2},     {Option3, layout::kOption3},
      {Option4, layout::kOption4},   {Option5, layout::kOption5},   {Check1, layout::kCheck1},
      {Check2, layout::kCheck2},     {Command1, layout::kCommand1}, {Command2, layout::kCommand2}};
  // The count position of Text5; the layouts move it. A frame's children
  // stand relative to their frame, and Frame2's caption keeps the
  // program's default font.
  for (const auto& [widget, box] : places) widget->setGeometry(box.left, box.top, box.Width(), box.Height());

  Frame1->setAccessibleName(Caption(layout::kFrame1Name));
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
  for (QWidget* bar : {VScroll1, VScroll2, VScroll3, VScroll4, VScroll5}) tabStops_.Add(bar);
  tabStops_.Add(mineGroup_);
  tabStops_.Add(styleGroup_);
  for (QWidget* control : std::initializer_list<QWidget*>{Check1, Check2, Command1, Command2}) tabStops_.Add(control);
}

bool SettingsWindow::focusNextPrevChild(bool next) {
  return tabStops_.Move(focusWidget(), next) || SurfaceWindow::focusNextPrevChild(next);
}

void SettingsWindow::ShowMessage(const std::string& text) {
  if (messages_ != nullptr) {
    messages_->Show(this, QString::fromStdString(text));
  } else {
    SurfaceWindow::ShowMessage(text);
  }
}

}  // namespace settings
