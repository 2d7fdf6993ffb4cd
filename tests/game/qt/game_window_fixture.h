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
#include <memory>
#include <optional>
#include <vector>

#include "game/qt/game_window.h"
#include "support/game_form_probe.h"
#include "support/game_test_bed.h"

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

class GameWindowTest : public testing::Test, public GameTestBed {
 protected:
  void TearDown() override { window.reset(); }

  // Opens the game with these settings (none: the Data.ini in place, if
  // any), its first board dealt from `draws`.
  GameWindow& Open(std::optional<tobrek::SettingsRecord> settings, std::deque<double> draws = {}) {
    window.reset();
    window = std::make_unique<GameWindow>(Prepare(settings, draws));
    window->show();
    probe = std::make_unique<GameProbe>(*window);
    log.clear();
    return *window;
  }

  // A count-mode board of the given size with mines exactly where asked.
  GameWindow& OpenBoard(int width, int height, const std::vector<Cell>& mines, tobrek::SettingsRecord settings = {}) {
    return Open(BoardOf(width, height, mines, settings), DrawsLaying(width, height, mines));
  }

  // Deals the next board (after a finished game) with mines exactly here.
  void QueueNextBoard(const std::vector<Cell>& mines) { QueueBoard(probe->MassX(), probe->MassY(), mines); }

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

  // The client area as the window paints it for a screen of its scale, in
  // device pixels, its controls left out.
  QImage Screen() const {
    const qreal ratio = window->Scale();
    QImage image((QSizeF(window->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    window->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    image.setDevicePixelRatio(1);
    return image;
  }

  // The tile's pixels on the game's sheet.
  QImage TileImage(Tile tile) const {
    const tobrek::Point from = TilePosition(tile);
    const auto& sheet = dynamic_cast<const tobrek::qt::ScaledImageSurface&>(probe->Sheet().Surface());
    return sheet.Image().copy(from.x, from.y, 32, 32);
  }

  // True when the cell shows exactly the tile's pixels.
  bool Shows(int row, int column, Tile tile) const {
    return Screen().copy(32 * column, 32 * row, 32, 32) == TileImage(tile);
  }

  int State(int row, int column) const { return probe->CurrentBoard().CellState(row, column); }

  std::unique_ptr<GameWindow> window;
  std::unique_ptr<GameProbe> probe;
};

}  // namespace game
