#pragma once
// A surface window whose surface is a whole picture of its client area in
// the screen's device pixels: a paint copies the part it shows.
#include "common/qt/scaled_image_surface.h"
#include "common/qt/surface_window.h"

namespace tobrek::qt {

class PictureWindow : public SurfaceWindow {
  Q_OBJECT

 public:
  PictureWindow(int clientWidth, int clientHeight, Rgb background, QWidget* parent = nullptr);

  ScaledImageSurface& Surface() override { return surface_; }
  const ScaledImageSurface& Surface() const { return surface_; }

 protected:
  void PaintSurface(QPainter& painter, const QRect& rect) override;

 private:
  ScaledImageSurface surface_;
};

}  // namespace tobrek::qt
