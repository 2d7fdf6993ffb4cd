#pragma once
// The settings program's window on Qt: the picture window with its bars,
// value boxes, frames, options, check boxes and buttons in their places
// and tab order, loaded by the settings program's Form1.
#include "common/qt/picture_window.h"
#include "common/qt/qt_controls.h"
#include "common/qt/tab_stops.h"
#include "settings/qt/message_sink.h"
#include "settings/settings_form.h"

class QButtonGroup;
class QGroupBox;

namespace settings {

class SettingsWindow : public tobrek::qt::PictureWindow {
  Q_OBJECT

 public:
  // Builds the controls and loads the window (stored settings or defaults).
  // `messages` shows what the user must be told; none: a message box.
  explicit SettingsWindow(SettingsServices services, MessageSink* messages = nullptr, QWidget* parent = nullptr);

  Form1& Form() { return form_; }
  const Form1& Form() const { return form_; }

  void ShowMessage(const std::string& text) override;

  // The controls, in the order they are made (frames before their children).
  tobrek::qt::QtTextBox* const Text1;
  tobrek::qt::QtScrollBar* const VScroll1;
  tobrek::qt::QtTextBox* const Text2;
  tobrek::qt::QtScrollBar* const VScroll2;
  tobrek::qt::QtTextBox* const Text3;
  tobrek::qt::QtScrollBar* const VScroll3;
  tobrek::qt::QtTextBox* const Text4;
  tobrek::qt::QtScrollBar* const VScroll4;
  tobrek::qt::QtTextBox* const Text5;
  tobrek::qt::QtScrollBar* const VScroll5;
  QGroupBox* const Frame1;
  tobrek::qt::QtOptionButton* const Option1;
  tobrek::qt::QtOptionButton* const Option2;
  QGroupBox* const Frame2;
  tobrek::qt::QtOptionButton* const Option3;
  tobrek::qt::QtOptionButton* const Option4;
  tobrek::qt::QtOptionButton* const Option5;
  tobrek::qt::QtCheckBox* const Check1;
  tobrek::qt::QtCheckBox* const Check2;
  tobrek::qt::QtPushButton* const Command1;
  tobrek::qt::QtPushButton* const Command2;

 protected:
  void FrameChanged() override { form_.FrameMeasured(); }
  // Tab and Shift+Tab stop once at each group of options.
  bool focusNextPrevChild(bool next) override;

 private:
  void PlaceControls();
  void SetTabOrder();

  QButtonGroup* const mineGroup_;
  QButtonGroup* const styleGroup_;
  tobrek::qt::TabStops tabStops_;
  MessageSink* messages_;
  Form1 form_;
};

}  // namespace settings
