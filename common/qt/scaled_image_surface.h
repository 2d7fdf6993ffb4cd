#pragma once
// The Qt window's surfaces: logical pixels over a QImage in the device
// pixels of the window's screen.
#include <QImage>

#include "common/qt/qimage_surface.h"
#include "common/scaled_surface.h"

namespace tobrek::qt {

class ScaledImageSurface final : public ScaledSurface {
 public:
  using ScaledSurface::ScaledSurface;
  // The picture in device pixels, as the screen shows it.
  const QImage& Image() const { return static_cast<const QImageSurface&>(Device()).Image(); }
};

// A group of surfaces over QImages, at this scale.
ScaleGroup QImageScaleGroup(double scale);

}  // namespace tobrek::qt
