#pragma once
// A game window on the offscreen platform with recording sound, a chosen
// Data.ini and boards dealt from scripted draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/settings_codec.h"
#include "common/settings_file.h"
#include "game/qt/game_window.h"
#include "support/fake_media_control.h"
#include "support/fake_wave_player.h"
#include "support/game_form_probe.h"
#include "support/scripted_random.h"
#include "support/temporary_folder.h"

namespace game {

// The window's controls as the user sees them, and the game's state.
struct GameProbe : Form1Probe {
  explicit GameProbe(GameWindow& window) : Form1Probe(window.Form()), w(window) {}
  QLabel& Label1() const { return w.Label1(); }
  QLabel& Label2() const { return w.Label2(); }
  QPushButton& Command1() const { return w.Command1(); }
  QTimer& Timer1() const { return w.Timer1(); }
  QTimer& Timer2() const { return w.Timer2(); }

 private:
  GameWindow& w;
};

// The draws that make count mode lay mines exactly on `mines`.
inline std::deque<double> DrawsLaying(int width, int height, const std::vector<Cell>& mines) {
  std::deque<double> draws;
  for (const Cell& mine : mines) {
    draws.push_back((mine.column - 0.5) / width);
    draws.push_back((mine.row - 0.5) / height);
  }
  return draws;
}

class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    media.ReplyToPrefix("status ", "playing");
    // Past the queued draws a fixed value would make count mode search forever.
    random.ContinueSeeded(12345);
    std::filesystem::create_directories(folder_ / "system" / "Media");
  }
  void TearDown() override { window.reset(); }

  // Puts a Data.ini (or another name) holding this plain text in the
  // game's folder, in the stored form, byte for byte.
  void WriteRawSettings(const std::string& plain, const std::string& name = tobrek::kSettingsFileName) {
    std::filesystem::remove(folder_ / tobrek::kSettingsFileName);
    const auto bytes = tobrek::StoredTextToBytes(tobrek::EncodeSettingsText(plain));
    std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // Opens the game with these settings (none: no Data.ini), its first board
  // dealt from `draws`.
  GameWindow& Open(std::optional<tobrek::SettingsRecord> settings, std::deque<double> draws = {}) {
    window.reset();
    if (settings) {
      EXPECT_EQ(tobrek::WriteSettingsFile(folder_.Path(), *settings), tobrek::SaveError::None);
    }
    for (double draw : draws) random.Push(draw);
    window = std::make_unique<GameWindow>(GameServices{.media = media,
                                                       .wavePlayer = wavePlayer,
                                                       .random = random,
                                                       .systemFolder = (folder_ / "system").string(),
                                                       .settingsFolder = folder_.Path(),
                                                       .identity = {.executable = folder_ / "Tobrek"},
                                                       .boomSound = std::vector<std::uint8_t>(100, 0x80)});
    window->show();
    probe = std::make_unique<GameProbe>(*window);
    log.clear();
    return *window;
  }

  // A count-mode board of the given size with mines exactly where asked.
  GameWindow& OpenBoard(int width, int height, const std::vector<Cell>& mines, tobrek::SettingsRecord settings = {}) {
    settings.width = width;
    settings.height = height;
    settings.mineIsRate = false;
    settings.mineValue = static_cast<int>(mines.size());
    return Open(settings, DrawsLaying(width, height, mines));
  }

  // Deals the next board (after a finished game) with mines exactly here.
  void QueueNextBoard(const std::vector<Cell>& mines) {
    for (double draw : DrawsLaying(probe->MassX(), probe->MassY(), mines)) random.Push(draw);
  }

  static QPoint CentreOf(int row, int column) { return {32 * column + 16, 32 * row + 16}; }

  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(window.get(), button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(window.get(), button, {}, at); }
  void Click(Qt::MouseButton button, int row, int column) {
    Press(button, CentreOf(row, column));
    Release(button, CentreOf(row, column));
  }
  void Move(QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(window.get(), &event);
  }

  // The client area as the user sees it.
  QImage Screen() const { return window->Surface().Image(); }

  // True when the cell shows exactly the tile's pixels.
  bool Shows(int row, int column, Tile tile) const {
    const tobrek::Point from = TilePosition(tile);
    const auto& sheet = dynamic_cast<const tobrek::qt::QImageSurface&>(probe->Sheet().Surface());
    return Screen().copy(32 * column, 32 * row, 32, 32) == sheet.Image().copy(from.x, from.y, 32, 32);
  }

  int State(int row, int column) const { return probe->CurrentBoard().CellState(row, column); }

  std::vector<std::string> log;
  tobrek::testing::FakeMediaControl media{log};
  tobrek::testing::FakeWavePlayer wavePlayer{log};
  tobrek::testing::ScriptedRandom random;
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<GameProbe> probe;

 private:
  tobrek::testing::TemporaryFolder folder_{"tobrek-window"};
};

}  // namespace game
