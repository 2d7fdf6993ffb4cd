#pragma once
// The one typeface of both programs and the rule that keeps text at the
// pixel size it has at 96 DPI on any screen.
#include <string>

namespace tobrek {

// The face every text asks for; each platform maps it to a gothic face
// with the same metrics where it is not installed under this name.
inline constexpr char kGothicFace[] = "ＭＳ ゴシック";

struct TextFont {
  std::string face = kGothicFace;
  int pixelSize = 16;  // character height in pixels
  bool bold = false;
  bool operator==(const TextFont&) const = default;
};

// A size in points, scaled as size x twips-per-pixel / 15: the height in
// pixels it would have at 96 DPI, round(points x 96 / 72), at any DPI.
int ScaledPixelSize(double points);

// A plain point size at the screen's actual logical DPI (not scaled).
int PlainPixelSize(double points, double logicalDpi);

TextFont GothicFont(double points, bool bold = false);
TextFont PlainGothicFont(double points, double logicalDpi, bool bold = false);

}  // namespace tobrek
