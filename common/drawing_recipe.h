#pragma once
// What was drawn on a surface, kept so that it can be drawn again at
// another scale: each step as it was asked for, in logical pixels, with
// the device box it touched. A step whose pixels a later opaque step
// paints over entirely is forgotten, so a window that draws the same
// cells again and again keeps a recipe no larger than what it shows.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "common/drawing_surface.h"

namespace tobrek {

class ScaledSurface;

struct ResizeStep {
  int width;
  int height;
};
struct FillStep {
  Box box;
  Rgb colour;
};
struct RectangleStep {
  Box box;
  Rgb fill;
  Rgb outline;
};
struct EllipseStep {
  Box box;
  Rgb fill;
  Rgb outline;
};
struct PolygonStep {
  std::vector<Point> points;
  Rgb fill;
  Rgb pen;
  int penWidth;
};
struct LineStep {
  Point from;
  Point to;
  Rgb pen;
  int penWidth;
};
struct EdgeStep {
  Box box;
  EdgeKind kind;
  SystemColours colours;
};
struct TextStep {
  Point at;
  std::string text;
  TextFont font;
  Rgb colour;
  bool operator==(const TextStep&) const = default;
};
// A block copied (alpha below 0) or blended from another surface, or this
// one; a source that is gone by the time the step is drawn again gives
// nothing.
struct BlockStep {
  std::weak_ptr<ScaledSurface*> source;
  Box from;
  Point to;
  int alpha;
};

using DrawingStep = std::variant<ResizeStep, FillStep, RectangleStep, EllipseStep, PolygonStep, LineStep, EdgeStep,
                                 TextStep, BlockStep>;

class DrawingRecipe {
 public:
  // A step that touched `touched` (device pixels) and painted every pixel
  // of `covered` opaquely (empty when it blends or leaves gaps). A step
  // that touched nothing is left out; a resize is always kept.
  void Add(DrawingStep step, Box touched, Box covered);

  // The steps still needed, oldest first.
  std::vector<DrawingStep> TakeSteps();
  std::size_t Size() const { return live_; }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  struct Entry {
    DrawingStep step;
    Box touched;
    // The step before it that touched the same box, or kNone.
    std::size_t sameTouched = kNone;
    bool live = true;
  };
  struct BoxHash {
    std::size_t operator()(const Box& box) const;
  };

  void Forget(std::size_t index);
  void Index(std::size_t index);
  void ForgetTouching(Box box);
  // Steps inside `covered`: those of exactly that box at once, the others
  // by a look at every step, which only the rarer wide fills need.
  void ForgetCovered(Box covered, bool lookAtEveryStep);
  void ForgetEarlier(const TextStep& text);
  void Compact();

  std::vector<Entry> entries_;
  // The last step that touched each box.
  std::unordered_map<Box, std::size_t, BoxHash> lastTouching_;
  std::size_t live_ = 0;
};

}  // namespace tobrek
