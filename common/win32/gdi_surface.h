#pragma once
// An off-screen picture with the GDI drawing operations both programs paint
// with: a 32-bit top-down DIB section selected into a memory DC. Boxes run
// from (left, top) up to but not including (right, bottom), as in GDI.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "common/win32/gdi_font.h"

namespace tobrek::win32 {

class GdiSurface {
 public:
  // Throws std::bad_alloc when GDI cannot make a picture of that size.
  GdiSurface(int width, int height, COLORREF background);
  ~GdiSurface();
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  HDC Dc() const { return dc_; }
  // CLR_INVALID outside the picture, as GetPixel answers.
  COLORREF Pixel(int x, int y) const;

  void FillRect(int left, int top, int right, int bottom, COLORREF color);
  // A box filled with `fill` inside a one-pixel outline.
  void Rectangle(int left, int top, int right, int bottom, COLORREF fill, COLORREF outline);
  void Ellipse(int left, int top, int right, int bottom, COLORREF fill, COLORREF outline);
  // Text with its top-left corner at (x, y), background untouched.
  void DrawText(int x, int y, std::wstring_view text, const GdiFont& font, COLORREF color);

  // Copies the part of the picture inside `area` to the same place of `target`.
  void CopyTo(HDC target, const RECT& area) const;

 private:
  // Selects a pen and a brush for one drawing call, and puts the old ones back.
  template <typename Draw>
  void WithPenAndBrush(COLORREF pen, COLORREF brush, Draw draw);

  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  const std::uint32_t* bits_ = nullptr;
};

}  // namespace tobrek::win32
