#include "common/win32/gdi_surface.h"

#include <algorithm>
#include <new>

#include "common/win32/wide_text.h"

namespace tobrek::win32 {

namespace {

// A pen whose lines end flat at their last point and meet in sharp
// corners, at any width.
HPEN MakePen(Rgb colour, int width) {
  if (width <= 1) return CreatePen(PS_SOLID, 1, ToColorRef(colour));
  const LOGBRUSH brush{BS_SOLID, ToColorRef(colour), 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, static_cast<DWORD>(width), &brush, 0,
                      nullptr);
}

// Every surface of a program comes from its one platform.
const GdiSurface& SameKind(const DrawingSurface& source) { return static_cast<const GdiSurface&>(source); }

}  // namespace

GdiSurface::GdiSurface(int width, int height, Rgb background)
    : background_(background), dc_(CreateCompatibleDC(nullptr)) {
  if (!dc_) throw std::bad_alloc();
  try {
    MakePicture(std::max(width, 1), std::max(height, 1));
  } catch (...) {
    DeleteDC(dc_);
    throw;
  }
}

GdiSurface::~GdiSurface() {
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void GdiSurface::MakePicture(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 is the top row
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) throw std::bad_alloc();
  HGDIOBJ previous = SelectObject(dc_, bitmap);
  if (!oldBitmap_) oldBitmap_ = previous;
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  bits_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
  FillRect({0, 0, width, height}, background_);
}

Rgb GdiSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  // GDI may still hold drawing calls back; the bits are only current after a flush.
  GdiFlush();
  const std::uint32_t bgr = bits_[static_cast<std::size_t>(y) * width_ + x];
  return {static_cast<std::uint8_t>(bgr >> 16), static_cast<std::uint8_t>(bgr >> 8), static_cast<std::uint8_t>(bgr)};
}

void GdiSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  // The old picture is kept aside while the new one takes its place.
  const GdiSurface old(width_, height_, background_);
  BitBlt(old.dc_, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
  const int keptWidth = std::min(width, width_), keptHeight = std::min(height, height_);
  MakePicture(width, height);
  BitBlt(dc_, 0, 0, keptWidth, keptHeight, old.dc_, 0, 0, SRCCOPY);
  MarkAllChanged();
}

void GdiSurface::FillRect(Box box, Rgb colour) {
  if (box.Empty()) return;
  const RECT rect{box.left, box.top, box.right, box.bottom};
  HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
  ::FillRect(dc_, &rect, brush);
  DeleteObject(brush);
  MarkChanged(box);
}

template <typename Draw>
void GdiSurface::WithPenAndBrush(Rgb pen, int penWidth, Rgb brush, Draw draw) {
  HPEN penHandle = MakePen(pen, penWidth);
  HBRUSH brushHandle = CreateSolidBrush(ToColorRef(brush));
  HGDIOBJ oldPen = SelectObject(dc_, penHandle);
  HGDIOBJ oldBrush = SelectObject(dc_, brushHandle);
  draw();
  SelectObject(dc_, oldBrush);
  SelectObject(dc_, oldPen);
  DeleteObject(brushHandle);
  DeleteObject(penHandle);
}

void GdiSurface::Rectangle(Box box, Rgb fill, Rgb outline) {
  if (box.Empty()) return;
  WithPenAndBrush(outline, 1, fill, [&] { ::Rectangle(dc_, box.left, box.top, box.right, box.bottom); });
  MarkChanged(box);
}

void GdiSurface::Ellipse(Box box, Rgb fill, Rgb outline) {
  if (box.Width() < 2 || box.Height() < 2) return;
  WithPenAndBrush(outline, 1, fill, [&] { ::Ellipse(dc_, box.left, box.top, box.right, box.bottom); });
  MarkChanged(box);
}

void GdiSurface::Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) {
  if (points.size() < 2) return;
  std::vector<POINT> corners;
  corners.reserve(points.size());
  for (const Point& point : points) corners.push_back({point.x, point.y});
  SetPolyFillMode(dc_, ALTERNATE);
  WithPenAndBrush(pen, penWidth, fill, [&] { ::Polygon(dc_, corners.data(), static_cast<int>(corners.size())); });
  MarkChanged(GrownByPen(BoundsOf(points), penWidth));
}

void GdiSurface::Line(Point from, Point to, Rgb pen, int penWidth) {
  if (from == to) return;
  WithPenAndBrush(pen, penWidth, pen, [&] {
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
  });
  MarkChanged(GrownByPen(BoundsOf({from, to}), penWidth));
}

const GdiFont& GdiSurface::FontFor(const TextFont& font) {
  if (!font_ || font_->MadeFor() != font) font_ = std::make_unique<GdiFont>(font);
  return *font_;
}

void GdiSurface::DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) {
  const std::wstring wide = WideFromUtf8(text);
  if (wide.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc_, FontFor(font).Handle());
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ToColorRef(colour));
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutW(dc_, at.x, at.y, wide.data(), static_cast<int>(wide.size()));
  SIZE extent{};
  GetTextExtentPoint32W(dc_, wide.data(), static_cast<int>(wide.size()), &extent);
  SelectObject(dc_, oldFont);
  // A bold or slanted glyph's ink can reach past the text's advance.
  const int overhang = font.pixelSize / 2 + 1;
  MarkChanged({at.x - overhang, at.y - 1, at.x + extent.cx + overhang, at.y + extent.cy + 1});
}

void GdiSurface::CopyFrom(const DrawingSurface& source, Box from, Point to) {
  const GdiSurface& other = SameKind(source);
  const ClippedBlock block = ClipBlock(from, to, other.width_, other.height_, width_, height_);
  if (block.target.Empty()) return;
  BitBlt(dc_, block.target.left, block.target.top, block.target.Width(), block.target.Height(), other.dc_,
         block.source.x, block.source.y, SRCCOPY);
  MarkChangedInside(block.target);
}

void GdiSurface::BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) {
  // AlphaBlend rounds each channel to the nearest value; the tints and the
  // peek are the exact integer formula, so the blend works on the bits.
  const GdiSurface& other = SameKind(source);
  const ClippedBlock block = ClipBlock(from, to, other.width_, other.height_, width_, height_);
  if (block.target.Empty()) return;
  alpha = std::clamp(alpha, 0, 255);
  GdiFlush();
  for (int y = block.target.top; y < block.target.bottom; ++y) {
    const std::uint32_t* in =
        other.bits_ + static_cast<std::size_t>(block.source.y + y - block.target.top) * other.width_;
    std::uint32_t* out = bits_ + static_cast<std::size_t>(y) * width_;
    for (int x = block.target.left; x < block.target.right; ++x)
      out[x] = BlendPixel(in[block.source.x + x - block.target.left], out[x], alpha);
  }
  MarkChangedInside(block.target);
}

void GdiSurface::CopyTo(HDC target, const RECT& area) const {
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
         SRCCOPY);
}

}  // namespace tobrek::win32
