#pragma once
// The drawing surface of the browser build: a buffer of RGBA pixels, in
// the byte order a canvas takes them, that every drawing goes into. The
// figures are the classic model's own pixels, as the core works them out;
// the glyphs come from a painter (the page's own text drawing), mixed in
// at their coverage.
#include <cstdint>
#include <vector>

#include "common/drawing_surface.h"
#include "common/gdi_shapes.h"
#include "web/common/glyph_painter.h"

namespace tobrek::web {

class RgbaSurface final : public DrawingSurface {
 public:
  RgbaSurface(int width, int height, Rgb background, GlyphPainter& glyphs);

  // Row after row of R, G, B, A bytes, four a pixel, alpha always 255.
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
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

 private:
  std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::uint32_t& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Box Bounds() const { return {0, 0, width_, height_}; }
  // Fills rows that lie inside the surface.
  void FillSpans(const std::vector<Span>& spans, Rgb colour);

  int width_;
  int height_;
  Rgb background_;
  GlyphPainter& glyphs_;
  std::vector<std::uint32_t> pixels_;
};

// A colour as one pixel of the buffer (R in the lowest byte).
constexpr std::uint32_t RgbaPixel(Rgb colour) {
  return 0xFF000000u | std::uint32_t(colour.blue) << 16 | std::uint32_t(colour.green) << 8 | colour.red;
}

}  // namespace tobrek::web
