// The standard controls behind the core's controls, driven through the
// messages a user's clicks and keys send them.
#include "common/win32/win32_controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/win32/wide_text.h"
#include "common/win32/win32_option_button.h"
#include "common/win32/win32_scroll_bar.h"
#include "shown_window.h"

namespace tobrek::win32 {
namespace {

using testing::PlaceInParent;
using testing::ShownWindow;

constexpr Rgb kFace{212, 208, 200};

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() : window_(257, 348, kFace) { window_.Show(); }
  SurfaceWindow& Window() { return *window_; }

  // A key as the keyboard sends it to the focused control.
  static void Press(HWND control, WPARAM key) {
    SetFocus(control);
    SendMessageW(control, WM_KEYDOWN, key, 1);
    SendMessageW(control, WM_KEYUP, key, 0xC0000001);
  }

  // A left click in the middle of the control, as the mouse sends it.
  static void Click(HWND control) {
    RECT box{};
    GetClientRect(control, &box);
    const LPARAM middle = MAKELPARAM(box.right / 2, box.bottom / 2);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(control, WM_LBUTTONUP, 0, middle);
  }

 private:
  ShownWindow<> window_;
};

TEST_F(ControlsTest, ScrollBarStartsAtZeroOfZeroTo32767AndGrowsDownward) {
  Win32ScrollBar bar(Window(), {72, 32, 89, 65});
  EXPECT_EQ(bar.Minimum(), 0);
  EXPECT_EQ(bar.Maximum(), 32767);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_TRUE(GetWindowLongPtrW(bar.Handle(), GWL_STYLE) & SBS_VERT);

  std::vector<int> changes;
  bar.OnChange([&](int value) { changes.push_back(value); });
  bar.SetMaximum(10);
  bar.SetMinimum(-1);
  // The lower arrow and the trough below the thumb step down by one, the
  // upper arrow up by one.
  Press(bar.Handle(), VK_DOWN);
  Press(bar.Handle(), VK_NEXT);
  Press(bar.Handle(), VK_UP);
  Press(bar.Handle(), VK_UP);
  Press(bar.Handle(), VK_UP);
  Press(bar.Handle(), VK_UP);
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0, -1})) << "no change past the minimum";
  EXPECT_EQ(GetScrollPos(bar.Handle(), SB_CTL), -1) << "the thumb shows the value";
}

TEST_F(ControlsTest, ScrollBarRangeChangesMoveTheValueIntoRangeAsAChange) {
  Win32ScrollBar bar(Window(), {72, 32, 89, 65});
  std::vector<int> changes;
  bar.OnChange([&](int value) { changes.push_back(value); });
  const struct {
    void (Win32ScrollBar::*set)(int);
    int argument;
    int minimum, maximum, value;
  } steps[] = {
      {&Win32ScrollBar::SetMaximum, 58, 0, 58, 0},    // no change
      {&Win32ScrollBar::SetMinimum, 9, 9, 58, 9},     // lifted: a change
      {&Win32ScrollBar::SetValue, 9, 9, 58, 9},       // the value it has: none
      {&Win32ScrollBar::SetValue, 70, 9, 58, 58},     // held at the maximum
      {&Win32ScrollBar::SetMaximum, 8, 8, 8, 8},      // the minimum follows down
      {&Win32ScrollBar::SetMinimum, 10, 10, 10, 10},  // the maximum follows up
  };
  for (const auto& step : steps) {
    (bar.*step.set)(step.argument);
    EXPECT_EQ(bar.Minimum(), step.minimum);
    EXPECT_EQ(bar.Maximum(), step.maximum);
    EXPECT_EQ(bar.Value(), step.value);
  }
  EXPECT_EQ(changes, (std::vector<int>{9, 58, 8, 10}));
  int minimum = 0, maximum = 0;
  GetScrollRange(bar.Handle(), SB_CTL, &minimum, &maximum);
  EXPECT_EQ(minimum, 10);
  EXPECT_EQ(maximum, 10);
}

TEST_F(ControlsTest, ScrollBarIgnoresTheDraggedThumbUntilItIsLetGo) {
  Win32ScrollBar bar(Window(), {72, 32, 89, 65});
  bar.SetMaximum(999);
  std::vector<int> changes;
  bar.OnChange([&](int value) { changes.push_back(value); });
  SendMessageW(Window().Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 500), reinterpret_cast<LPARAM>(bar.Handle()));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(bar.Value(), 0);
}

TEST_F(ControlsTest, OptionButtonsOfAGroupAreExclusiveAndReportTurningOn) {
  OptionGroup mines, styles;
  Win32OptionButton option1(Window(), mines, "爆弾の出現率", {136, 137, 233, 173});
  Win32OptionButton option2(Window(), mines, "爆弾の数", {136, 169, 217, 197});
  Win32OptionButton option3(Window(), styles, "銀", {32, 232, 89, 252});
  Win32OptionButton option4(Window(), styles, "銀と青", {112, 232, 169, 249});
  std::vector<std::string> turnedOn;
  option1.OnTurnedOn([&] { turnedOn.push_back("1"); });
  option2.OnTurnedOn([&] { turnedOn.push_back("2"); });
  option3.OnTurnedOn([&] { turnedOn.push_back("3"); });
  option4.OnTurnedOn([&] { turnedOn.push_back("4"); });

  option1.TurnOn();
  option3.TurnOn();
  EXPECT_TRUE(option1.IsOn());
  EXPECT_TRUE(option3.IsOn());
  Click(option2.Handle());
  EXPECT_TRUE(option2.IsOn());
  EXPECT_FALSE(option1.IsOn());
  EXPECT_TRUE(option3.IsOn()) << "the other group stays as it is";
  Click(option2.Handle());  // already on: nothing new
  option1.TurnOn();
  EXPECT_FALSE(option2.IsOn());
  Click(option4.Handle());
  EXPECT_FALSE(option3.IsOn());
  EXPECT_EQ(turnedOn, (std::vector<std::string>{"1", "3", "2", "1", "4"}));
  EXPECT_EQ(Utf8FromWide(option1.WideText()), "爆弾の出現率");
}

