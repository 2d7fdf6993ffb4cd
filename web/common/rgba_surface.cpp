#include "web/common/rgba_surface.h"

#include <algorithm>
#include <utility>

namespace tobrek::web {

namespace {

// Every surface of a program comes from its one platform, and a check per
// tile would cost as much as the copy.
const RgbaSurface& SameKind(const DrawingSurface& source) { return static_cast<const RgbaSurface&>(source); }

}  // namespace

RgbaSurface::RgbaSurface(int width, int height, Rgb background, GlyphPainter& glyphs)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      background_(background),
      glyphs_(glyphs),
      pixels_(static_cast<std::size_t>(width_) * height_, RgbaPixel(background)) {
  MarkAllChanged();
}

Rgb RgbaSurface::Pixel(int x, int y) const {
  const std::uint32_t pixel = At(x, y);
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel >> 16)};
}

void RgbaSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * height, RgbaPixel(background_));
  const int keptWidth = std::min(width, width_), keptHeight = std::min(height, height_);
  for (int y = 0; y < keptHeight; ++y)
    std::copy_n(&At(0, y), keptWidth, resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
  MarkAllChanged();
}

void RgbaSurface::FillRect(Box box, Rgb colour) {
  box = box.Intersected({0, 0, width_, height_});
  if (box.Empty()) return;
  const std::uint32_t pixel = RgbaPixel(colour);
  for (int y = box.top; y < box.bottom; ++y) std::fill_n(&At(box.left, y), box.Width(), pixel);
  MarkChangedInside(box);
}

void RgbaSurface::FillSpans(const std::vector<Span>& spans, Rgb colour) {
  const std::uint32_t pixel = RgbaPixel(colour);
  for (const Span& span : spans) std::fill_n(&At(span.left, span.y), span.right - span.left, pixel);
}

void RgbaSurface::Rectangle(Box box, Rgb fill, Rgb outline) {
  if (box.Empty()) return;
  FillRect(box, outline);
  FillRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, fill);
}

void RgbaSurface::Ellipse(Box box, Rgb fill, Rgb outline) {
  if (box.Width() < 2 || box.Height() < 2) return;
  const Figure figure = EllipseFigure(box, Bounds());
  FillSpans(figure.inside, fill);
  FillSpans(figure.pen, outline);
  MarkChanged(box);
}

void RgbaSurface::Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) {
  if (points.size() < 2) return;
  FillSpans(PolygonInside(points, Bounds()), fill);
  FillSpans(PolygonPen(points, penWidth, Bounds()), pen);
  MarkChanged(GrownByPen(BoundsOf(points), penWidth));
}

void RgbaSurface::Line(Point from, Point to, Rgb pen, int penWidth) {
  if (from == to) return;
  FillSpans(LineSpans(from, to, penWidth, Bounds()), pen);
  MarkChanged(GrownByPen(BoundsOf({from, to}), penWidth));
}

void RgbaSurface::DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) {
  const GlyphMask mask = glyphs_.Paint(text, font);
  const std::uint32_t ink = RgbaPixel(colour);
  Box drawn;
  for (int row = 0; row < mask.height; ++row) {
    const int y = at.y + mask.top + row;
    if (y < 0 || y >= height_) continue;
    for (int column = 0; column < mask.width; ++column) {
      const int x = at.x + mask.left + column;
      const int coverage = mask.coverage[static_cast<std::size_t>(row) * mask.width + column];
      if (x < 0 || x >= width_ || coverage == 0) continue;
      At(x, y) = BlendPixel(ink, At(x, y), coverage);
      drawn = drawn.United({x, y, x + 1, y + 1});
    }
  }
  MarkChangedInside(drawn);
}

void RgbaSurface::CopyFrom(const DrawingSurface& source, Box from, Point to) {
  const RgbaSurface& other = SameKind(source);
  const ClippedBlock block = ClipBlock(from, to, other.width_, other.height_, width_, height_);
  if (block.target.Empty()) return;
  // Row by row, and forwards or backwards as a copy within one surface needs.
  const auto copyRow = [&](int row) {
    const std::uint32_t* begin = &other.At(block.source.x, block.source.y + row);
    std::copy_n(begin, block.target.Width(), &At(block.target.left, block.target.top + row));
  };
  if (&other == this && block.target.top > block.source.y) {
    for (int row = block.target.Height() - 1; row >= 0; --row) copyRow(row);
  } else {
    for (int row = 0; row < block.target.Height(); ++row) copyRow(row);
  }
  MarkChangedInside(block.target);
}

void RgbaSurface::BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) {
  const RgbaSurface& other = SameKind(source);
  alpha = std::clamp(alpha, 0, 255);
  const ClippedBlock block = ClipBlock(from, to, other.width_, other.height_, width_, height_);
  if (block.target.Empty()) return;
  for (int row = 0; row < block.target.Height(); ++row) {
    for (int column = 0; column < block.target.Width(); ++column) {
      std::uint32_t& target = At(block.target.left + column, block.target.top + row);
      target = BlendPixel(other.At(block.source.x + column, block.source.y + row), target, alpha);
    }
  }
  MarkChangedInside(block.target);
}

}  // namespace tobrek::web
