#include "common/win32/gdi_surface.h"

#include <new>

namespace tobrek::win32 {

GdiSurface::GdiSurface(int width, int height, COLORREF background) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 is the top row
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = dc_ ? CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (!bitmap_) {
    if (dc_) DeleteDC(dc_);
    throw std::bad_alloc();
  }
  bits_ = static_cast<const std::uint32_t*>(bits);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  FillRect(0, 0, width, height, background);
}

GdiSurface::~GdiSurface() {
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF GdiSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  // GDI may still hold drawing calls back; the bits are only current after a flush.
  GdiFlush();
  const std::uint32_t bgr = bits_[static_cast<std::size_t>(y) * width_ + x];
  return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

void GdiSurface::FillRect(int left, int top, int right, int bottom, COLORREF color) {
  const RECT box{left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(color);
  ::FillRect(dc_, &box, brush);
  DeleteObject(brush);
}

template <typename Draw>
void GdiSurface::WithPenAndBrush(COLORREF pen, COLORREF brush, Draw draw) {
  HPEN penHandle = CreatePen(PS_SOLID, 1, pen);
  HBRUSH brushHandle = CreateSolidBrush(brush);
  HGDIOBJ oldPen = SelectObject(dc_, penHandle);
  HGDIOBJ oldBrush = SelectObject(dc_, brushHandle);
  draw();
  SelectObject(dc_, oldBrush);
  SelectObject(dc_, oldPen);
  DeleteObject(brushHandle);
  DeleteObject(penHandle);
}

void GdiSurface::Rectangle(int left, int top, int right, int bottom, COLORREF fill, COLORREF outline) {
  WithPenAndBrush(outline, fill, [&] { ::Rectangle(dc_, left, top, right, bottom); });
}

void GdiSurface::Ellipse(int left, int top, int right, int bottom, COLORREF fill, COLORREF outline) {
  WithPenAndBrush(outline, fill, [&] { ::Ellipse(dc_, left, top, right, bottom); });
}

void GdiSurface::DrawText(int x, int y, std::wstring_view text, const GdiFont& font, COLORREF color) {
  HGDIOBJ oldFont = SelectObject(dc_, font.Handle());
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, color);
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutW(dc_, x, y, text.data(), static_cast<int>(text.size()));
  SelectObject(dc_, oldFont);
}

void GdiSurface::CopyTo(HDC target, const RECT& area) const {
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
         SRCCOPY);
}

}  // namespace tobrek::win32
