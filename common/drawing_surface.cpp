#include "common/drawing_surface.h"

#include <algorithm>

namespace tobrek {

Box BoundsOf(const std::vector<Point>& points) {
  if (points.empty()) return {};
  Box bounds{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const Point& point : points) {
    bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y), std::max(bounds.right, point.x),
              std::max(bounds.bottom, point.y)};
  }
  return bounds;
}

void DrawEdgeFrames(DrawingSurface& surface, Box box, EdgeKind kind, const SystemColours& colours, int frameWidth) {
  const int w = frameWidth;
  if (w < 1 || box.Width() < 4 * w || box.Height() < 4 * w) return;
  const bool raised = kind == EdgeKind::Raised;
  const Rgb outerTopLeft = raised ? colours.light : colours.shadow;
  const Rgb innerTopLeft = raised ? colours.highlight : colours.darkShadow;
  const Rgb innerBottomRight = raised ? colours.shadow : colours.light;
  const Rgb outerBottomRight = raised ? colours.darkShadow : colours.highlight;

  // One frame: top and left first, then bottom and right over the corners
  // they share, as the classic 3-D border is drawn.
  auto frame = [&surface, w](Box b, Rgb topLeft, Rgb bottomRight) {
    surface.FillRect({b.left, b.top, b.right, b.top + w}, topLeft);
    surface.FillRect({b.left, b.top, b.left + w, b.bottom}, topLeft);
    surface.FillRect({b.left, b.bottom - w, b.right, b.bottom}, bottomRight);
    surface.FillRect({b.right - w, b.top, b.right, b.bottom}, bottomRight);
  };
  frame(box, outerTopLeft, outerBottomRight);
  frame({box.left + w, box.top + w, box.right - w, box.bottom - w}, innerTopLeft, innerBottomRight);
}

void DrawingSurface::DrawEdge(Box box, EdgeKind kind, const SystemColours& colours) {
  DrawEdgeFrames(*this, box, kind, colours, 1);
}

Box DrawingSurface::TakeChanged() {
  const Box changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace tobrek
