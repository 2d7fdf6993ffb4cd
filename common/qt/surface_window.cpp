#include "common/qt/surface_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "common/qt/first_frame_probe.h"
#include "common/qt/frame_extents.h"
#include "common/qt/window_accessibility.h"

namespace tobrek::qt {

namespace {

Rgb FromQColor(const QColor& colour) { return FromQRgb(colour.rgb()); }

}  // namespace

SystemColours DesktopColours() {
  const QPalette palette = QApplication::palette();
  return LegibleColours({.face = FromQColor(palette.color(QPalette::Button)),
                         .light = FromQColor(palette.color(QPalette::Midlight)),
                         .highlight = FromQColor(palette.color(QPalette::Light)),
                         .shadow = FromQColor(palette.color(QPalette::Dark)),
                         .darkShadow = FromQColor(palette.color(QPalette::Shadow)),
                         .text = FromQColor(palette.color(QPalette::WindowText))});
}

SurfaceWindow::SurfaceWindow(Rgb background, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      // The primary screen's scale: the window opens there.
      scales_(QImageScaleGroup(devicePixelRatioF())) {
  DescribeSurfaceWindowsToScreenReaders();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(background));
  setPalette(palette);
  // The surface paints every pixel; Qt need not clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

std::unique_ptr<DrawingSurface> SurfaceWindow::NewPicture(int width, int height, Rgb background) {
  return std::make_unique<ScaledImageSurface>(scales_, width, height, background);
}

void SurfaceWindow::UseScale(double scale) {
  if (PixelScale(scale) == scales_.Scale()) return;
  scales_.SetScale(scale);
  Surface().TakeChanged();
  update();
}

SystemColours SurfaceWindow::Colours() const { return DesktopColours(); }

void SurfaceWindow::SetTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void SurfaceWindow::SetClientSize(int width, int height) {
  Surface().Resize(width, height);
  setFixedSize(width, height);
}

void SurfaceWindow::Refresh() {
  Box changed = Surface().TakeChanged();
  if (changed.Empty()) return;
  // Qt rounds a logical rectangle's corner and size apart at a fractional
  // scale, which can leave its last device pixel out: one more all round.
  if (!scales_.Scale().IsOne()) changed = {changed.left - 1, changed.top - 1, changed.right + 1, changed.bottom + 1};
  repaint(changed.left, changed.top, changed.Width(), changed.Height());
}

void SurfaceWindow::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void SurfaceWindow::Pause(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

ScreenMetrics SurfaceWindow::Screen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->geometry();
  return {area.width(), area.height(), screen->logicalDotsPerInchY()};
}

QMargins SurfaceWindow::Frame() const {
  const QRect outer = frameGeometry();
  if (outer.size() != size()) {
    return {geometry().left() - outer.left(), geometry().top() - outer.top(), outer.right() - geometry().right(),
            outer.bottom() - geometry().bottom()};
  }
  if (promisedFrame_) return *promisedFrame_;
  if (const QWindow* handle = windowHandle()) return handle->frameMargins();
  return {};
}

int SurfaceWindow::FrameWidth() const {
  const QMargins frame = Frame();
  return frame.left() + frame.right();
}

int SurfaceWindow::FrameHeight() const {
  const QMargins frame = Frame();
  return frame.top() + frame.bottom();
}

void SurfaceWindow::LearnFrame() {
  if (isVisible() || frameAsked_) return;
  frameAsked_ = true;
  promisedFrame_ = RequestFrameExtents(*this);
}

void SurfaceWindow::ShowMessage(const std::string& text) {
  QMessageBox::warning(this, windowTitle(), QString::fromStdString(text));
}

void SurfaceWindow::CenterOnPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  LearnFrame();
  const QRect area = screen->geometry();
  const QMargins frame = Frame();
  const QSize outer = size().grownBy(frame);
  centredWithoutFrame_ = frame.isNull() && !isVisible();
  const Point centred = CentredIn({area.left(), area.top(), area.left() + area.width(), area.top() + area.height()},
                                  outer.width(), outer.height());
  const QPoint frameTopLeft(centred.x, centred.y);
  // The client's place, not the frame's: once the window manager has told
  // its frame, that is the place every platform takes alike.
  setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void SurfaceWindow::NoticeFrame() {
  const QMargins frame = Frame();
  if (frame == noticedFrame_) return;
  noticedFrame_ = frame;
  if (centredWithoutFrame_ && !frame.isNull()) {
    centredWithoutFrame_ = false;
    CenterOnPrimaryScreen();
  }
  FrameChanged();
}

void SurfaceWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) NoticeFrame();
}

void SurfaceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  NoticeFrame();
}

bool SurfaceWindow::event(QEvent* event) {
  // A screen of another scale: its surfaces are painted again for it.
  bool newScale = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  newScale = newScale || event->type() == QEvent::DevicePixelRatioChange;
#endif
  if (newScale) UseScale(devicePixelRatioF());
  return QWidget::event(event);
}

void SurfaceWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // One rectangle at a time: a region with holes (the child controls)
  // drawn at once would fan out to Qt's worker threads.
  for (const QRect& rect : event->region()) PaintSurface(painter, rect);
  ReportFirstFrame();
  // Queued, so that the painted frame is on the screen before it runs.
  for (auto& work : std::exchange(afterFirstFrame_, {})) QTimer::singleShot(0, this, std::move(work));
}

}  // namespace tobrek::qt
