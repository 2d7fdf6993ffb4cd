#pragma once
// The one typeface of both programs, as a GDI font: "ＭＳ ゴシック" in the
// Japanese character set, sized by its character height in pixels.
#include <windows.h>

namespace tobrek::win32 {

inline constexpr wchar_t kGothicFace[] = L"ＭＳ ゴシック";

// A size in points as the character height it has at 96 DPI:
// round(points x 96 / 72) pixels.
int PointsToPixels(double points);

class GdiFont {
 public:
  explicit GdiFont(double points, bool bold = false);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT Handle() const { return font_; }

 private:
  HFONT font_;
};

}  // namespace tobrek::win32
