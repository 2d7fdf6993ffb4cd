#include "common/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace tobrek {

PixelScale::PixelScale(double factor)
    : factor_(std::isfinite(factor) ? std::clamp(factor, kSmallest, kLargest) : 1.0) {}

// Half a pixel rounds up on both sides of 0, so that a box keeps its
// device size wherever it moves by whole logical pixels.
int PixelScale::Map(int logical) const { return static_cast<int>(std::floor(logical * factor_ + 0.5)); }

int PixelScale::Width(int logical) const {
  return std::max(1, static_cast<int>(std::lround(std::max(logical, 1) * factor_)));
}

int PixelScale::Centre(int logical) const { return static_cast<int>(std::floor((logical + 0.5) * factor_)); }

Box PixelScale::LogicalAround(Box device) const {
  if (device.Empty()) return {};
  if (IsOne()) return device;
  auto down = [this](int v) { return static_cast<int>(std::floor(v / factor_)); };
  auto up = [this](int v) { return static_cast<int>(std::ceil(v / factor_)); };
  return {down(device.left), down(device.top), up(device.right), up(device.bottom)};
}

Box PixelScale::DeviceAround(Box logical) const {
  if (logical.Empty()) return {};
  if (IsOne()) return logical;
  auto down = [this](int v) { return static_cast<int>(std::floor(v * factor_)); };
  auto up = [this](int v) { return static_cast<int>(std::ceil(v * factor_)); };
  return {down(logical.left), down(logical.top), up(logical.right), up(logical.bottom)};
}

}  // namespace tobrek
