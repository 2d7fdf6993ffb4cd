// The game's Windows window driven by the window messages a user's mouse
// makes: what its client area shows, its caption, the sound it asks for
// and when its media devices open.
#include "game/win32/game_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../accessible_names.h"
#include "common/settings_file.h"
#include "common/win32/wide_text.h"
#include "support/fake_media_devices.h"
#include "support/fake_wave_player.h"
#include "support/game_form_probe.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"

// The places of the window's children.
#include "../shown_window.h"

namespace game {
namespace {

using tobrek::win32::testing::PlaceInParent;

class GameWindowTest : public ::testing::Test {
 protected:
  // A game made with these settings (none: no Data.ini) in a folder of its own.
  GameWindow& Make(std::optional<tobrek::SettingsRecord> settings,
                   GameSound::DeviceOpening opening = GameSound::DeviceOpening::DuringLoad) {
    if (settings) {
      EXPECT_EQ(tobrek::WriteSettingsFile(folder_.Path(), *settings), tobrek::SaveError::None);
    }
    random.ContinueSeeded(7);
    window =
        std::make_unique<GameWindow>(GameServices{.media = media,
                                                  .wavePlayer = wavePlayer,
                                                  .random = random,
                                                  .systemFolder = tobrek::win32::Utf8FromWide(folder_.Path().native()),
                                                  .settingsFolder = folder_.Path(),
                                                  .identity = {},
                                                  .boomSound = std::vector<std::uint8_t>(100, 0x80),
                                                  .deviceOpening = opening});
    return *window;
  }
  // The same, shown.
  GameWindow& Open(std::optional<tobrek::SettingsRecord> settings) {
    Make(settings);
    window->Show();
    log.clear();
    return *window;
  }

  // A board of mines only, one mine in every cell.
  GameWindow& OpenAllMines(int width, int height) {
    tobrek::SettingsRecord settings;
    settings.width = width;
    settings.height = height;
    settings.mineIsRate = true;
    settings.mineValue = 1;
    return Open(settings);
  }

