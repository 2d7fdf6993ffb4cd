// The portable shapes against GDI itself: every ellipse size, polygons and
// lines of every slope and pen width, drawn both ways and compared pixel
// for pixel.
#include "common/gdi_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/win32/gdi_surface.h"

namespace tobrek {
namespace {

constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kBrush{255, 0, 0};
constexpr Rgb kPen{0, 0, 255};
constexpr int kSize = 96;

// A picture painted from spans, as a surface without GDI paints it.
class SpanPicture {
 public:
  SpanPicture() : pixels_(kSize * kSize, kPaper) {}
  void Paint(const std::vector<Span>& spans, Rgb colour) {
    for (const Span& span : spans)
      for (int x = span.left; x < span.right; ++x) pixels_[span.y * kSize + x] = colour;
  }
  Rgb At(int x, int y) const { return pixels_[y * kSize + x]; }

 private:
  std::vector<Rgb> pixels_;
};

constexpr Box kClip{0, 0, kSize, kSize};

// The pixels where the two pictures differ.
std::vector<Point> Differences(const DrawingSurface& gdi, const SpanPicture& spans) {
  std::vector<Point> differ;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (gdi.Pixel(x, y) != spans.At(x, y)) differ.push_back({x, y});
  return differ;
}

std::string Describe(const std::vector<Point>& points) {
  std::string text;
  for (const Point& p : points) text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
  return text;
}

// The smallest angle between the edges at a corner, in degrees.
double SharpestCorner(const std::vector<Point>& points) {
  double sharpest = 180;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point at = points[i], before = points[(i + points.size() - 1) % points.size()],
                after = points[(i + 1) % points.size()];
    const double a = std::atan2(before.y - at.y, before.x - at.x), b = std::atan2(after.y - at.y, after.x - at.x);
    double angle = std::abs(a - b) * 180 / 3.14159265358979;
    if (angle > 180) angle = 360 - angle;
    sharpest = std::min(sharpest, angle);
  }
  return sharpest;
}

TEST(GdiShapesTest, EllipsesOfEverySizeAreGdisOwn) {
  for (int width = 2; width <= 40; ++width)
    for (int height = 2; height <= 40; ++height) {
      // Wine's GDI leaves gaps in ellipses thinner than five pixels and
      // longer than 24, and now and then smears a whole row across the
      // picture for one five pixels thin: no measure of anything.
      if (std::min(width, height) <= 5 && std::max(width, height) > 24) continue;
      const Box box = Box::At({7, 5}, width, height);
      win32::GdiSurface gdi(kSize, kSize, kPaper);
      gdi.Ellipse(box, kBrush, kPen);
      SpanPicture spans;
      const Figure figure = EllipseFigure(box, kClip);
      spans.Paint(figure.inside, kBrush);
      spans.Paint(figure.pen, kPen);
      const std::vector<Point> differ = Differences(gdi, spans);
      EXPECT_TRUE(differ.empty()) << width << " x " << height << ": " << Describe(differ);
    }
}

TEST(GdiShapesTest, LinesOfEverySlopeAndWidthAreGdisOwn) {
  const Point from{48, 48};
  for (int width : {1, 2, 3})
    for (int dx = -20; dx <= 20; ++dx)
      for (int dy = -20; dy <= 20; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const Point to{from.x + dx, from.y + dy};
        win32::GdiSurface gdi(kSize, kSize, kPaper);
        gdi.Line(from, to, kPen, width);
        SpanPicture spans;
        spans.Paint(LineSpans(from, to, width, kClip), kPen);
        const std::vector<Point> differ = Differences(gdi, spans);
        EXPECT_TRUE(differ.empty()) << "width " << width << " to " << dx << "," << dy << ": " << Describe(differ);
      }
}

TEST(GdiShapesTest, PolygonsAreGdisOwnButForTheTipOfAWideCorner) {
  constexpr int kMitreReach = 6;
  std::mt19937 random(18);
  std::uniform_int_distribution<int> coordinate(4, kSize - 5);
  std::uniform_int_distribution<int> corners(3, 6);
  int exactWideOnes = 0;
  constexpr int kPolygons = 80;
  for (int i = 0; i < kPolygons;) {
    std::vector<Point> points(corners(random));
    for (Point& point : points) point = {coordinate(random), coordinate(random)};
    // A mitre in a corner sharper than this reaches far out, its tip
    // placed by GDI's own arithmetic.
    if (SharpestCorner(points) < 30) continue;
    ++i;
    for (int width : {1, 2}) {
      win32::GdiSurface gdi(kSize, kSize, kPaper);
      gdi.Polygon(points, kBrush, kPen, width);
      SpanPicture spans;
      spans.Paint(PolygonInside(points, kClip), kBrush);
      spans.Paint(PolygonPen(points, width, kClip), kPen);
      std::vector<Point> differ = Differences(gdi, spans);
      if (width == 1) {
        EXPECT_TRUE(differ.empty()) << "polygon " << i << ": " << Describe(differ);
        continue;
      }
      exactWideOnes += differ.empty();
      // Now and then GDI places the tip of a mitred corner a few pixels
      // off ours; the sides and the inside are GDI's to the pixel.
      std::erase_if(differ, [&](Point p) {
        for (const Point& corner : points)
          if (std::abs(p.x - corner.x) <= kMitreReach && std::abs(p.y - corner.y) <= kMitreReach) return true;
        return false;
      });
      EXPECT_TRUE(differ.empty()) << "polygon " << i << " with a wide pen: " << Describe(differ) << "of "
                                  << Describe(points);
    }
  }
  EXPECT_GT(exactWideOnes, kPolygons * 3 / 4) << "most wide corners are exact";
}

}  // namespace
}  // namespace tobrek
