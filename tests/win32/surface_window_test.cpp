// The top-level window on Windows: its frame, size, place, title and
// picture as the window system shows them, and the services the programs'
// cores ask of it.
#include "common/win32/surface_window.h"

#include <gtest/gtest.h>

#include "common/win32/wide_text.h"
#include "common/win32/win32_timer.h"
#include "shown_window.h"

namespace tobrek::win32 {
namespace {

using testing::ScreenPixel;
using testing::ShownWindow;

constexpr Rgb kFace{212, 208, 200};

RECT OuterRect(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return outer;
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

TEST(SurfaceWindowTest, HasAFixedDialogBorderWithCaptionAndCloseBoxOnly) {
  ShownWindow window(257, 348, kFace);
  const LONG_PTR style = GetWindowLongPtrW(window->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_THICKFRAME) << "no resizing border";
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(GetWindowLongPtrW(window->Handle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

TEST(SurfaceWindowTest, FrameIsWhatTheOuterSizeAddsToTheClientArea) {
  ShownWindow window(257, 348, kFace);
  window.Show();
  const SIZE client = ClientSize(window->Handle());
  EXPECT_EQ(client.cx, 257);
  EXPECT_EQ(client.cy, 348);
  const RECT outer = OuterRect(window->Handle());
  EXPECT_GT(window->FrameWidth(), 0);
  EXPECT_GT(window->FrameHeight(), window->FrameWidth()) << "the caption is part of the frame's height";
  EXPECT_EQ(outer.right - outer.left, 257 + window->FrameWidth());
  EXPECT_EQ(outer.bottom - outer.top, 348 + window->FrameHeight());
}

TEST(SurfaceWindowTest, NewClientSizeKeepsTheTopLeftCornerAndTheFrame) {
  ShownWindow window(100, 100, kBlack);
  window.Show();
  const RECT before = OuterRect(window->Handle());
  window->SetClientSize(576, 640);
  const RECT after = OuterRect(window->Handle());
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, 576 + window->FrameWidth());
  EXPECT_EQ(after.bottom - after.top, 640 + window->FrameHeight());
  EXPECT_EQ(window->Surface().Width(), 576);
  EXPECT_EQ(window->Surface().Height(), 640);
}

// A one-cell board's window is smaller than the system's smallest window,
// a large board's larger than the screen: each gets the client it asks for.
TEST(SurfaceWindowTest, TheClientIsAsSmallOrAsLargeAsTheBoardAsks) {
  const int wide = GetSystemMetrics(SM_CXSCREEN) + 320, tall = GetSystemMetrics(SM_CYSCREEN) + 160;
  for (const SIZE asked : {SIZE{96, 96}, SIZE{96, 352}, SIZE{wide, 96}, SIZE{wide, tall}}) {
    ShownWindow window(asked.cx, asked.cy, kBlack);
    window.Show();
    const SIZE first = ClientSize(window->Handle());
    EXPECT_EQ(first.cx, asked.cx) << "made at " << asked.cx << " x " << asked.cy;
    EXPECT_EQ(first.cy, asked.cy) << "made at " << asked.cx << " x " << asked.cy;
    window->SetClientSize(asked.cy, asked.cx);
    const SIZE turned = ClientSize(window->Handle());
    EXPECT_EQ(turned.cx, asked.cy) << "resized to " << asked.cy << " x " << asked.cx;
    EXPECT_EQ(turned.cy, asked.cx) << "resized to " << asked.cy << " x " << asked.cx;
  }
}

TEST(SurfaceWindowTest, CentredWithItsFrameOnTheScreen) {
  ShownWindow window(257, 348, kFace);
  window.Show();
  const RECT outer = OuterRect(window->Handle());
  const ScreenMetrics screen = window->Screen();
  EXPECT_EQ(screen.width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(outer.left, (screen.width - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (screen.height - (outer.bottom - outer.top)) / 2);
}

TEST(SurfaceWindowTest, AWindowTallerThanTheScreenKeepsItsCaptionOnIt) {
  const int tall = GetSystemMetrics(SM_CYSCREEN) + 200;
  ShownWindow window(200, tall, kBlack);
  window.Show();
  EXPECT_EQ(OuterRect(window->Handle()).top, 0);
}

TEST(SurfaceWindowTest, TitleInJapanese) {
  ShownWindow window(100, 100, kFace);
  window->SetTitle("ゲームオーバー");
  wchar_t title[64] = {};
  GetWindowTextW(window->Handle(), title, 64);
  EXPECT_EQ(Utf8FromWide(title), "ゲームオーバー");
}

TEST(SurfaceWindowTest, RefreshPutsWhatWasDrawnOnTheScreenBeforeReturning) {
  ShownWindow window(100, 80, kBlack);
  window.Show();
  EXPECT_EQ(ScreenPixel(window->Handle(), 40, 40), kBlack);
  window->Surface().FillRect({32, 32, 64, 64}, {255, 0, 0});
  window->Refresh();
  EXPECT_EQ(ScreenPixel(window->Handle(), 40, 40), (Rgb{255, 0, 0}));
  EXPECT_EQ(ScreenPixel(window->Handle(), 70, 40), kBlack);
  EXPECT_TRUE(window->Surface().TakeChanged().Empty()) << "the refresh took the changed box";
}

TEST(SurfaceWindowTest, CoveredAndUncoveredItShowsItsPictureAgain) {
  ShownWindow window(100, 80, kBlack);
  window.Show();
  window->Surface().FillRect({0, 0, 50, 80}, {0, 0, 255});
  // Nothing refreshed: an uncover repaints from the picture all the same.
  InvalidateRect(window->Handle(), nullptr, FALSE);
  window->ProcessPendingEvents();
  EXPECT_EQ(ScreenPixel(window->Handle(), 10, 10), (Rgb{0, 0, 255}));
}

TEST(SurfaceWindowTest, HiddenPicturesAreOfTheSameKindAndCopyIntoTheWindow) {
  ShownWindow window(64, 64, kBlack);
  const std::unique_ptr<DrawingSurface> picture = window->NewPicture(32, 32, {0, 255, 0});
  window->Surface().CopyFrom(*picture, {0, 0, 32, 32}, {16, 16});
  EXPECT_EQ(window->Surface().Pixel(20, 20), (Rgb{0, 255, 0}));
  EXPECT_EQ(window->Surface().Pixel(10, 10), kBlack);
}

TEST(SurfaceWindowTest, ADisabledWindowTakesNoInput) {
  ShownWindow window(100, 100, kFace);
  window->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(window->Handle()));
  window->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(window->Handle()));
}

TEST(SurfaceWindowTest, PendingTimerTicksRunInsideProcessPendingEvents) {
  ShownWindow window(100, 100, kFace);
  Win32Timer timer(*window);
  int ticks = 0;
  timer.OnTick([&] { ++ticks; });
  timer.SetInterval(10);
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  window->Pause(60);
  EXPECT_EQ(ticks, 0) << "ticks come only through the window's messages";
  window->ProcessPendingEvents();
  EXPECT_GE(ticks, 1);

  timer.SetEnabled(false);
  const int stopped = ticks;
  window->Pause(60);
  window->ProcessPendingEvents();
  EXPECT_EQ(ticks, stopped);
}

TEST(SurfaceWindowTest, ATickThatStopsItsTimerIsItsLast) {
  ShownWindow window(100, 100, kFace);
  Win32Timer timer(*window);
  int ticks = 0;
  timer.OnTick([&] {
    ++ticks;
    timer.SetEnabled(false);
  });
  timer.SetInterval(10);
  timer.SetEnabled(true);
  for (int i = 0; i < 5; ++i) {
    window->Pause(20);
    window->ProcessPendingEvents();
  }
  EXPECT_EQ(ticks, 1);
}

TEST(SurfaceWindowTest, CloseEndsTheWindowAndAsksTheProgramToEnd) {
  SurfaceWindow window(100, 100, kFace);
  const HWND handle = window.Handle();
  window.Close();
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(window.Handle(), nullptr);
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  testing::ForgetQuitRequests();
}

TEST(SurfaceWindowTest, TheCloseBoxClosesIt) {
  SurfaceWindow window(100, 100, kFace);
  SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(window.Handle(), nullptr);
  EXPECT_EQ(RunMessageLoop(), 0) << "the loop ends";
}

}  // namespace
}  // namespace tobrek::win32
