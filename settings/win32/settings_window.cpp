#include "settings/win32/settings_window.h"

#include "settings/settings_layout.h"

namespace settings {

namespace {

// The window's own background, which the controls are painted on too: the
// face of the legible palette, since captions are drawn in its text colour.
tobrek::Rgb WindowBackground() { return tobrek::win32::DesktopColours().face; }

}  // namespace

SettingsWindow::SettingsWindow(SettingsServices services, MessageSink* messages)
    : SurfaceWindow(Form1::kClientWidth, Form1::kClientHeight, WindowBackground()),
      Text1(*this, layout::kText1),
      VScroll1(*this, layout::kVScroll1),
      Text2(*this, layout::kText2),
      VScroll2(*this, layout::kVScroll2),
      Text3(*this, layout::kText3),
      VScroll3(*this, layout::kVScroll3),
      Text4(*this, layout::kText4),
      VScroll4(*this, layout::kVScroll4),
      // The count position; the layouts move it.
      Text5(*this, layout::kText5Count),
      VScroll5(*this, layout::kVScroll5),
      Frame1(*this, "", layout::kFrame1),
      Option1(*this, mineGroup_, layout::kOption1Caption, Frame1.Inside(layout::kOption1)),
      Option2(*this, mineGroup_, layout::kOption2Caption, Frame1.Inside(layout::kOption2)),
      Frame2(*this, layout::kFrame2Caption, layout::kFrame2),
      Option3(*this, styleGroup_, layout::kOption3Caption, Frame2.Inside(layout::kOption3)),
      Option4(*this, styleGroup_, layout::kOption4Caption, Frame2.Inside(layout::kOption4)),
      Option5(*this, styleGroup_, layout::kOption5Caption, Frame2.Inside(layout::kOption5)),
      Check1(*this, layout::kCheck1Caption, layout::kCheck1),
      Check2(*this, layout::kCheck2Caption, layout::kCheck2),
      Command1(*this, layout::kCommand1),
      Command2(*this, layout::kCommand2),
      messages_(messages),
      form_({.window = *this,
             .text1 = Text1,
             .vscroll1 = VScroll1,
             .text2 = Text2,
             .vscroll2 = VScroll2,
             .text3 = Text3,
             .vscroll3 = VScroll3,
             .text4 = Text4,
             .vscroll4 = VScroll4,
             .text5 = Text5,
             .vscroll5 = VScroll5,
             .option1 = Option1,
             .option2 = Option2,
             .option3 = Option3,
             .option4 = Option4,
             .option5 = Option5,
             .check1 = Check1,
             .check2 = Check2,
             .command1 = Command1,
             .command2 = Command2},
            std::move(services)) {
  Frame1.NameForReaders(layout::kFrame1Name);
  form_.Load();
  VScroll1.Focus();
  CenterOnPrimaryMonitor();
}

void SettingsWindow::ShowMessage(const std::string& text) {
  if (messages_ != nullptr) {
    messages_->Show(Handle(), text);
  } else {
    SurfaceWindow::ShowMessage(text);
  }
}

}  // namespace settings
