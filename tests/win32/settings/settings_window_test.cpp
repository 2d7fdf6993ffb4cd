// The settings window on Windows: what it shows at its first start, the
// Tab key's order, the controls driven as a user drives them, and what OK,
// Cancel and the close box leave on disk.
#include "settings/win32/settings_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "../accessible_names.h"
#include "../shown_window.h"
#include "common/system_colours.h"
#include "common/win32/message_loop.h"
#include "support/keyboard_walks.h"
#include "support/recording_launcher.h"
#include "support/settings_form_probe.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"

namespace settings {
namespace {

using tobrek::win32::testing::PlaceInParent;

using tobrek::testing::ReadBytesFrom;
using tobrek::testing::StoredBytes;

constexpr char kDefaultRecord[] = "16\r\n16\r\n0\r\n0\r\n1/5\r\n1\r\n1\r\n0";

class RecordingMessages : public MessageSink {
 public:
  void Show(HWND, const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

class Win32SettingsWindowTest : public ::testing::Test {
 protected:
  ~Win32SettingsWindowTest() override {
    if (window_) window_->Close();
    tobrek::win32::DispatchPendingMessages();
    tobrek::win32::testing::ForgetQuitRequests();
  }

  SettingsWindow& Open() {
    window_ = std::make_unique<SettingsWindow>(
        SettingsServices{.settings = {.readFolder = folder_.Path(), .writeFolder = folder_.Path()},
                         .gameProgram = folder_ / L"Tobrek.exe",
                         .identity = {.executable = folder_ / L"設定.exe", .desktopFolder = {}},
                         .launcher = launcher_},
        &messages_);
    window_->Show();
    SetForegroundWindow(window_->Handle());
    tobrek::win32::DispatchPendingMessages();
    return *window_;
  }

  // A key as the user types it, through the program's own message handling.
  void Type(WPARAM key) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
      MSG typed{};
      typed.hwnd = GetFocus();
      typed.message = message;
      typed.wParam = key;
      typed.lParam = message == WM_KEYUP ? 0xC0000001 : 1;
      tobrek::win32::DispatchWithDialogKeys(typed);
    }
  }

  // Shift+Tab: the dialog keys read the shift key's state, not the message.
  void TypeWithShift(WPARAM key) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE shift = keys[VK_SHIFT];
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    Type(key);
    keys[VK_SHIFT] = shift;
    SetKeyboardState(keys);
  }

  std::filesystem::path DataIni() const { return folder_ / L"Data.ini"; }
  bool Closed() const { return window_->Handle() == nullptr; }

