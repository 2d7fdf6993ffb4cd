#include "common/qt/scaled_image_surface.h"

#include <memory>

namespace tobrek::qt {

ScaleGroup QImageScaleGroup(double scale) {
  return ScaleGroup(scale, [](int width, int height, Rgb background) -> std::unique_ptr<DrawingSurface> {
    return std::make_unique<QImageSurface>(width, height, background);
  });
}

}  // namespace tobrek::qt
