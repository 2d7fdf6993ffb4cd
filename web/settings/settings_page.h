#pragma once
// 設定's window in the page: the page window with its bars, value boxes,
// frames, options, check boxes and buttons as page elements, made in the
// order the keyboard's Tab visits them.
#include "settings/settings_form.h"
#include "web/common/page_controls.h"
#include "web/common/page_window.h"

namespace settings {

class SettingsPage {
 public:
  // Makes the controls and loads the window; the focus is on the first bar.
  explicit SettingsPage(SettingsServices services);

  tobrek::web::PageWindow& Window() { return window_; }

 private:
  tobrek::web::PageWindow window_;
  tobrek::web::PageTextBox text1_;
  tobrek::web::PageTextBox text2_;
  tobrek::web::PageTextBox text3_;
  tobrek::web::PageTextBox text4_;
  tobrek::web::PageTextBox text5_;
  tobrek::web::PageScrollBar vscroll1_;
  tobrek::web::PageScrollBar vscroll2_;
  tobrek::web::PageScrollBar vscroll3_;
  tobrek::web::PageScrollBar vscroll4_;
  tobrek::web::PageScrollBar vscroll5_;
  tobrek::web::PageFrame frame1_;
  tobrek::web::PageOptionGroup mineGroup_;
  tobrek::web::PageOptionButton option1_;
  tobrek::web::PageOptionButton option2_;
  tobrek::web::PageFrame frame2_;
  tobrek::web::PageOptionGroup styleGroup_;
  tobrek::web::PageOptionButton option3_;
  tobrek::web::PageOptionButton option4_;
  tobrek::web::PageOptionButton option5_;
  tobrek::web::PageCheckBox check1_;
  tobrek::web::PageCheckBox check2_;
  tobrek::web::PagePushButton command1_;
  tobrek::web::PagePushButton command2_;
  Form1 form_;
};

}  // namespace settings
