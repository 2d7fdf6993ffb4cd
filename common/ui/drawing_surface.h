#pragma once
// An off-screen picture with the drawing operations both programs paint
// with. Coordinates are pixels; boxes run from (left, top) up to but not
// including (right, bottom), and a line covers its first point, not its last.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <vector>

namespace tobrek::ui {

enum class EdgeKind { Raised, Sunken };

class DrawingSurface {
 public:
  DrawingSurface(int width, int height, QColor background);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }
  QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }

  // Changes the size; what lies inside both sizes is kept, the rest is
  // the background colour.
  void Resize(int width, int height);

  void FillRect(int left, int top, int right, int bottom, QColor color);
  // A box filled with `fill` inside a one-pixel outline.
  void Rectangle(int left, int top, int right, int bottom, QColor fill, QColor outline);
  void Ellipse(int left, int top, int right, int bottom, QColor fill, QColor outline);
  // A polygon filled by the alternate (odd-even) rule under a pen.
  void Polygon(const std::vector<QPoint>& points, QColor fill, QColor pen, int penWidth);
  void Line(QPoint from, QPoint to, QColor pen, int penWidth);
  // A two-pixel 3-D border just inside the box; the inside is untouched.
  void DrawEdge(int left, int top, int right, int bottom, EdgeKind kind, const QPalette& palette);
  // Text with its top-left corner at (x, y), background untouched.
  void DrawText(int x, int y, const QString& text, const QFont& font, QColor color);

  // Copies a block of `source` here unchanged.
  void CopyFrom(const DrawingSurface& source, int sourceX, int sourceY, int width, int height, int x, int y);
  // Blends a block of `source` over this one with a constant alpha:
  // every channel becomes (source x a + old x (255 - a)) / 255.
  void BlendFrom(const DrawingSurface& source, int sourceX, int sourceY, int width, int height, int x, int y,
                 int alpha);

 private:
  QImage image_;
  QColor background_;
};

}  // namespace tobrek::ui
