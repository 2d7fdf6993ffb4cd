#pragma once
// How the logical pixels that both programs draw and place things in map
// to a screen's device pixels at its scale: every edge rounds to the
// nearest device pixel, so boxes that meet in logical pixels meet on the
// screen too, and a 32-pixel tile is a whole block of device pixels.
#include "common/drawing_surface.h"

namespace tobrek {

class PixelScale {
 public:
  // Scales outside this range are taken as its nearest end: a window
  // larger than that would be no use, and its pictures would not fit in
  // memory.
  static constexpr double kSmallest = 0.25;
  static constexpr double kLargest = 8;

  explicit PixelScale(double factor = 1);

  double Factor() const { return factor_; }
  bool IsOne() const { return factor_ == 1; }

  // The device pixel edge of a logical pixel edge.
  int Map(int logical) const;
  Point Map(Point logical) const { return {Map(logical.x), Map(logical.y)}; }
  Box Map(Box logical) const { return {Map(logical.left), Map(logical.top), Map(logical.right), Map(logical.bottom)}; }

  // A pen's or a border's width in whole device pixels, never less than one.
  int Width(int logical) const;
  // A font's character height in device pixels.
  int FontSize(int logicalPixels) const { return Width(logicalPixels); }

  // The device pixel that holds the middle of a logical pixel.
  int Centre(int logical) const;

  // The smallest logical box holding every pixel of a device box, and the
  // smallest device box holding every pixel of a logical one.
  Box LogicalAround(Box device) const;
  Box DeviceAround(Box logical) const;

  // A device position as the logical position it stands for.
  float Logical(int device) const { return static_cast<float>(device / factor_); }

  bool operator==(const PixelScale&) const = default;

 private:
  double factor_;
};

// The scale of a screen of this many dots per inch, against the 96 that
// logical pixels are counted at.
constexpr double ScaleOfDpi(int dpi) { return dpi > 0 ? dpi / 96.0 : 1.0; }

}  // namespace tobrek
