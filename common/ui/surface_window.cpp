#include "common/ui/surface_window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "common/ui/first_frame_probe.h"

namespace tobrek::ui {

SurfaceWindow::SurfaceWindow(int clientWidth, int clientHeight, QColor background, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      surface_(clientWidth, clientHeight, background) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  // The surface paints every pixel; Qt need not clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetClientSize(clientWidth, clientHeight);
}

void SurfaceWindow::SetClientSize(int width, int height) {
  surface_.Resize(width, height);
  setFixedSize(width, height);
}

void SurfaceWindow::CenterOnPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // Before the first show the frame is not known; the client size stands in.
  const QSize outer = isVisible() ? frameGeometry().size() : size();
  move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void SurfaceWindow::Refresh() { repaint(); }

void SurfaceWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), surface_.Image(), event->rect());
  ReportFirstFrame();
}

}  // namespace tobrek::ui