  LRESULT Send(UINT message, WPARAM keys, int x, int y) {
    return SendMessageW(window->Handle(), message, keys, MAKELPARAM(x, y));
  }
  std::string Caption() const {
    wchar_t text[64] = {};
    GetWindowTextW(window->Handle(), text, 64);
    return tobrek::win32::Utf8FromWide(text);
  }
  // Runs the window's own messages, its timers' ticks among them, until
  // `done` or for `milliseconds` at the most. (A closed window leaves a quit
  // message behind, which would keep the ticks from coming.)
  void RunWindowMessages(const std::function<bool()>& done, int milliseconds = 2000) const {
    for (int waited = 0; waited < milliseconds && !done(); waited += 10) {
      MSG message;
      while (PeekMessageW(&message, window->Handle(), 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      if (!done()) Sleep(10);
    }
  }
  int State(int row, int column) const { return Form1Probe(window->Form()).CurrentBoard().CellState(row, column); }

  // The cell as the client area shows it, against the same tile on a sheet
  // painted anew in the same colours.
  bool Shows(int row, int column, Tile tile) const {
    TileSheet sheet(window->NewPicture(kSheetWidth, kSheetHeight, window->Colours().face));
    sheet.Paint(1, window->Colours());
    const tobrek::Point from = TilePosition(tile);
    for (int y = 0; y < kTileSize; ++y)
      for (int x = 0; x < kTileSize; ++x)
        if (window->Surface().Pixel(32 * column + x, 32 * row + y) != sheet.Surface().Pixel(from.x + x, from.y + y))
          return false;
    return true;
  }

  std::vector<std::string> log;
  tobrek::testing::FakeMediaDevices media{log};
  tobrek::testing::FakeWavePlayer wavePlayer{log};
  tobrek::testing::ScriptedRandom random;
  std::unique_ptr<GameWindow> window;
  tobrek::testing::TemporaryFolder folder_{L"tobrek game window"};
};

TEST_F(GameWindowTest, OpensOnADefaultBoardOfCoveredCells) {
  Open(std::nullopt);
  RECT client{};
  GetClientRect(window->Handle(), &client);
  EXPECT_EQ(client.right, 576);
  EXPECT_EQ(client.bottom, 576);
  EXPECT_EQ(Caption(), "ゲームスタート");
  for (const auto& [row, column] : {std::pair{1, 1}, {16, 16}, {8, 3}}) EXPECT_TRUE(Shows(row, column, Tile::Covered));
  EXPECT_EQ(window->Surface().Pixel(5, 5), tobrek::kBlack) << "the margin";
  EXPECT_EQ(window->Surface().Pixel(570, 570), tobrek::kBlack);
}

// A screen reader hears the board by the window's title and the hint
// button by its caption.
TEST_F(GameWindowTest, ScreenReadersHearTheBoardByItsTitleAndTheHintByItsCaption) {
  using tobrek::win32::testing::AccessibleName;
  tobrek::SettingsRecord settings;
  settings.hints = 3;
  Open(settings);
  EXPECT_EQ(AccessibleName(window->Handle()), "ゲームスタート");
  const HWND hint = FindWindowExW(window->Handle(), nullptr, L"Button", nullptr);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(AccessibleName(hint), "ヒント 3");
  window->SetTitle("ゲームオーバー");
  EXPECT_EQ(AccessibleName(window->Handle()), "ゲームオーバー");
}

int FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font.lfHeight;
}

TEST_F(GameWindowTest, ANewDpiPaintsPlacesAndSizesEverythingForIt) {
  tobrek::SettingsRecord settings;
  settings.hints = 3;
  Open(settings);
  RECT suggested{40, 30, 40 + 880, 30 + 900};
  SendMessageW(window->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

  RECT client{}, outer{};
  GetClientRect(window->Handle(), &client);
  GetWindowRect(window->Handle(), &outer);
  EXPECT_EQ(client.right, 864);
  EXPECT_EQ(client.bottom, 864);
  EXPECT_EQ(outer.left, 40) << "at the suggested place";
  EXPECT_EQ(outer.top, 30);
  EXPECT_EQ(window->Surface().Width(), 576) << "the game still plays in logical pixels";

  // The cells are the device pixels of a sheet painted at 150 %.
  TileSheet sheet(window->NewPicture(kSheetWidth, kSheetHeight, window->Colours().face));
  sheet.Paint(1, window->Colours());
  const auto& tiles = dynamic_cast<const tobrek::ScaledSurface&>(sheet.Surface()).Device();
  ASSERT_EQ(tiles.Width(), 384);
  ASSERT_EQ(window->Picture().Width(), 864);
  for (const tobrek::Point cell : {tobrek::Point{48, 48}, tobrek::Point{768, 768}})
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(window->Picture().Pixel(cell.x + x, cell.y + y), tiles.Pixel(x, y)) << x << "," << y;

  const HWND label = FindWindowExW(window->Handle(), nullptr, L"STATIC", nullptr);
  const HWND button = FindWindowExW(window->Handle(), nullptr, L"BUTTON", nullptr);
  EXPECT_EQ(PlaceInParent(label).left, 9);
  EXPECT_EQ(PlaceInParent(label).top, 9);
  EXPECT_EQ(FontHeight(label), -32) << "16 pixels at 150 %";
  const RECT hint = PlaceInParent(button);
  EXPECT_EQ(hint.left, 9);
  EXPECT_EQ(hint.right, 132);
  EXPECT_EQ(hint.bottom, 864) << "on the bottom edge";
  EXPECT_EQ(FontHeight(button), -24);

  // Mouse messages come in device pixels: (100, 72) is in cell (1, 2).
  Send(WM_RBUTTONDOWN, MK_RBUTTON, 100, 72);
  Send(WM_RBUTTONUP, 0, 100, 72);
  EXPECT_EQ(State(1, 2), 2);
  EXPECT_EQ(State(1, 1), 0);
}

TEST_F(GameWindowTest, TheRightButtonMarksAndSideButtonsDoNothing) {
  Open(std::nullopt);
  Send(WM_RBUTTONDOWN, MK_RBUTTON, 48, 48);
  Send(WM_RBUTTONUP, 0, 48, 48);
  EXPECT_EQ(State(1, 1), 2);
  EXPECT_TRUE(Shows(1, 1, Tile::Flag));
  Send(WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), 48, 48);
  Send(WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1), 48, 48);
  EXPECT_EQ(State(1, 1), 2) << "a side button is no right button";
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 48, 48);
  Send(WM_LBUTTONUP, 0, 48, 48);
  EXPECT_EQ(State(1, 1), 2) << "a flag holds against the left button";
}

TEST_F(GameWindowTest, ALeftClickOnAMineLosesAndAMiddleReleaseDealsAgain) {
  OpenAllMines(9, 9);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 80, 112);
  EXPECT_TRUE(Shows(3, 2, Tile::Empty)) << "pressed";
  EXPECT_EQ(GetCapture(), window->Handle()) << "the press holds the mouse";
  Send(WM_LBUTTONUP, 0, 80, 112);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Caption(), "ゲームオーバー");
  EXPECT_TRUE(Shows(3, 2, Tile::ExplodedMine));
  EXPECT_TRUE(Shows(1, 1, Tile::Mine));
  EXPECT_EQ(log.back(), "PlaySound 100 bytes");

  Send(WM_MBUTTONDOWN, MK_MBUTTON, 5, 5);
  Send(WM_MBUTTONUP, 0, 5, 5);
  EXPECT_EQ(Caption(), "ゲームスタート");
  EXPECT_TRUE(Shows(3, 2, Tile::Covered));
}

