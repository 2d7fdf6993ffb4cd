#include "web/common/pixel_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tobrek::web {

namespace {

struct Vertex {
  double x;
  double y;
};

// The pixels of row y whose centres lie inside the polygon: the crossings
// of the row's centre line, paired off in order.
void AddRowRuns(const std::vector<Vertex>& vertices, int y, std::vector<PixelRun>& runs) {
  const double centre = y + 0.5;
  std::vector<double> crossings;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex a = vertices[i];
    const Vertex b = vertices[(i + 1) % vertices.size()];
    // Each edge counts once for a row: its lower end in, its upper end out.
    if ((a.y <= centre) == (b.y <= centre)) continue;
    crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(crossings.begin(), crossings.end());
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const int left = static_cast<int>(std::ceil(crossings[i] - 0.5));
    const int right = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
    if (right > left) runs.push_back({y, left, right});
  }
}

std::vector<PixelRun> FilledRuns(const std::vector<Vertex>& vertices) {
  std::vector<PixelRun> runs;
  if (vertices.size() < 3) return runs;
  double top = vertices.front().y, bottom = top;
  for (const Vertex& v : vertices) {
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
  }
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y)
    AddRowRuns(vertices, y, runs);
  return runs;
}

}  // namespace

std::vector<PixelRun> EllipseRuns(Box box) {
  std::vector<PixelRun> runs;
  if (box.Width() < 2 || box.Height() < 2) return runs;
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
  for (int y = box.top; y < box.bottom; ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    const double reach = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // The pixels whose centres lie within the reach of the middle.
    const int left = std::max(box.left, static_cast<int>(std::ceil(cx - reach - 0.5)));
    const int right = std::min(box.right, static_cast<int>(std::floor(cx + reach - 0.5)) + 1);
    if (right > left) runs.push_back({y, left, right});
  }
  return runs;
}

std::vector<PixelRun> PolygonRuns(const std::vector<Point>& points) {
  std::vector<Vertex> vertices;
  for (const Point& p : points) vertices.push_back({double(p.x), double(p.y)});
  return FilledRuns(vertices);
}

std::vector<PixelRun> LineRuns(Point from, Point to, int penWidth) {
  std::vector<PixelRun> runs;
  if (from == to) return runs;
  if (penWidth <= 1) {
    // One pixel a step along the longer axis, the last point left out.
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 0; step < steps; ++step) {
      const int x = from.x + static_cast<int>(std::lround(double(dx) * step / steps));
      const int y = from.y + static_cast<int>(std::lround(double(dy) * step / steps));
      runs.push_back({y, x, x + 1});
    }
    return runs;
  }
  // The pen's band around the line through the pixels' centres.
  const double x0 = from.x + 0.5, y0 = from.y + 0.5, x1 = to.x + 0.5, y1 = to.y + 0.5;
  const double length = std::hypot(x1 - x0, y1 - y0);
  const double nx = -(y1 - y0) / length * penWidth / 2.0, ny = (x1 - x0) / length * penWidth / 2.0;
  return FilledRuns({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}});
}

}  // namespace tobrek::web
