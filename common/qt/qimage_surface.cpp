#include "common/qt/qimage_surface.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

#include "common/gdi_shapes.h"
#include "common/qt/fonts.h"
#include "common/qt/simulated_bold.h"

namespace tobrek::qt {

namespace {

QPen PlainPen(Rgb colour, int width) {
  QPen pen(ToQColor(colour));
  pen.setWidth(width);
  // Flat caps keep the end point out of the line.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// The surface a block comes from: a program's surfaces all come from its
// one platform, and a check per tile would cost as much as the copy.
const QImageSurface& SameKind(const DrawingSurface& source) { return static_cast<const QImageSurface&>(source); }

}  // namespace

QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

Rgb FromQRgb(QRgb pixel) {
  return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
          static_cast<std::uint8_t>(qBlue(pixel))};
}

QImageSurface::QImageSurface(int width, int height, Rgb background)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), background_(background) {
  image_.fill(ToQColor(background_));
  MarkAllChanged();
}

Rgb QImageSurface::Pixel(int x, int y) const { return FromQRgb(image_.pixel(x, y)); }

void QImageSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == Width() && height == Height()) return;
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(ToQColor(background_));
  QPainter painter(&resized);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(resized);
  MarkAllChanged();
}

void QImageSurface::FillRect(Box box, Rgb colour) {
  if (box.Empty()) return;
  QPainter painter(&image_);
  painter.fillRect(QRect(box.left, box.top, box.Width(), box.Height()), ToQColor(colour));
  MarkChanged(box);
}

void QImageSurface::Rectangle(Box box, Rgb fill, Rgb outline) {
  if (box.Empty()) return;
  FillRect(box, fill);
  if (outline == fill) return;
  QPainter painter(&image_);
  painter.setPen(PlainPen(outline, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
}

void QImageSurface::Ellipse(Box box, Rgb fill, Rgb outline) {
  if (box.Width() < 2 || box.Height() < 2) return;
  const Figure figure = EllipseFigure(box, Bounds());
  PaintSpans(figure.inside, fill);
  PaintSpans(figure.pen, outline);
  MarkChanged(box);
}

void QImageSurface::Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) {
  if (points.size() < 2) return;
  PaintSpans(PolygonInside(points, Bounds()), fill);
  PaintSpans(PolygonPen(points, penWidth, Bounds()), pen);
  MarkChanged(GrownByPen(BoundsOf(points), penWidth));
}

void QImageSurface::Line(Point from, Point to, Rgb pen, int penWidth) {
  if (from == to) return;
  PaintSpans(LineSpans(from, to, penWidth, Bounds()), pen);
  MarkChanged(GrownByPen(BoundsOf({from, to}), penWidth));
}

void QImageSurface::PaintSpans(const std::vector<Span>& spans, Rgb colour) {
  const QRgb pixel = ToQColor(colour).rgb();
  for (const Span& span : spans) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(span.y));
    std::fill(row + span.left, row + span.right, pixel);
  }
}

void QImageSurface::DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) {
  QPainter painter(&image_);
  painter.setPen(ToQColor(colour));
  const QRect touched = GdiText(ToQFont(font)).Draw(painter, QPoint(at.x, at.y), QString::fromStdString(text));
  MarkChanged({touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1});
}

void QImageSurface::CopyFrom(const DrawingSurface& source, Box from, Point to) {
  const QImageSurface& other = SameKind(source);
  // Row by row through raw pointers: a board redraw copies thousands of
  // tiles, and a painter per tile or a scanLine() per row (each call checks
  // whether the image is shared) would cost more than the copying itself.
  const ClippedBlock block = ClipBlock(from, to, other.Width(), other.Height(), Width(), Height());
  if (block.target.Empty()) return;
  const qsizetype stride = image_.bytesPerLine();
  const qsizetype sourceStride = other.image_.bytesPerLine();
  // bits() first: should it detach, a copy from this same surface then
  // reads the detached pixels.
  uchar* target = image_.bits() + block.target.top * stride + qsizetype(block.target.left) * sizeof(QRgb);
  const uchar* row =
      other.image_.constBits() + block.source.y * sourceStride + qsizetype(block.source.x) * sizeof(QRgb);
  const std::size_t rowBytes = std::size_t(block.target.Width()) * sizeof(QRgb);
  for (int y = block.target.top; y < block.target.bottom; ++y, target += stride, row += sourceStride)
    std::memmove(target, row, rowBytes);
  MarkChangedInside(block.target);
}

void QImageSurface::BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) {
  const QImageSurface* other = &SameKind(source);
  alpha = std::clamp(alpha, 0, 255);
  const ClippedBlock block = ClipBlock(from, to, other->Width(), other->Height(), Width(), Height());
  if (block.target.Empty()) return;
  // The source rows are read before this image's rows are written, so a
  // blend within one surface (the sheet's tints) reads the old pixels.
  for (int y = block.target.top; y < block.target.bottom; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(other->image_.constScanLine(block.source.y + y - block.target.top));
    auto* target = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = block.target.left; x < block.target.right; ++x)
      target[x] = BlendPixel(row[block.source.x + x - block.target.left], target[x], alpha);
  }
  MarkChangedInside(block.target);
}

}  // namespace tobrek::qt
