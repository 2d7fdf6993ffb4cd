#pragma once
// A top-level Qt window with a fixed dialog border (title and close box
// only) whose client area is backed by a persistent drawing surface:
// everything is drawn into the surface, and a refresh or an uncover shows
// it. It is the Qt side of the core's window; each program's window adds
// its controls and routes its events to its core.
#include <QWidget>

#include "common/qt/qimage_surface.h"
#include "common/window.h"

namespace tobrek::qt {

class SurfaceWindow : public QWidget, public tobrek::Window {
  Q_OBJECT

 public:
  SurfaceWindow(int clientWidth, int clientHeight, Rgb background, QWidget* parent = nullptr);

  QImageSurface& Surface() override { return surface_; }
  const QImageSurface& Surface() const { return surface_; }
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

  // Places the window in the middle of the primary screen.
  void CenterOnPrimaryScreen();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImageSurface surface_;
};

// The desktop palette's colours for tiles and captions, legible on a dark
// desktop too.
SystemColours DesktopColours();

}  // namespace tobrek::qt
