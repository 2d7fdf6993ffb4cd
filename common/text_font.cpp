#include "common/text_font.h"

#include <cmath>

namespace tobrek {

int ScaledPixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int PlainPixelSize(double points, double logicalDpi) {
  return static_cast<int>(std::lround(points * logicalDpi / 72.0));
}

TextFont GothicFont(double points, bool bold) { return {kGothicFace, ScaledPixelSize(points), bold}; }

TextFont PlainGothicFont(double points, double logicalDpi, bool bold) {
  return {kGothicFace, PlainPixelSize(points, logicalDpi), bold};
}

}  // namespace tobrek
