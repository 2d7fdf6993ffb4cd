#include "game/qt/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

namespace game {

static_assert(tobrek::kBoardMargin % tobrek::kCellSize == 0, "the cells lie on the places of the window's surface");

namespace {

// Child controls keep the system's own colours, not the black board. Every
// role is set explicitly: roles left unset would be inherited from the
// window, whose background is black.
void UseSystemColours(QWidget& widget) {
  QPalette palette = QApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setColor(g, r, palette.color(g, r));
    }
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// The window is disabled for the half second of a peek; the captions
// should not flash grey meanwhile.
void KeepCaptionColourWhenDisabled(QWidget& label) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
  label.setPalette(palette);
}

std::int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

std::int16_t ButtonsHeld(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & button) code = static_cast<std::int16_t>(code + ButtonCode(button));
  return code;
}

}  // namespace

GameWindow::GameWindow(GameServices services, QWidget* parent)
    // The board's cells are the places of its surface: it keeps which
    // tile each shows, not their pixels.
    : TiledWindow(tobrek::kCellSize, Form1::kInitialClientSize, Form1::kInitialClientSize, tobrek::kBlack, parent),
      label1_(this),
      label2_(this),
      command1_(this),
      form_({.window = *this,
             .label1 = label1_,
             .label2 = label2_,
             .command1 = command1_,
             .timer1 = timer1_,
             .timer2 = timer2_},
            std::move(services)) {
  for (QLabel* label : {&label1_, &label2_}) {
    UseSystemColours(*label);
    KeepCaptionColourWhenDisabled(*label);
  }
  UseSystemColours(command1_);
  form_.Load();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  form_.MouseDown(ButtonCode(event->button()), 0, float(event->position().x()), float(event->position().y()));
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
  form_.MouseMove(ButtonsHeld(event->buttons()), 0, float(event->position().x()), float(event->position().y()));
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
  form_.MouseUp(ButtonCode(event->button()), 0, float(event->position().x()), float(event->position().y()));
}

void GameWindow::closeEvent(QCloseEvent* event) {
  form_.Unload();
  event->accept();
}

}  // namespace game
