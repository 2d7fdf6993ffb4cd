#pragma once
// The game's window on Qt: the tiled window with the game's controls,
// routing mouse events, the button, the timers and the close box to the
// game's Form1.
#include <memory>

#include "common/qt/qt_controls.h"
#include "common/qt/tiled_window.h"
#include "game/game_form.h"

namespace game {

class GameWindow : public tobrek::qt::TiledWindow {
  Q_OBJECT

 public:
  // Builds the controls and runs the game's start-up; the first board is
  // dealt when this returns.
  explicit GameWindow(GameServices services, QWidget* parent = nullptr);

  Form1& Form() { return form_; }
  const Form1& Form() const { return form_; }

  QLabel& Label1() { return label1_; }
  QLabel& Label2() { return label2_; }
  QPushButton& Command1() { return command1_; }
  QTimer& Timer1() { return timer1_; }
  QTimer& Timer2() { return timer2_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  tobrek::qt::QtLabel label1_;
  tobrek::qt::QtLabel label2_;
  tobrek::qt::QtPushButton command1_;
  tobrek::qt::QtTimer timer1_;
  tobrek::qt::QtTimer timer2_;
  Form1 form_;
};

}  // namespace game
