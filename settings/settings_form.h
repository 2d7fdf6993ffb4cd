#pragma once
// Form1 of the settings program: the window's logic, without its toolkit.
// It loads the stored settings (or the defaults) into the bars, boxes and
// options, runs their handlers, and stores what the window shows when OK
// is pressed; the platform's window makes the controls and routes to it.
#include <filesystem>
#include <string>

#include "common/controls.h"
#include "common/program_identity.h"
#include "common/settings_location.h"
#include "common/text_font.h"
#include "common/window.h"
#include "settings/game_launcher.h"

namespace settings {

// The window and its controls, as the platform made them (tab order and
// frames are the platform's).
struct SettingsWindowParts {
  tobrek::Window& window;
  tobrek::TextBox& text1;
  tobrek::ScrollBar& vscroll1;
  tobrek::TextBox& text2;
  tobrek::ScrollBar& vscroll2;
  tobrek::TextBox& text3;
  tobrek::ScrollBar& vscroll3;
  tobrek::TextBox& text4;
  tobrek::ScrollBar& vscroll4;
  tobrek::TextBox& text5;
  tobrek::ScrollBar& vscroll5;
  tobrek::OptionButton& option1;
  tobrek::OptionButton& option2;
  tobrek::OptionButton& option3;
  tobrek::OptionButton& option4;
  tobrek::OptionButton& option5;
  tobrek::CheckBox& check1;
  tobrek::CheckBox& check2;
  tobrek::PushButton& command1;
  tobrek::PushButton& command2;
};

// What the settings program talks to outside its window.
struct SettingsServices {
  tobrek::SettingsPlace settings;     // where Data.ini is read and written
  std::filesystem::path gameProgram;  // the game beside this program
  tobrek::ProgramIdentity identity;   // for the desktop shortcut
  GameLauncher& launcher;
};

class Form1 {
 public:
  static constexpr int kClientWidth = 257;
  static constexpr int kClientHeight = 348;

  Form1(const SettingsWindowParts& parts, SettingsServices services);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Loads the window: stored settings or defaults, ranges, captions, fonts.
  void Load();
  // The window's frame is known now (or changed): the largest board that
  // fits the screen is measured again.
  void FrameMeasured();

 private:
  // Tests look at the private state through this.
  friend class Form1Probe;

  void ConnectHandlers();
  void LoadSettings();
  void ShowLoadedValue(tobrek::ScrollBar& bar, tobrek::TextBox& box, int maximum, int minimum, int value);
  int ScreenMaximum(bool across) const;
  void RateLayout();
  void CountLayout();
  void DrawCaption(int x, int y, const std::string& text);
  // A caption beside a bar and its box, which it names for screen readers.
  void DrawCaptionOf(tobrek::ScrollBar& bar, tobrek::TextBox& box, int x, int y, const std::string& text);
  void EraseRect(int left, int top, int right, int bottom);
  void VScrollChange(tobrek::TextBox& box, int value);

  // Save, cancel and launch. The close box needs no handler of its own:
  // like Cancel it only closes, and closing ends the program.
  void Command1Click();
  void Command2Click();

  tobrek::Window& window_;
  SettingsServices services_;
  // The font the captions are drawn in at the moment.
  tobrek::TextFont windowFont_;

  // The settings as loaded; the bars never write back into them.
  int LoadedWidth = 16;
  int LoadedHeight = 16;
  int LoadedHints = 0;
  int LoadedTimeLimit = 0;
  // N of the mine line; clamped by the rate and count layouts.
  int MineValue = 5;
  // 1 silver, 2 silver and blue, 3 green; kept up to date by the style options.
  int BoardStyle = 1;

  // The controls, named as the window's designer named them.
  tobrek::TextBox& Text1;
  tobrek::ScrollBar& VScroll1;
  tobrek::TextBox& Text2;
  tobrek::ScrollBar& VScroll2;
  tobrek::TextBox& Text3;
  tobrek::ScrollBar& VScroll3;
  tobrek::TextBox& Text4;
  tobrek::ScrollBar& VScroll4;
  tobrek::TextBox& Text5;
  tobrek::ScrollBar& VScroll5;
  tobrek::OptionButton& Option1;
  tobrek::OptionButton& Option2;
  tobrek::OptionButton& Option3;
  tobrek::OptionButton& Option4;
  tobrek::OptionButton& Option5;
  tobrek::CheckBox& Check1;
  tobrek::CheckBox& Check2;
  tobrek::PushButton& Command1;
  tobrek::PushButton& Command2;
};

}  // namespace settings