TEST_F(ControlsTest, CheckBoxTurnsOverWhenClicked) {
  Win32CheckBox check(Window(), "プログラムを起動", {16, 272, 137, 297});
  EXPECT_FALSE(check.IsChecked());
  check.SetChecked(true);
  EXPECT_TRUE(check.IsChecked());
  Click(check.Handle());
  EXPECT_FALSE(check.IsChecked());
  Press(check.Handle(), VK_SPACE);
  EXPECT_TRUE(check.IsChecked());
}

TEST_F(ControlsTest, PushButtonRunsItsHandlerOnAClickOrBmClick) {
  Win32PushButton button(Window(), {32, 304, 113, 337});
  button.SetCaption("キャンセル");
  int clicks = 0;
  button.OnClick([&] { ++clicks; });
  Click(button.Handle());
  EXPECT_EQ(clicks, 1);
  SendMessageW(button.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(GetWindowLongPtrW(button.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << "no default button";
  EXPECT_EQ(Utf8FromWide(button.WideText()), "キャンセル");
  button.SetGeometry({144, 304, 225, 337});
  const RECT place = PlaceInParent(button.Handle());
  EXPECT_EQ(place.left, 144);
  EXPECT_EQ(place.right, 225);
}

TEST_F(ControlsTest, LabelShowsItsJapaneseCaptionAndSizesItselfToIt) {
  Win32Label label(Window(), {10, 20});
  label.SetFont(GothicFont(12, true));
  label.SetCaption("残り時間");
  EXPECT_EQ(Utf8FromWide(label.WideText()), "残り時間");
  RECT place = PlaceInParent(label.Handle());
  EXPECT_EQ(place.left, 10);
  EXPECT_EQ(place.top, 20);
  // Four full-width characters of a 16-pixel font, a bold one's overhang
  // included.
  EXPECT_GE(place.right - place.left, 64);
  EXPECT_LE(place.right - place.left, 72);
  EXPECT_GE(place.bottom - place.top, 16);

  label.SetCaption("残り");
  label.Move(40, 50);
  place = PlaceInParent(label.Handle());
  EXPECT_EQ(place.left, 40);
  EXPECT_GE(place.right - place.left, 32);
  EXPECT_LE(place.right - place.left, 36);
  label.SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(label.Handle()));
}

TEST_F(ControlsTest, ValueBoxShowsItsTextRightAlignedAndTakesNoInput) {
  Win32TextBox box(Window(), {40, 32, 73, 65});
  box.SetUpAsValueBox(GothicFont(18, true));
  box.SetText("-1");
  EXPECT_EQ(box.Text(), "-1");
  EXPECT_FALSE(IsWindowEnabled(box.Handle()));
  EXPECT_TRUE(GetWindowLongPtrW(box.Handle(), GWL_STYLE) & ES_RIGHT);
  EXPECT_EQ(box.Font(), GothicFont(18, true));
  box.SetGeometry({176, 96, 201, 129});
  const RECT place = PlaceInParent(box.Handle());
  EXPECT_EQ(place.left, 176);
  EXPECT_EQ(place.right - place.left, 25);
}

TEST_F(ControlsTest, FramePlacesItsControlsRelativeToItselfAndLiesBeneathThem) {
  Win32Frame frame(Window(), "ボードの選択", {16, 208, 241, 265});
  OptionGroup group;
  Win32OptionButton option(Window(), group, "緑", frame.Inside({176, 24, 217, 39}));
  const RECT place = PlaceInParent(option.Handle());
  EXPECT_EQ(place.left, 16 + 176);
  EXPECT_EQ(place.top, 208 + 24);
  EXPECT_EQ(GetWindow(Window().Handle(), GW_CHILD), option.Handle()) << "the option is above the frame";
  EXPECT_EQ(GetWindow(option.Handle(), GW_HWNDLAST), frame.Handle());
}

TEST_F(ControlsTest, ControlsComeWithTheGothicFont) {
  Win32CheckBox check(Window(), "音を消す", {144, 272, 225, 297});
  const auto font = reinterpret_cast<HFONT>(SendMessageW(check.Handle(), WM_GETFONT, 0, 0));
  LOGFONTW description{};
  ASSERT_TRUE(GetObjectW(font, sizeof(description), &description));
  EXPECT_EQ(Utf8FromWide(description.lfFaceName), "ＭＳ ゴシック");
  EXPECT_EQ(description.lfCharSet, SHIFTJIS_CHARSET);
  EXPECT_EQ(description.lfHeight, -12) << "9 points";
  check.SetFont(GothicFont(10));
  EXPECT_EQ(check.Font(), GothicFont(10));
}

}  // namespace
}  // namespace tobrek::win32
