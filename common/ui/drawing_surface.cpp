#include "common/ui/drawing_surface.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cstring>

namespace tobrek::ui {

namespace {

QPen PlainPen(QColor color, int width) {
  QPen pen(color);
  pen.setWidth(width);
  // Flat caps keep the end point out of the line.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

DrawingSurface::DrawingSurface(int width, int height, QColor background)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), background_(background) {
  image_.fill(background_);
}

void DrawingSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == Width() && height == Height()) return;
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(background_);
  QPainter painter(&resized);
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(resized);
}

void DrawingSurface::FillRect(int left, int top, int right, int bottom, QColor color) {
  if (right <= left || bottom <= top) return;
  QPainter painter(&image_);
  painter.fillRect(QRect(left, top, right - left, bottom - top), color);
}

void DrawingSurface::Rectangle(int left, int top, int right, int bottom, QColor fill, QColor outline) {
  if (right <= left || bottom <= top) return;
  FillRect(left, top, right, bottom, fill);
  if (outline == fill) return;
  QPainter painter(&image_);
  painter.setPen(PlainPen(outline, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void DrawingSurface::Ellipse(int left, int top, int right, int bottom, QColor fill, QColor outline) {
  if (right - left < 2 || bottom - top < 2) return;
  QPainter painter(&image_);
  painter.setPen(PlainPen(outline, 1));
  painter.setBrush(fill);
  // With a one-pixel pen Qt's ellipse spans width + 1 pixels.
  painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void DrawingSurface::Polygon(const std::vector<QPoint>& points, QColor fill, QColor pen, int penWidth) {
  if (points.size() < 2) return;
  QPainter painter(&image_);
  painter.setPen(PlainPen(pen, penWidth));
  painter.setBrush(fill);
  QPolygon polygon;
  for (const QPoint& point : points) polygon << point;
  painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void DrawingSurface::Line(QPoint from, QPoint to, QColor pen, int penWidth) {
  if (from == to) return;
  QPainter painter(&image_);
  painter.setPen(PlainPen(pen, penWidth));
  painter.drawLine(from, to);
}

void DrawingSurface::DrawEdge(int left, int top, int right, int bottom, EdgeKind kind, const QPalette& palette) {
  if (right - left < 4 || bottom - top < 4) return;
  const QColor light = palette.color(QPalette::Midlight);
  const QColor highlight = palette.color(QPalette::Light);
  const QColor shadow = palette.color(QPalette::Dark);
  const QColor darkShadow = palette.color(QPalette::Shadow);
  const bool raised = kind == EdgeKind::Raised;
  const QColor outerTopLeft = raised ? light : shadow;
  const QColor innerTopLeft = raised ? highlight : darkShadow;
  const QColor innerBottomRight = raised ? shadow : light;
  const QColor outerBottomRight = raised ? darkShadow : highlight;

  // One frame: top and left first, then bottom and right over the corners
  // they share, as the classic 3-D border is drawn.
  auto frame = [&](int l, int t, int r, int b, QColor topLeft, QColor bottomRight) {
    FillRect(l, t, r, t + 1, topLeft);
    FillRect(l, t, l + 1, b, topLeft);
    FillRect(l, b - 1, r, b, bottomRight);
    FillRect(r - 1, t, r, b, bottomRight);
  };
  frame(left, top, right, bottom, outerTopLeft, outerBottomRight);
  frame(left + 1, top + 1, right - 1, bottom - 1, innerTopLeft, innerBottomRight);
}

void DrawingSurface::DrawText(int x, int y, const QString& text, const QFont& font, QColor color) {
  QPainter painter(&image_);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QRect(x, y, Width() + 4096, Height() + 4096), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   text);
}

void DrawingSurface::CopyFrom(const DrawingSurface& source, int sourceX, int sourceY, int width, int height, int x,
                              int y) {
  // Row by row through raw pointers: a board redraw copies thousands of
  // tiles, and a painter per tile or a scanLine() per row (each call checks
  // whether the image is shared) would cost more than the copying itself.
  const int left = std::max({0, x, x - sourceX});
  const int right = std::min({Width(), x + width, x + source.Width() - sourceX});
  const int top = std::max({0, y, y - sourceY});
  const int bottom = std::min({Height(), y + height, y + source.Height() - sourceY});
  if (right <= left || bottom <= top) return;
  const qsizetype stride = image_.bytesPerLine();
  const qsizetype sourceStride = source.image_.bytesPerLine();
  // bits() first: should it detach, a copy from this same surface then
  // reads the detached pixels.
  uchar* target = image_.bits() + top * stride + qsizetype(left) * sizeof(QRgb);
  const uchar* from =
      source.image_.constBits() + (top - y + sourceY) * sourceStride + qsizetype(left - x + sourceX) * sizeof(QRgb);
  const std::size_t rowBytes = std::size_t(right - left) * sizeof(QRgb);
  for (int row = top; row < bottom; ++row, target += stride, from += sourceStride) std::memmove(target, from, rowBytes);
}

void DrawingSurface::BlendFrom(const DrawingSurface& source, int sourceX, int sourceY, int width, int height, int x,
                               int y, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  for (int row = 0; row < height; ++row) {
    const int dy = y + row, sy = sourceY + row;
    if (dy < 0 || dy >= Height() || sy < 0 || sy >= source.Height()) continue;
    auto* target = reinterpret_cast<QRgb*>(image_.scanLine(dy));
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy));
    for (int column = 0; column < width; ++column) {
      const int dx = x + column, sx = sourceX + column;
      if (dx < 0 || dx >= Width() || sx < 0 || sx >= source.Width()) continue;
      auto mix = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha)) / 255; };
      const QRgb s = from[sx], d = target[dx];
      target[dx] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
    }
  }
}

}  // namespace tobrek::ui
