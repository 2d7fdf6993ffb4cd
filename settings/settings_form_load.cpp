// Loading the window, and the two layouts of the mine value.
#include <algorithm>

#include "common/board_geometry.h"
#include "common/desktop_shortcut.h"
#include "common/settings_file.h"
#include "settings/settings_form.h"
#include "settings/settings_layout.h"
#include "settings/settings_limits.h"

namespace settings {

namespace {

// The value boxes: large, bold, right-aligned; they only show their bar's
// value and never take the focus.
const tobrek::TextFont kValueFont = tobrek::GothicFont(18, true);

}  // namespace

void Form1::Load() {
  window_.SetTitle("設定");
  windowFont_ = tobrek::GothicFont(12, true);
  tobrek::EnsureDesktopShortcut(services_.identity);
  Text5.SetUpAsValueBox(kValueFont);

  LoadSettings();

  DrawCaptionOf(VScroll1, Text1, 16, 16, layout::kWidthCaption);
  Text1.SetUpAsValueBox(kValueFont);
  ShowLoadedValue(VScroll1, Text1, ScreenMaximum(true), tobrek::kMinimumBoardCells, LoadedWidth);

  DrawCaptionOf(VScroll2, Text2, 16, 80, layout::kHeightCaption);
  Text2.SetUpAsValueBox(kValueFont);
  ShowLoadedValue(VScroll2, Text2, ScreenMaximum(false), tobrek::kMinimumBoardCells, LoadedHeight);

  // A new bar already holds 0, so a loaded 0 would never reach the box
  // through the bar: these two boxes are filled directly.
  DrawCaptionOf(VScroll3, Text3, 40, 144, layout::kHintCaption);
  Text3.SetUpAsValueBox(kValueFont);
  Text3.SetText(std::to_string(LoadedHints));
  ShowLoadedValue(VScroll3, Text3, tobrek::kHintRange.maximum, tobrek::kHintRange.minimum, LoadedHints);

  DrawCaptionOf(VScroll4, Text4, 138, 16, layout::kTimeLimitCaption);
  Text4.SetUpAsValueBox(kValueFont);
  Text4.SetText(std::to_string(LoadedTimeLimit));
  ShowLoadedValue(VScroll4, Text4, tobrek::kTimeLimitRange.maximum, tobrek::kTimeLimitRange.minimum, LoadedTimeLimit);

  const tobrek::TextFont small = tobrek::GothicFont(9);
  for (tobrek::OptionButton* option : {&Option1, &Option2, &Option3, &Option4, &Option5}) option->SetFont(small);
  Check1.SetFont(small);
  Check2.SetFont(small);
  Command1.SetFont(tobrek::GothicFont(10));
  Command1.SetCaption("OK");
  Command2.SetFont(tobrek::GothicFont(10));
  Command2.SetCaption("キャンセル");
}

void Form1::LoadSettings() {
  // A damaged file counts as a missing one: the defaults, with the check
  // boxes as they were made.
  const std::optional<tobrek::SettingsRecord> stored = tobrek::ReadSettingsFile(services_.settings.readFolder);
  const tobrek::SettingsRecord record = stored.value_or(tobrek::SettingsRecord{});
  LoadedWidth = record.width;
  LoadedHeight = record.height;
  LoadedHints = record.hints;
  LoadedTimeLimit = record.timeLimit;
  BoardStyle = record.boardStyle;
  MineValue = record.mineValue;
  (record.mineIsRate ? Option1 : Option2).TurnOn();
  // Any other style turns no option on and is kept as it is.
  switch (BoardStyle) {
    case 1:
      Option3.TurnOn();
      break;
    case 2:
      Option4.TurnOn();
      break;
    case 3:
      Option5.TurnOn();
      break;
    default:
      break;
  }
  if (!stored) return;
  // A box whose line holds neither 0 nor 1 keeps the state it was made with.
  if (record.launch == 0 || record.launch == 1) Check1.SetChecked(record.launch == 1);
  if (record.mute == 0 || record.mute == 1) Check2.SetChecked(record.mute == 1);
}

void Form1::ShowLoadedValue(tobrek::ScrollBar& bar, tobrek::TextBox& box, int maximum, int minimum, int value) {
  bar.SetMaximum(maximum);
  bar.SetMinimum(minimum);
  bar.SetValue(value);
  // A loaded value outside the range is shown as the bar holds it, also
  // when the bar, already at that end, did not move.
  const std::string shown = std::to_string(bar.Value());
  if (box.Text() != shown) box.SetText(shown);
}

int Form1::ScreenMaximum(bool across) const {
  const tobrek::ScreenMetrics screen = window_.Screen();
  const int cells = across ? tobrek::CellsThatFit(screen.width, window_.FrameWidth())
                           : tobrek::CellsThatFit(screen.height, window_.FrameHeight());
  return std::max(cells, tobrek::kMinimumBoardCells);
}

void Form1::FrameMeasured() {
  // A value above a new maximum moves into range, which its box shows.
  VScroll1.SetMaximum(ScreenMaximum(true));
  VScroll2.SetMaximum(ScreenMaximum(false));
}

void Form1::RateLayout() {
  Text5.SetGeometry(layout::kText5Rate);
  EraseRect(134, 78, 244, 100);
  DrawCaptionOf(VScroll5, Text5, 138, 80, layout::kRateCaption);
  EraseRect(134, 98, 160, 122);
  // Plain sizes, not scaled: from here on the captions use the plain 12.
  const double dpi = window_.Screen().logicalDpi;
  windowFont_ = tobrek::PlainGothicFont(18, dpi, true);
  DrawCaption(132, 99, "１/");
  windowFont_ = tobrek::PlainGothicFont(12, dpi, true);
  VScroll5.SetMaximum(tobrek::kMineRateRange.maximum);
  VScroll5.SetMinimum(tobrek::kMineRateRange.minimum);
  MineValue = std::clamp(MineValue, tobrek::kMineRateRange.minimum, tobrek::kMineRateRange.maximum);
  VScroll5.SetValue(MineValue);
  window_.Refresh();
}

void Form1::CountLayout() {
  Text5.SetGeometry(layout::kText5Count);
  EraseRect(134, 78, 244, 100);
  EraseRect(134, 98, 160, 122);
  DrawCaptionOf(VScroll5, Text5, 138, 80, layout::kCountCaption);
  // Always from the loaded size, wherever the width and height bars stand.
  VScroll5.SetMaximum(tobrek::MaximumMineCount(LoadedWidth, LoadedHeight));
  VScroll5.SetMinimum(tobrek::kMinimumMineCount);
  if (MineValue > VScroll5.Maximum()) MineValue = VScroll5.Maximum();
  if (MineValue < VScroll5.Minimum()) MineValue = tobrek::kMinimumMineCount;
  VScroll5.SetValue(MineValue);
  window_.Refresh();
}

void Form1::DrawCaption(int x, int y, const std::string& text) {
  window_.Surface().DrawText({x, y}, text, windowFont_, window_.Colours().text);
}

void Form1::DrawCaptionOf(tobrek::ScrollBar& bar, tobrek::TextBox& box, int x, int y, const std::string& text) {
  DrawCaption(x, y, text);
  bar.SetAccessibleName(text);
  box.SetAccessibleName(text);
}

void Form1::EraseRect(int left, int top, int right, int bottom) {
  tobrek::DrawingSurface& surface = window_.Surface();
  surface.FillRect({left, top, right, bottom}, surface.Pixel(0, 0));
}

}  // namespace settings
