#pragma once
// The settings window: every option on a scroll bar with its value box,
// option buttons for the mine form and the board style, the launch and
// mute boxes, OK and Cancel. Static captions are drawn on the window's
// persistent surface, not made of labels.
#include <QFont>
#include <filesystem>

#include "common/ui/surface_window.h"
#include "settings/game_launcher.h"
#include "settings/message_sink.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace settings {

// What the window talks to outside itself.
struct Form1Services {
  std::filesystem::path settingsFolder;  // holds Data.ini and the game
  std::filesystem::path desktopFolder;   // where the launcher of this program is kept
  std::filesystem::path executable;      // this program
  GameLauncher* launcher = nullptr;
  MessageSink* messages = nullptr;
  std::filesystem::path launcherIcon;  // shown by a launcher made anew; may be empty
};

class Form1 : public tobrek::ui::SurfaceWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 257;
  static constexpr int kClientHeight = 348;

  // Builds the controls and loads the window (stored settings or defaults).
  explicit Form1(Form1Services services, QWidget* parent = nullptr);

  // The settings as loaded; the bars never write back into them.
  int LoadedWidth = 16;
  int LoadedHeight = 16;
  int LoadedHints = 0;
  int LoadedTimeLimit = 0;
  // N of the mine line; clamped by the rate and count layouts.
  int MineValue = 5;
  // 1 silver, 2 silver and blue, 3 green; kept up to date by the style options.
  int BoardStyle = 1;

  // The controls, in the order they are made (frames before their children).
  QLineEdit* const Text1;
  QScrollBar* const VScroll1;
  QLineEdit* const Text2;
  QScrollBar* const VScroll2;
  QLineEdit* const Text3;
  QScrollBar* const VScroll3;
  QLineEdit* const Text4;
  QScrollBar* const VScroll4;
  QLineEdit* const Text5;
  QScrollBar* const VScroll5;
  QGroupBox* const Frame1;
  QRadioButton* const Option1;
  QRadioButton* const Option2;
  QGroupBox* const Frame2;
  QRadioButton* const Option3;
  QRadioButton* const Option4;
  QRadioButton* const Option5;
  QCheckBox* const Check1;
  QCheckBox* const Check2;
  QPushButton* const Command1;
  QPushButton* const Command2;

  // The font the captions are drawn in at the moment.
  const QFont& WindowFont() const { return windowFont_; }

 private:
  // Construction: the controls at their places, the signal wiring.
  void PlaceControls();
  void ConnectHandlers();

  // Load and layouts.
  void Load();
  void SetTabOrder();
  void LoadSettings();
  void ShowLoadedValue(QScrollBar* bar, QLineEdit* box, int maximum, int minimum, int value);
  int ScreenMaximum(bool across) const;
  void RateLayout();
  void CountLayout();
  void DrawCaption(int x, int y, const QString& text);
  void EraseRect(int left, int top, int right, int bottom);
  void VScrollChange(QLineEdit* box, int value);

  // Save, cancel and launch. The close box needs no handler of its own:
  // like Cancel it only closes, and closing ends the program.
  void Command1Click();
  void Command2Click();

  Form1Services services_;
  QButtonGroup* const mineGroup_;
  QButtonGroup* const styleGroup_;
  QFont windowFont_;
};

}  // namespace settings
