#pragma once
// The drawing surface on GDI: a 32-bit top-down DIB section selected into
// a memory DC, painted with GDI's own calls. Boxes run from (left, top) up
// to but not including (right, bottom), as in GDI.
#include <cstdint>
#include <memory>

#include "common/drawing_surface.h"
#include "common/win32/gdi_font.h"
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

constexpr COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }
constexpr Rgb FromColorRef(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

class GdiSurface final : public DrawingSurface {
 public:
  // Throws std::bad_alloc when GDI cannot make a picture of that size.
  GdiSurface(int width, int height, Rgb background);
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  HDC Dc() const { return dc_; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Black outside the picture.
  Rgb Pixel(int x, int y) const override;
  void Resize(int width, int height) override;
  void FillRect(Box box, Rgb colour) override;
  void Rectangle(Box box, Rgb fill, Rgb outline) override;
  void Ellipse(Box box, Rgb fill, Rgb outline) override;
  void Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) override;
  void Line(Point from, Point to, Rgb pen, int penWidth) override;
  void DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) override;
  void CopyFrom(const DrawingSurface& source, Box from, Point to) override;
  void BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) override;

  // Copies the part of the picture inside `area` to the same place of `target`.
  void CopyTo(HDC target, const RECT& area) const;

 private:
  // A DIB section of this size in `dc_`, filled with the background.
  void MakePicture(int width, int height);
  // Selects a pen and a brush for one drawing call, and puts the old ones back.
  template <typename Draw>
  void WithPenAndBrush(Rgb pen, int penWidth, Rgb brush, Draw draw);
  const GdiFont& FontFor(const TextFont& font);

  Rgb background_;
  int width_ = 0;
  int height_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  // The last font asked for: captions come in runs of one font.
  std::unique_ptr<GdiFont> font_;
};

}  // namespace tobrek::win32
