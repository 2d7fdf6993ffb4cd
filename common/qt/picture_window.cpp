#include "common/qt/picture_window.h"

#include <QPainter>

#include "common/qt/banded_copy.h"

namespace tobrek::qt {

PictureWindow::PictureWindow(int clientWidth, int clientHeight, Rgb background, QWidget* parent)
    : SurfaceWindow(background, parent), surface_(Scales(), clientWidth, clientHeight, background) {
  SurfaceWindow::SetClientSize(clientWidth, clientHeight);
}

void PictureWindow::PaintSurface(QPainter& painter, const QRect& rect) {
  const PixelScale& scale = surface_.Scale();
  const QImage& image = surface_.Image();
  // In bands: a tall rectangle drawn at once would fan out to Qt's worker
  // threads.
  if (scale.IsOne()) {
    CopyInBands(painter, image, rect);
    return;
  }
  const Box device = scale.DeviceAround({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1})
                         .Intersected({0, 0, image.width(), image.height()});
  CopyInBands(painter, image, QRect(device.left, device.top, device.Width(), device.Height()), scale.Factor());
}

}  // namespace tobrek::qt
