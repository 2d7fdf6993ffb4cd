#pragma once
// The drawing surface over a QImage: QPainter without antialiasing for
// boxes and text, the classic shapes' own pixels for ellipses, polygons and
// lines, the exact integer blend, and row copies for the tiles.
#include <QImage>

#include "common/drawing_surface.h"
#include "common/gdi_shapes.h"

namespace tobrek::qt {

class QImageSurface final : public DrawingSurface {
 public:
  QImageSurface(int width, int height, Rgb background);

  const QImage& Image() const { return image_; }

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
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
  Box Bounds() const { return {0, 0, Width(), Height()}; }
  // Rows of pixels inside the image set to one colour.
  void PaintSpans(const std::vector<Span>& spans, Rgb colour);

  QImage image_;
  Rgb background_;
};

QColor ToQColor(Rgb colour);
Rgb FromQRgb(QRgb pixel);

}  // namespace tobrek::qt
