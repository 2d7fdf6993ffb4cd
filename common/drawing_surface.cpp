#include "common/drawing_surface.h"

#include <algorithm>

namespace tobrek {

Box Box::United(const Box& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Box Box::Intersected(const Box& other) const {
  const Box both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                 std::min(bottom, other.bottom)};
  return both.Empty() ? Box{} : both;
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

void DrawingSurface::MarkChanged(Box box) { changed_ = changed_.United(box.Intersected({0, 0, Width(), Height()})); }

}  // namespace tobrek
