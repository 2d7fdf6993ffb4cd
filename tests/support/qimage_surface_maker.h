#pragma once
// The Qt build's surfaces and desktop colours, for the expectations every
// platform's drawing meets.
#include <memory>

#include "common/qt/qimage_surface.h"
#include "common/qt/surface_window.h"
#include "support/surface_maker.h"

namespace tobrek::testing {

inline SurfaceMaker QImageSurfaceMaker() {
  return {.name = "QImage",
          .make = [](int width, int height, Rgb background) -> std::unique_ptr<DrawingSurface> {
            return std::make_unique<qt::QImageSurface>(width, height, background);
          },
          .colours = [] { return qt::DesktopColours(); }};
}

}  // namespace tobrek::testing
