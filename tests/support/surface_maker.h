#pragma once
// A platform's surfaces as the shared drawing expectations make them, and
// the helpers those expectations read pixels with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/drawing_surface.h"

namespace tobrek {

// How failures name boxes and colours.
inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
}
inline void PrintTo(const Rgb& colour, std::ostream* out) {
  *out << "rgb(" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue) << ")";
}

}  // namespace tobrek

namespace tobrek::testing {

// A platform's surfaces and desktop colours, as the expectations ask for them.
struct SurfaceMaker {
  std::string name;
  std::function<std::unique_ptr<DrawingSurface>(int width, int height, Rgb background)> make;
  std::function<SystemColours()> colours;
};

// Names the instantiated tests after the platform.
inline std::string SurfaceMakerName(const ::testing::TestParamInfo<SurfaceMaker>& info) { return info.param.name; }
inline void PrintTo(const SurfaceMaker& maker, std::ostream* out) { *out << maker.name; }

// Every pixel of a surface, rows top down.
inline std::vector<Rgb> Pixels(const DrawingSurface& surface) {
  std::vector<Rgb> pixels;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) pixels.push_back(surface.Pixel(x, y));
  return pixels;
}

// The smallest box holding every pixel that is not `background`.
inline Box InkBox(const DrawingSurface& surface, Rgb background) {
  Box ink;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) != background) ink = ink.United({x, y, x + 1, y + 1});
  return ink;
}

}  // namespace tobrek::testing