TEST_F(GameWindowTest, DraggingOffTheWindowRestoresThePressedCell) {
  Open(std::nullopt);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 48, 48);
  EXPECT_TRUE(Shows(1, 1, Tile::Empty));
  // Held by the press, the mouse still reports here past the window's edge.
  Send(WM_MOUSEMOVE, MK_LBUTTON, -40, 48);
  EXPECT_TRUE(Shows(1, 1, Tile::Covered));
  Send(WM_LBUTTONUP, 0, -40, 48);
  EXPECT_EQ(State(1, 1), 0);
}

TEST_F(GameWindowTest, TheMediaDevicesOpenOnceTheFirstFrameIsOut) {
  Make(std::nullopt, GameSound::DeviceOpening::AfterFirstFrame);
  EXPECT_TRUE(log.empty()) << log.front();
  window->Show();
  EXPECT_TRUE(log.empty()) << "opened during the paint: " << log.front();
  RunWindowMessages([&] { return !log.empty(); });
  // In their usual order, and the music that waited for them after them.
  const std::string m = tobrek::win32::Utf8FromWide((folder_.Path() / L"Media").native()) + "\\";
  const auto open = [](const std::string& device) { return tobrek::testing::FakeMediaDevices::OpenEntry(device); };
  EXPECT_EQ(log, (std::vector<std::string>{"DeviceCount", open(""), open(m + "ir_end.wav"), open(m + "Ir_begin.wav"),
                                           open(m + "tada.wav"), "SeekToStart ", "Play "}));
  log.clear();
  InvalidateRect(window->Handle(), nullptr, FALSE);
  UpdateWindow(window->Handle());
  RunWindowMessages([] { return false; }, 100);
  EXPECT_TRUE(log.empty()) << "opened again: " << log.front();
}

TEST_F(GameWindowTest, TheCloseBoxStopsTheTimersAndTheSound) {
  Open(std::nullopt);
  SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window->Handle(), nullptr) << "the window is gone";
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "PlaySound none");
  EXPECT_EQ(log.back().rfind("Close ", 0), 0u) << log.back();
}

}  // namespace
}  // namespace game
