#pragma once
// An off-screen picture and the drawing operations both programs paint
// with, as each platform provides them. Coordinates are pixels; a box runs
// from (left, top) up to but not including (right, bottom), and a line
// covers its first point, not its last. The surface remembers the box that
// was drawn into since it was last asked, so a window can show just that.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/system_colours.h"
#include "common/text_font.h"

namespace tobrek {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Box At(Point at, int width, int height) { return {at.x, at.y, at.x + width, at.y + height}; }
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  // The smallest box holding both; an empty box adds nothing.
  constexpr Box United(const Box& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr Box Intersected(const Box& other) const {
    const Box both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                   std::min(bottom, other.bottom)};
    return both.Empty() ? Box{} : both;
  }
  bool operator==(const Box&) const = default;
};

// The smallest box touching every point; a single point makes a box of
// no size.
Box BoundsOf(const std::vector<Point>& points);

// What a figure drawn with a pen of this width may touch around the box
// of its points.
constexpr Box GrownByPen(Box box, int penWidth) {
  const int reach = (penWidth + 1) / 2 + 1;
  return {box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
}

// Where a window of this outer size goes to stand in the middle of
// `screen`; one larger than the screen keeps its top-left corner, and so
// its title bar, on it.
constexpr Point CentredIn(Box screen, int width, int height) {
  return {std::max(screen.left, screen.left + (screen.Width() - width) / 2),
          std::max(screen.top, screen.top + (screen.Height() - height) / 2)};
}

enum class EdgeKind { Raised, Sunken };

class DrawingSurface;

// A 3-D border of two frames, each `frameWidth` pixels wide, just inside
// the box, filled onto `surface`; the inside is untouched.
void DrawEdgeFrames(DrawingSurface& surface, Box box, EdgeKind kind, const SystemColours& colours, int frameWidth);

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual Rgb Pixel(int x, int y) const = 0;

  // Changes the size; what lies inside both sizes is kept, the rest takes
  // the background colour the surface was made with.
  virtual void Resize(int width, int height) = 0;

  virtual void FillRect(Box box, Rgb colour) = 0;
  // A box filled with `fill` inside a one-pixel outline.
  virtual void Rectangle(Box box, Rgb fill, Rgb outline) = 0;
  virtual void Ellipse(Box box, Rgb fill, Rgb outline) = 0;
  // A polygon filled by the alternate (odd-even) rule under a pen.
  virtual void Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) = 0;
  virtual void Line(Point from, Point to, Rgb pen, int penWidth) = 0;
  // A two-pixel 3-D border just inside the box in the given colours; the
  // inside is untouched. Two one-pixel frames, as the classic border is.
  virtual void DrawEdge(Box box, EdgeKind kind, const SystemColours& colours);
  // UTF-8 text with its top-left corner at `at`, background untouched.
  virtual void DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) = 0;

  // A block of `source` copied here unchanged. Every surface of a program
  // comes from its one platform, so `source` is of this surface's kind.
  virtual void CopyFrom(const DrawingSurface& source, Box from, Point to) = 0;
  // A block of `source` blended over this one with a constant alpha: every
  // channel becomes (source x a + old x (255 - a)) / 255.
  virtual void BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) = 0;

  // The box drawn into since the last call (empty when nothing was), and
  // forgets it.
  Box TakeChanged();

 protected:
  // Each operation reports what it may have touched; clipped to the surface.
  void MarkChanged(Box box) { changed_ = changed_.United(box.Intersected({0, 0, Width(), Height()})); }
  void MarkAllChanged() { MarkChanged({0, 0, Width(), Height()}); }
  // The same for a box already inside the surface: a tile copy's, once per tile.
  void MarkChangedInside(Box box) { changed_ = changed_.United(box); }

 private:
  Box changed_;
};

// The exact integer blend of one channel.
constexpr int BlendChannel(int source, int old, int alpha) { return (source * alpha + old * (255 - alpha)) / 255; }

// One 0xXXRRGGBB pixel blended over another channel by channel; the top
// byte stays as `below` has it.
constexpr std::uint32_t BlendPixel(std::uint32_t above, std::uint32_t below, int alpha) {
  std::uint32_t mixed = below & 0xFF000000u;
  for (const int shift : {0, 8, 16}) {
    const int channel =
        BlendChannel(static_cast<int>((above >> shift) & 0xFF), static_cast<int>((below >> shift) & 0xFF), alpha);
    mixed |= static_cast<std::uint32_t>(channel) << shift;
  }
  return mixed;
}

// The part of a block copied from `from` in a source of the given size to
// `to` in a target of the given size that lies inside both.
struct ClippedBlock {
  Box target;
  Point source;  // the source pixel that lands on target's top-left corner
};

constexpr ClippedBlock ClipBlock(Box from, Point to, int sourceWidth, int sourceHeight, int width, int height) {
  const int dx = to.x - from.left, dy = to.y - from.top;
  const Box inSource = from.Intersected({0, 0, sourceWidth, sourceHeight});
  const Box target = Box{inSource.left + dx, inSource.top + dy, inSource.right + dx, inSource.bottom + dy}.Intersected(
      {0, 0, width, height});
  return {target, {target.left - dx, target.top - dy}};
}

}  // namespace tobrek