  tobrek::testing::TemporaryFolder folder_{L"遊び 場"};
  RecordingLauncher launcher_;
  RecordingMessages messages_;
  std::unique_ptr<SettingsWindow> window_;
};

TEST_F(Win32SettingsWindowTest, FirstStartShowsTheDefaults) {
  SettingsWindow& w = Open();
  wchar_t title[16] = {};
  GetWindowTextW(w.Handle(), title, 16);
  EXPECT_STREQ(title, L"設定");
  RECT client{};
  GetClientRect(w.Handle(), &client);
  EXPECT_EQ(client.right, 257);
  EXPECT_EQ(client.bottom, 348);
  EXPECT_EQ(w.Text1.Text(), "16");
  EXPECT_EQ(w.Text2.Text(), "16");
  EXPECT_EQ(w.Text3.Text(), "0");
  EXPECT_EQ(w.Text4.Text(), "0");
  EXPECT_EQ(w.Text5.Text(), "5");
  EXPECT_TRUE(w.Option1.IsOn());
  EXPECT_FALSE(w.Option2.IsOn());
  EXPECT_TRUE(w.Option3.IsOn());
  EXPECT_TRUE(w.Check1.IsChecked());
  EXPECT_FALSE(w.Check2.IsChecked());
  EXPECT_EQ(w.Command2.Text(), "キャンセル");
  // The rate layout's caption "１/" is drawn left of the narrow box.
  int ink = 0;
  for (int y = 99; y < 122; ++y)
    for (int x = 132; x < 160; ++x) ink += w.Surface().Pixel(x, y) != w.Surface().Pixel(0, 0);
  EXPECT_GT(ink, 20);
  EXPECT_TRUE(std::filesystem::exists(DataIni()) == false) << "nothing written before OK";
}

// At 144 DPI everything stands at one and a half times its place, captions
// and fonts as large, so that nothing overlaps; the loaded values stay.
TEST_F(Win32SettingsWindowTest, ANewDpiPlacesEverythingAtItsScale) {
  SettingsWindow& w = Open();
  SendMessageW(w.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
  RECT client{};
  GetClientRect(w.Handle(), &client);
  EXPECT_EQ(client.right, 386);
  EXPECT_EQ(client.bottom, 522);
  const RECT text1 = PlaceInParent(w.Text1.Handle());
  EXPECT_EQ(text1.left, 60);
  EXPECT_EQ(text1.top, 48);
  EXPECT_EQ(text1.right, 110);
  const RECT option2 = PlaceInParent(w.Option2.Handle());
  EXPECT_EQ(option2.left, 204) << "8 right of its frame's left edge at 128";
  EXPECT_EQ(option2.top, 254);
  EXPECT_EQ(PlaceInParent(w.Command2.Handle()).right, 338);

  // "横のマスの数" at (16, 16): 24 device pixels high, ending above Text1
  // and before "制限時間(秒)" at 138.
  const tobrek::win32::GdiSurface& picture = w.Picture();
  const tobrek::Rgb background = picture.Pixel(0, 0);
  tobrek::Box ink;
  for (int y = 20; y < 60; ++y)
    for (int x = 20; x < 206; ++x)
      if (picture.Pixel(x, y) != background) ink = ink.United({x, y, x + 1, y + 1});
  EXPECT_GE(ink.top, 24);
  EXPECT_LE(ink.bottom, 48);
  EXPECT_GE(ink.Height(), 18);
  EXPECT_GE(ink.Width(), 130);
  EXPECT_LT(ink.right, 207);

  EXPECT_GE(w.VScroll2.Maximum(), 16) << "a 1080-pixel screen at 150 % still holds 16 rows";
  SendMessageW(w.Command1.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(ReadBytesFrom(DataIni()), StoredBytes(kDefaultRecord));
}

// Each group of options is one stop of the Tab key, at the option that is
// on; the arrow keys move among the options of a group and turn them on.
TEST_F(Win32SettingsWindowTest, TabGoesFromTheBarsThroughTheOptionsAndBoxesToTheButtons) {
  SettingsWindow& w = Open();
  const HWND order[] = {w.VScroll1.Handle(), w.VScroll2.Handle(), w.VScroll3.Handle(), w.VScroll4.Handle(),
                        w.VScroll5.Handle(), w.Option1.Handle(),  w.Option3.Handle(),  w.Check1.Handle(),
                        w.Check2.Handle(),   w.Command1.Handle(), w.Command2.Handle(), w.VScroll1.Handle()};
  EXPECT_EQ(GetFocus(), order[0]) << "the first bar has the focus when the window opens";
  for (std::size_t i = 1; i < std::size(order); ++i) {
    Type(VK_TAB);
    EXPECT_EQ(GetFocus(), order[i]) << "after " << i << " Tab presses";
  }
  EXPECT_TRUE(w.Option1.IsOn()) << "passing the options with Tab turns none on";
  EXPECT_TRUE(w.Option3.IsOn());
}

TEST_F(Win32SettingsWindowTest, ArrowKeysTurnOnTheNextOptionOfTheGroup) {
  SettingsWindow& w = Open();
  for (int i = 0; i < 6; ++i) Type(VK_TAB);
  ASSERT_EQ(GetFocus(), w.Option3.Handle());
  Type(VK_RIGHT);
  EXPECT_EQ(GetFocus(), w.Option4.Handle());
  EXPECT_TRUE(w.Option4.IsOn());
  EXPECT_FALSE(w.Option3.IsOn());
  EXPECT_EQ(Form1Probe(w.Form()).BoardStyle(), 2);
  // Back into the group with Tab: to the option that is on.
  Type(VK_TAB);
  for (int i = 0; i < 10; ++i) Type(VK_TAB);
  EXPECT_EQ(GetFocus(), w.Option4.Handle());
}

TEST_F(Win32SettingsWindowTest, BarsKeysAndOptionsChangeWhatTheBoxesShow) {
  SettingsWindow& w = Open();
  Type(VK_DOWN);  // the focused first bar
  EXPECT_EQ(w.Text1.Text(), "17");
  SendMessageW(w.Option2.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(w.Option2.IsOn());
  EXPECT_FALSE(w.Option1.IsOn());
  EXPECT_EQ(w.Text5.Text(), "10");
  RECT box{};
  GetWindowRect(w.Text5.Handle(), &box);
  MapWindowPoints(nullptr, w.Handle(), reinterpret_cast<POINT*>(&box), 2);
  EXPECT_EQ(box.left, 152) << "the wide count position";
  EXPECT_EQ(box.right - box.left, 49);
  SendMessageW(w.Option5.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(Form1Probe(w.Form()).BoardStyle(), 3);
}

TEST_F(Win32SettingsWindowTest, OkStoresTheDefaultsAndStartsTheGameBesideIt) {
  SettingsWindow& w = Open();
  SendMessageW(w.Command1.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(ReadBytesFrom(DataIni()), StoredBytes(kDefaultRecord));
  EXPECT_EQ(ReadBytesFrom(DataIni()).size(), 208u);
  ASSERT_EQ(launcher_.started.size(), 1u);
  EXPECT_EQ(launcher_.started[0], folder_ / L"Tobrek.exe");
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(Win32SettingsWindowTest, CancelTheCloseBoxEnterAndEscWriteNothing) {
  SettingsWindow& w = Open();
  Type(VK_RETURN);
  Type(VK_ESCAPE);
  EXPECT_FALSE(Closed()) << "Enter and Esc mean nothing to the window";
  SendMessageW(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(std::filesystem::exists(DataIni()));
  EXPECT_TRUE(launcher_.started.empty());

  SettingsWindow& again = Open();
  SendMessageW(again.Command2.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(std::filesystem::exists(DataIni()));
}

TEST_F(Win32SettingsWindowTest, EnterClicksTheFocusedButton) {
  SettingsWindow& w = Open();
  Type(VK_TAB);  // to the second bar: Enter there does nothing
  Type(VK_RETURN);
  EXPECT_FALSE(Closed());
  for (int i = 0; i < 9; ++i) Type(VK_TAB);
  ASSERT_EQ(GetFocus(), w.Command2.Handle());
  MSG repeat{};
  repeat.hwnd = GetFocus();
  repeat.message = WM_KEYDOWN;
  repeat.wParam = VK_RETURN;
  repeat.lParam = 0x40000001;  // the key was already down
  tobrek::win32::DispatchWithDialogKeys(repeat);
  EXPECT_FALSE(Closed()) << "a held key's repeat clicks nothing";
  Type(VK_RETURN);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(std::filesystem::exists(DataIni())) << "Cancel, not OK";
}

// Every control has a name a screen reader can say, from the caption
// beside it or its own; nothing on the screen shows them.
TEST_F(Win32SettingsWindowTest, ScreenReadersHearEveryControlByItsCaption) {
  using tobrek::win32::testing::AccessibleName;
  SettingsWindow& w = Open();
  const std::pair<HWND, const char*> named[] = {
      {w.Handle(), "設定"},
      {w.VScroll1.Handle(), "横のマスの数"},
      {w.Text1.Handle(), "横のマスの数"},
      {w.VScroll2.Handle(), "縦のマスの数"},
      {w.Text2.Handle(), "縦のマスの数"},
      {w.VScroll3.Handle(), "ヒント"},
      {w.Text3.Handle(), "ヒント"},
      {w.VScroll4.Handle(), "制限時間(秒)"},
      {w.Text4.Handle(), "制限時間(秒)"},
      {w.VScroll5.Handle(), "爆弾の出現率"},
      {w.Text5.Handle(), "爆弾の出現率"},
      {w.Frame1.Handle(), "爆弾の出現率・爆弾の数"},
      {w.Option1.Handle(), "爆弾の出現率"},
      {w.Option2.Handle(), "爆弾の数"},
      {w.Frame2.Handle(), "ボードの選択"},
      {w.Option3.Handle(), "銀"},
      {w.Option4.Handle(), "銀と青"},
      {w.Option5.Handle(), "緑"},
      {w.Check1.Handle(), "プログラムを起動"},
      {w.Check2.Handle(), "音を消す"},
      {w.Command1.Handle(), "OK"},
      {w.Command2.Handle(), "キャンセル"},
  };
  for (const auto& [control, name] : named) EXPECT_EQ(AccessibleName(control), name);
  EXPECT_EQ(w.Text1.Text(), "16") << "the box still shows its value";
  wchar_t frameText[8] = {};
  EXPECT_EQ(GetWindowTextW(w.Frame1.Handle(), frameText, 8), 0) << "the frame shows no caption";

  SendMessageW(w.Option2.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(AccessibleName(w.VScroll5.Handle()), "爆弾の数") << "the mine caption follows the layout";
  EXPECT_EQ(AccessibleName(w.Text5.Handle()), "爆弾の数");
}

// The value boxes are drawn disabled, in the desktop's grey text unless
// that is fainter than 4.5 : 1 against the box (Wine's is 2.2 : 1).
TEST_F(Win32SettingsWindowTest, ValueBoxesShowTheirValueInALegibleGrey) {
  SettingsWindow& w = Open();
  const tobrek::Rgb face = tobrek::win32::FromColorRef(GetSysColor(COLOR_3DFACE));
  const tobrek::Rgb desktopGrey = tobrek::win32::FromColorRef(GetSysColor(COLOR_GRAYTEXT));
  const tobrek::Rgb grey = tobrek::LegibleGreyText(desktopGrey, face);
  ASSERT_GE(tobrek::ContrastRatio(grey, face), 4.5);
  for (const HWND box : {w.Text1.Handle(), w.Text4.Handle()}) {
    UpdateWindow(box);
    HDC dc = GetDC(box);
    RECT inside{};
    GetClientRect(box, &inside);
    int greyPixels = 0, faintPixels = 0;
    for (int y = 1; y < inside.bottom - 1; ++y)
      for (int x = 1; x < inside.right - 1; ++x) {
        const tobrek::Rgb pixel = tobrek::win32::FromColorRef(GetPixel(dc, x, y));
        greyPixels += pixel == grey;
        faintPixels += pixel == desktopGrey && desktopGrey != grey;
      }
    ReleaseDC(box, dc);
    EXPECT_GT(greyPixels, 20) << "the value in the legible grey";
    EXPECT_EQ(faintPixels, 0) << "none in the faint one";
  }
  EXPECT_EQ(w.Text1.Text(), "16");
  EXPECT_FALSE(IsWindowEnabled(w.Text1.Handle())) << "still a disabled box";
}

class Win32KeyboardWalkTest : public Win32SettingsWindowTest,
                              public ::testing::WithParamInterface<tobrek::testing::KeyboardWalk> {};

TEST_P(Win32KeyboardWalkTest, OkStoresWhatTheKeysChose) {
  using tobrek::testing::WalkKey;
  const tobrek::testing::KeyboardWalk& walk = GetParam();
  tobrek::testing::WriteBytesTo(DataIni(), StoredBytes(walk.stored));
  SettingsWindow& w = Open();
  ASSERT_EQ(GetFocus(), w.VScroll1.Handle());
  // In the order of WalkKey; Shift+Tab is Tab with the shift key down.
  constexpr WPARAM kKeys[] = {VK_TAB, VK_TAB, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_SPACE};
  for (const WalkKey key : walk.keys) {
    if (key == WalkKey::BackTab) {
      TypeWithShift(VK_TAB);
    } else {
      Type(kKeys[static_cast<int>(key)]);
    }
  }
  SendMessageW(w.Command1.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(ReadBytesFrom(DataIni()), StoredBytes(walk.saved));
}

INSTANTIATE_TEST_SUITE_P(Walks, Win32KeyboardWalkTest, ::testing::ValuesIn(tobrek::testing::KeyboardWalks()),
                         [](const auto& info) { return "Walk" + std::to_string(info.index); });

}  // namespace
}  // namespace settings
