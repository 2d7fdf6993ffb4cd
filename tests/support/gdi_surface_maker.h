#pragma once
// The Windows build's surfaces and desktop colours, for the expectations
// every platform's drawing meets.
#include <memory>

#include "common/win32/gdi_surface.h"
#include "common/win32/surface_window.h"
#include "support/surface_maker.h"

namespace tobrek::testing {

inline SurfaceMaker GdiSurfaceMaker() {
  return {.name = "GDI",
          .make = [](int width, int height, Rgb background) -> std::unique_ptr<DrawingSurface> {
            return std::make_unique<win32::GdiSurface>(width, height, background);
          },
          .colours = [] { return win32::DesktopColours(); }};
}

}  // namespace tobrek::testing
