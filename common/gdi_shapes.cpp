#include "common/gdi_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tobrek {

namespace {

using Wide = std::int64_t;

// num / den rounded up, for den > 0.
Wide CeilDiv(Wide num, Wide den) { return num >= 0 ? (num + den - 1) / den : -(-num / den); }

void AddSpan(std::vector<Span>& spans, Wide y, Wide left, Wide right, Box clip) {
  if (y < clip.top || y >= clip.bottom) return;
  left = std::max<Wide>(left, clip.left);
  right = std::min<Wide>(right, clip.right);
  if (left < right) spans.push_back({static_cast<int>(y), static_cast<int>(left), static_cast<int>(right)});
}

void Append(std::vector<Span>& to, const std::vector<Span>& more) { to.insert(to.end(), more.begin(), more.end()); }

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// A row of the ellipse: its pixels lo ... hi, both in.
struct Run {
  Wide lo = 0;
  Wide hi = -1;
};

// The widest run of every row of the ellipse whose pen runs through the
// centres of the box's outer pixels: one quadrant is walked from the
// middle of a side towards the top (or bottom), choosing at each step the
// pixel nearest the curve by the error of the curve's implicit equation in
// whole numbers; the widths are kept as whole pixel counts, so odd and even
// sizes come out of the same walk (A. Zingl's ellipse in a rectangle).
std::vector<std::optional<Run>> EllipseRuns(int left, int top, int width, int height) {
  std::vector<std::optional<Run>> rows(static_cast<std::size_t>(height));
  const Wide a = width - 1, b = height - 1, odd = b & 1;
  Wide stepX = 4 * (1 - a) * b * b;
  Wide stepY = 4 * (odd + 1) * a * a;
  Wide error = stepX + stepY + odd * a * a;
  const Wide growX = 8 * b * b, growY = 8 * a * a;
  Wide lo = left, hi = left + a;
  Wide below = top + (b + 1) / 2, above = below - odd;
  auto mark = [&](Wide y) {
    const Wide row = y - top;
    // The first run a row gets is its widest: the walk only narrows.
    if (row >= 0 && row < height && !rows[static_cast<std::size_t>(row)])
      rows[static_cast<std::size_t>(row)] = Run{lo, hi};
  };
  while (lo <= hi) {
    mark(below);
    mark(above);
    const Wide twice = 2 * error;
    if (twice <= stepY) {
      ++below;
      --above;
      stepY += growY;
      error += stepY;
    }
    if (twice >= stepX) {
      ++lo;
      --hi;
      stepX += growX;
      error += stepX;
    }
  }
  return rows;
}

// How far each side of a wide pen lies from its line, in whole pixels: the
// perpendicular of half the width, each part rounded as GDI rounds it (up
// when positive, to the nearest when not; the rows of a line falling to the
// right round the other way round).
struct PenSides {
  Point one;    // towards (-dy, dx)
  Point other;  // towards (dy, -dx)
};

int RoundAwayUp(double v) {
  constexpr double kSlack = 1e-9;  // a whole number computed a hair off stays whole
  return v > kSlack ? static_cast<int>(std::ceil(v - kSlack)) : static_cast<int>(std::floor(v + 0.5 + kSlack));
}

int RoundAwayDown(double v) { return -RoundAwayUp(-v); }

PenSides SidesOf(Point from, Point to, int width) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double scale = width / (2.0 * std::hypot(dx, dy));
  const double sx = -dy * scale, sy = dx * scale;
  const bool fallsRight = dx * dy > 0;
  auto roundY = fallsRight ? RoundAwayDown : RoundAwayUp;
  return {{RoundAwayUp(sx), roundY(sy)}, {RoundAwayUp(-sx), roundY(-sy)}};
}

std::vector<Span> ThinLine(Point from, Point to, Box clip) {
  std::vector<Span> spans;
  const Wide dx = Wide{to.x} - from.x, dy = Wide{to.y} - from.y;
  const Wide steps = std::max(std::llabs(dx), std::llabs(dy));
  const bool acrossFirst = std::llabs(dx) >= std::llabs(dy);
  for (Wide i = 0; i < steps; ++i) {
    // The other coordinate rounded to the nearest pixel, halves downward.
    if (acrossFirst) {
      AddSpan(spans, from.y + CeilDiv(2 * dy * i - steps, 2 * steps), from.x + (dx > 0 ? i : -i),
              from.x + (dx > 0 ? i : -i) + 1, clip);
    } else {
      const Wide x = from.x + CeilDiv(2 * dx * i - steps, 2 * steps);
      AddSpan(spans, from.y + (dy > 0 ? i : -i), x, x + 1, clip);
    }
  }
  return spans;
}

std::vector<Span> WideLine(Point from, Point to, int width, Box clip) {
  const PenSides sides = SidesOf(from, to, width);
  return PolygonInside({Plus(from, sides.one), Plus(to, sides.one), Plus(to, sides.other), Plus(from, sides.other)},
                       clip);
}

int Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// The corner where two wide edges meet at `at`: their outer sides carried
// on to where they cross (rounded to a pixel), or cut straight across
// where that point would lie more than ten half-widths out.
std::vector<Span> MitreJoin(Point before, Point at, Point after, int width, Box clip) {
  const Point in{at.x - before.x, at.y - before.y}, out{after.x - at.x, after.y - at.y};
  const Wide turn = Wide{in.x} * out.y - Wide{in.y} * out.x;  // cppcheck-suppress redundantAssignment
  if (turn == 0) return {};
  const PenSides first = SidesOf(before, at, width), second = SidesOf(at, after, width);
  const bool firstOne = Dot(first.one, out) < Dot(first.other, out);
  const bool secondOne = Dot(second.one, in) > Dot(second.other, in);
  const Point outer1 = Plus(at, firstOne ? first.one : first.other);
  const Point inner1 = Plus(at, firstOne ? first.other : first.one);
  const Point outer2 = Plus(at, secondOne ? second.one : second.other);
  const Point inner2 = Plus(at, secondOne ? second.other : second.one);
  const double t =
      (static_cast<double>(outer2.x - outer1.x) * out.y - static_cast<double>(outer2.y - outer1.y) * out.x) /
      static_cast<double>(turn);
  const double tipX = outer1.x + t * in.x, tipY = outer1.y + t * in.y;
  constexpr double kMitreLimit = 10;
  if (std::hypot(tipX - at.x, tipY - at.y) > kMitreLimit * width / 2.0) {
    return PolygonInside({inner1, outer1, outer2, inner2}, clip);
  }
  const Point tip{static_cast<int>(std::floor(tipX + 0.5)), static_cast<int>(std::floor(tipY + 0.5))};
  return PolygonInside({inner1, outer1, tip, outer2, inner2}, clip);
}

}  // namespace

Figure EllipseFigure(Box box, Box clip) {
  const int left = std::min(box.left, box.right), right = std::max(box.left, box.right);
  const int top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
  const int width = right - left, height = bottom - top;
  Figure figure;
  // A single pixel is too small to draw at all.
  if (width <= 0 || height <= 0 || (width == 1 && height == 1)) return figure;
  // Too thin for a curve: the pen covers the whole box.
  if (width <= 2 || height <= 2) {
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y)
      AddSpan(figure.pen, y, left, right, clip);
    return figure;
  }
  const std::vector<std::optional<Run>> rows = EllipseRuns(left, top, width, height);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!rows[row]) continue;
    const Run run = *rows[row];
    const Wide y = top + static_cast<Wide>(row);
    // The pen is the edge of the filled shape: a pixel is inside when its
    // four neighbours are all in the shape.
    const std::optional<Run> up = row > 0 ? rows[row - 1] : std::nullopt;
    const std::optional<Run> down = row + 1 < rows.size() ? rows[row + 1] : std::nullopt;
    Wide insideLo = run.hi + 1, insideHi = run.hi;  // none
    if (up && down) {
      insideLo = std::max({run.lo + 1, up->lo, down->lo});
      insideHi = std::min({run.hi - 1, up->hi, down->hi});
    }
    if (insideLo > insideHi) {
      AddSpan(figure.pen, y, run.lo, run.hi + 1, clip);
      continue;
    }
    AddSpan(figure.pen, y, run.lo, insideLo, clip);
    AddSpan(figure.inside, y, insideLo, insideHi + 1, clip);
    AddSpan(figure.pen, y, insideHi + 1, run.hi + 1, clip);
  }
  return figure;
}

std::vector<Span> PolygonInside(const std::vector<Point>& points, Box clip) {
  std::vector<Span> spans;
  if (points.size() < 3) return spans;
  const Box bounds = BoundsOf(points);
  std::vector<Wide> crossings;
  for (int y = std::max(bounds.top, clip.top); y < std::min(bounds.bottom, clip.bottom); ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Point upper = points[i], lower = points[(i + 1) % points.size()];
      if (upper.y == lower.y) continue;
      if (upper.y > lower.y) std::swap(upper, lower);
      // An edge holds its top row, not its bottom one.
      if (y < upper.y || y >= lower.y) continue;
      // The first pixel at or right of where the edge crosses the row.
      crossings.push_back(upper.x + CeilDiv(Wide{y - upper.y} * (lower.x - upper.x), lower.y - upper.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) AddSpan(spans, y, crossings[k], crossings[k + 1], clip);
  }
  return spans;
}

std::vector<Span> LineSpans(Point from, Point to, int penWidth, Box clip) {
  if (from == to) return {};
  return penWidth <= 1 ? ThinLine(from, to, clip) : WideLine(from, to, penWidth, clip);
}

std::vector<Span> PolygonPen(const std::vector<Point>& points, int penWidth, Box clip) {
  std::vector<Span> spans;
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) Append(spans, LineSpans(points[i], points[(i + 1) % count], penWidth, clip));
  if (penWidth <= 1 || count < 3) return spans;
  for (std::size_t i = 0; i < count; ++i) {
    const Point before = points[(i + count - 1) % count], at = points[i], after = points[(i + 1) % count];
    if (before == at || at == after) continue;
    Append(spans, MitreJoin(before, at, after, penWidth, clip));
  }
  return spans;
}

}  // namespace tobrek
