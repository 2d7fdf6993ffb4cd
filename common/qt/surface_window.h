#pragma once
// A top-level Qt window with a fixed dialog border (title and close box
// only) whose client area is backed by a persistent drawing surface:
// everything is drawn into the surface, and a refresh or an uncover shows
// it. It is the Qt side of the core's window; each program's window adds
// its controls and routes its events to its core. How the surface keeps
// its pixels is its kind's (picture_window.h, tiled_window.h).
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "common/qt/scaled_image_surface.h"
#include "common/window.h"

class QPainter;

namespace tobrek::qt {

class SurfaceWindow : public QWidget, public tobrek::Window {
  Q_OBJECT

 public:
  std::unique_ptr<DrawingSurface> NewPicture(int width, int height, Rgb background) override;
  SystemColours Colours() const override;
  void SetTitle(const std::string& title) override;
  void SetClientSize(int width, int height) override;
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  // Repaints what was drawn since the last refresh, before returning.
  void Refresh() override;
  void ProcessPendingEvents() override;
  void Pause(int milliseconds) override;
  ScreenMetrics Screen() const override;
  int FrameWidth() const override;
  int FrameHeight() const override;
  void ShowMessage(const std::string& text) override;
  void Close() override { close(); }

  // Runs `work` once, right after the window's first frame has reached the
  // screen: what the first frame need not wait for waits for it. Work
  // given more than once runs in the order given.
  void AfterFirstFrame(std::function<void()> work) { afterFirstFrame_.push_back(std::move(work)); }

  // The scale of the screen the surfaces are painted for.
  double Scale() const { return scales_.Scale().Factor(); }
  // Paints every surface of the window again at this scale, as when the
  // window comes to a screen of another scale.
  void UseScale(double scale);

  // Places the window's whole frame in the middle of the primary screen,
  // never above or left of its top-left corner.
  void CenterOnPrimaryScreen();

 protected:
  // The window's colours behind its surface, at the primary screen's scale;
  // the kind's constructor makes its surface in Scales() and sizes it.
  SurfaceWindow(Rgb background, QWidget* parent);

  const ScaleGroup& Scales() const { return scales_; }
  // Paints the device pixels under the logical rectangle, one to one onto
  // the screen's: a picture is never resampled.
  virtual void PaintSurface(QPainter& painter, const QRect& rect) = 0;

  // Asks the window manager for the frame before the window is shown, so
  // that sizes and places can allow for it from the start.
  void LearnFrame();
  // The frame has become known, or changed, now that the window is shown.
  virtual void FrameChanged() {}

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The frame as the window system shows it, or as the window manager
  // said it would be, or none.
  QMargins Frame() const;
  void NoticeFrame();

  ScaleGroup scales_;
  std::vector<std::function<void()>> afterFirstFrame_;
  std::optional<QMargins> promisedFrame_;
  bool frameAsked_ = false;
  QMargins noticedFrame_;
  // Centred before the frame was known: centred again once, when it is.
  bool centredWithoutFrame_ = false;
};

// The desktop palette's colours for tiles and captions, legible on a dark
// desktop too.
SystemColours DesktopColours();

}  // namespace tobrek::qt
