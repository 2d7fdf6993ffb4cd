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

void DrawingSurface::DrawEdge(Box box, EdgeKind kind, const SystemColours& colours) {
  if (box.Width() < 4 || box.Height() < 4) return;
  const bool raised = kind == EdgeKind::Raised;
  const Rgb outerTopLeft = raised ? colours.light : colours.shadow;
  const Rgb innerTopLeft = raised ? colours.highlight : colours.darkShadow;
  const Rgb innerBottomRight = raised ? colours.shadow : colours.light;
  const Rgb outerBottomRight = raised ? colours.darkShadow : colours.highlight;

  // One frame: top and left first, then bottom and right over the corners
  // they share, as the classic 3-D border is drawn.
  auto frame = [this](Box b, Rgb topLeft, Rgb bottomRight) {
    FillRect({b.left, b.top, b.right, b.top + 1}, topLeft);
    FillRect({b.left, b.top, b.left + 1, b.bottom}, topLeft);
    FillRect({b.left, b.bottom - 1, b.right, b.bottom}, bottomRight);
    FillRect({b.right - 1, b.top, b.right, b.bottom}, bottomRight);
  };
  frame(box, outerTopLeft, outerBottomRight);
  frame({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, innerTopLeft, innerBottomRight);
}

Box DrawingSurface::TakeChanged() {
  const Box changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace tobrek
