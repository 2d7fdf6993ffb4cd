#pragma once
// A surface window whose surface keeps its picture as blocks of other
// pictures (tiled_surface.h): a paint makes the part it shows from them,
// a band at a time, so that the window keeps no picture of its own beside
// the window system's.
#include "common/qt/surface_window.h"
#include "common/tiled_surface.h"

namespace tobrek::qt {

class TiledWindow : public SurfaceWindow {
  Q_OBJECT

 public:
  // Its places are `placeSize` logical pixels square, the first at (0, 0).
  TiledWindow(int placeSize, int clientWidth, int clientHeight, Rgb background, QWidget* parent = nullptr);

  TiledSurface& Surface() override { return surface_; }
  const TiledSurface& Surface() const { return surface_; }

 protected:
  void PaintSurface(QPainter& painter, const QRect& rect) override;

 private:
  TiledSurface surface_;
};

}  // namespace tobrek::qt
