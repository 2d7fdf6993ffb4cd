#pragma once
// The pixels of the filled figures the RGBA surface draws, as runs of
// pixels per row: an ellipse in its box, a polygon by the alternate rule,
// a line with a pen of some width. Boxes leave out their right column and
// bottom row, and lines their last point, as everywhere in the programs.
#include <vector>

#include "common/drawing_surface.h"

namespace tobrek::web {

// The pixels x = left ... right - 1 of row y.
struct PixelRun {
  int y = 0;
  int left = 0;
  int right = 0;
  bool operator==(const PixelRun&) const = default;
};

// Every pixel of the ellipse that fills `box`, one run per row.
std::vector<PixelRun> EllipseRuns(Box box);

// The pixels whose centres lie inside the polygon by the alternate rule.
std::vector<PixelRun> PolygonRuns(const std::vector<Point>& points);

// A line from `from` up to, not including, `to`: one pixel a step for a
// one-pixel pen, else the band of the pen's width with flat ends.
std::vector<PixelRun> LineRuns(Point from, Point to, int penWidth);

}  // namespace tobrek::web
