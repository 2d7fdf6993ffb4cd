#pragma once
// The pixels of the classic GDI's filled shapes and pen strokes, worked
// out here so that a surface without GDI paints exactly what Ellipse,
// Polygon (alternate fill) and LineTo paint: the same ellipse outline,
// the same polygon edges, the same wide pens. Each figure comes as rows of
// pixels; a surface fills the brush's rows first and draws the pen's over
// them. Only rows and columns inside `clip` are produced, so a figure far
// outside a surface costs nothing.
#include <vector>

#include "common/drawing_surface.h"

namespace tobrek {

// The pixels left ... right - 1 of row y.
struct Span {
  int y = 0;
  int left = 0;
  int right = 0;
  bool operator==(const Span&) const = default;
};

// What the brush fills and what the pen then draws over it.
struct Figure {
  std::vector<Span> inside;
  std::vector<Span> pen;
};

// An ellipse filling its box (right column and bottom row left out) under
// a one-pixel pen.
Figure EllipseFigure(Box box, Box clip);

// The inside of a closed polygon by the alternate (odd-even) rule: the
// pixels whose top-left corner lies inside, left edges in, right edges out.
std::vector<Span> PolygonInside(const std::vector<Point>& points, Box clip);

// A line from `from` to `to`: one pixel wide, without its last point; or a
// pen `penWidth` pixels wide with flat ends at both points.
std::vector<Span> LineSpans(Point from, Point to, int penWidth, Box clip);

// The pen around a closed polygon: one-pixel lines, or wide ones meeting
// in mitred corners.
std::vector<Span> PolygonPen(const std::vector<Point>& points, int penWidth, Box clip);

}  // namespace tobrek
