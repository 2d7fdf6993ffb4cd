#include "common/qt/tiled_window.h"

#include <QPainter>
#include <algorithm>

#include "common/qt/banded_copy.h"
#include "common/qt/qimage_surface.h"

namespace tobrek::qt {

TiledWindow::TiledWindow(int placeSize, int clientWidth, int clientHeight, Rgb background, QWidget* parent)
    : SurfaceWindow(background, parent), surface_(Scales(), placeSize, clientWidth, clientHeight, background) {
  SurfaceWindow::SetClientSize(clientWidth, clientHeight);
}

void TiledWindow::PaintSurface(QPainter& painter, const QRect& rect) {
  const PixelScale& scale = surface_.Scale();
  const Box device = scale.DeviceAround({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1})
                         .Intersected({0, 0, surface_.DeviceWidth(), surface_.DeviceHeight()});
  if (device.Empty()) return;
  // Band by band, each made in one picture of a band's size: a band drawn
  // stays on this thread, and the whole rectangle is never held at once.
  QImageSurface band(device.Width(), std::min(kBandRows, device.Height()), kBlack);
  const QImage& picture = band.Image();
  const double factor = scale.Factor();
  for (int top = device.top; top < device.bottom; top += kBandRows) {
    const Box part{device.left, top, device.right, std::min(top + kBandRows, device.bottom)};
    surface_.PaintPart(part, band);
    if (scale.IsOne()) {
      painter.drawImage(QPoint(part.left, part.top), picture, QRect(0, 0, part.Width(), part.Height()));
    } else {
      // Each device pixel onto one of the screen's.
      painter.drawImage(QRectF(part.left / factor, part.top / factor, part.Width() / factor, part.Height() / factor),
                        picture, QRectF(0, 0, part.Width(), part.Height()));
    }
  }
}

}  // namespace tobrek::qt
