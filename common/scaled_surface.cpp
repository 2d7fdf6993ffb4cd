#include "common/scaled_surface.h"

#include <algorithm>
#include <utility>

namespace tobrek {

struct ScaleGroup::Members {
  PixelScale scale;
  DeviceSurfaceMaker makeDevice;
  // In the order they were made.
  std::vector<ScaledSurface*> surfaces;
};

namespace {

Box Shrunk(Box box, int by) { return {box.left + by, box.top + by, box.right - by, box.bottom - by}; }

// A source block copied or blended onto a target block of device pixels.
// The two differ in size at a scale at which the logical block is no
// whole number of device pixels.
void PutBlock(DrawingSurface& target, const DrawingSurface& source, Box from, Box to, int alpha) {
  auto put = [&](Box block, Point at) {
    if (alpha < 0) {
      target.CopyFrom(source, block, at);
    } else {
      target.BlendFrom(source, block, at, alpha);
    }
  };
  const int width = std::min(from.Width(), to.Width());
  const int height = std::min(from.Height(), to.Height());
  if (width <= 0 || height <= 0) return;
  put({from.left, from.top, from.left + width, from.top + height}, {to.left, to.top});
  const Box lastColumn{from.left + width - 1, from.top, from.left + width, from.top + height};
  const Box lastRow{from.left, from.top + height - 1, from.left + width, from.top + height};
  const Box corner{lastColumn.left, lastRow.top, lastColumn.right, lastRow.bottom};
  for (int x = to.left + width; x < to.right; ++x) put(lastColumn, {x, to.top});
  for (int y = to.top + height; y < to.bottom; ++y) {
    put(lastRow, {to.left, y});
    for (int x = to.left + width; x < to.right; ++x) put(corner, {x, y});
  }
}

}  // namespace

ScaleGroup::ScaleGroup(double scale, DeviceSurfaceMaker makeDevice)
    : members_(std::make_shared<Members>(Members{PixelScale(scale), std::move(makeDevice), {}})) {}

const PixelScale& ScaleGroup::Scale() const { return members_->scale; }

std::unique_ptr<DrawingSurface> ScaleGroup::NewDevice(int width, int height, Rgb background) const {
  return members_->makeDevice(width, height, background);
}

void PutScaledBlock(DrawingSurface& target, const ScaledSurface& source, Box from, Box to, int alpha) {
  PutBlock(target, source.Device(), source.Scale().Map(from), to, alpha);
}

void ScaleGroup::SetScale(double scale) {
  const PixelScale next(scale);
  if (next == members_->scale) return;
  members_->scale = next;
  PaintAgain();
}

void ScaleGroup::PaintAgain() {
  const std::vector<ScaledSurface*> surfaces = members_->surfaces;
  for (ScaledSurface* surface : surfaces) surface->waitsForRepaint_ = true;
  for (ScaledSurface* surface : surfaces) surface->Repaint();
}

ScaledSurface::ScaledSurface(const ScaleGroup& group, int width, int height, Rgb background)
    : group_(group.members_),
      self_(std::make_shared<ScaledSurface*>(this)),
      scale_(group_->scale),
      background_(background),
      firstWidth_(std::max(width, 1)),
      firstHeight_(std::max(height, 1)),
      width_(firstWidth_),
      height_(firstHeight_),
      device_(group_->makeDevice(scale_.Map(width_), scale_.Map(height_), background)) {
  device_->TakeChanged();
  MarkAllChanged();
  group_->surfaces.push_back(this);
}

ScaledSurface::~ScaledSurface() { std::erase(group_->surfaces, this); }

Rgb ScaledSurface::Pixel(int x, int y) const {
  auto inside = [](int device, int size) { return std::clamp(device, 0, std::max(size - 1, 0)); };
  const int deviceX = x >= 0 && x < width_ ? inside(scale_.Centre(x), device_->Width()) : scale_.Map(x);
  const int deviceY = y >= 0 && y < height_ ? inside(scale_.Centre(y), device_->Height()) : scale_.Map(y);
  return device_->Pixel(deviceX, deviceY);
}

void ScaledSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  Draw(ResizeStep{width, height});
}

void ScaledSurface::FillRect(Box box, Rgb colour) { Draw(FillStep{box, colour}); }

void ScaledSurface::Rectangle(Box box, Rgb fill, Rgb outline) { Draw(RectangleStep{box, fill, outline}); }

void ScaledSurface::Ellipse(Box box, Rgb fill, Rgb outline) { Draw(EllipseStep{box, fill, outline}); }

void ScaledSurface::Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) {
  Draw(PolygonStep{points, fill, pen, penWidth});
}

void ScaledSurface::Line(Point from, Point to, Rgb pen, int penWidth) { Draw(LineStep{from, to, pen, penWidth}); }

void ScaledSurface::DrawEdge(Box box, EdgeKind kind, const SystemColours& colours) {
  Draw(EdgeStep{box, kind, colours});
}

void ScaledSurface::DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) {
  Draw(TextStep{at, text, font, colour});
}

// Every surface of a program comes from its one window, so `source` is
// of this kind.
void ScaledSurface::CopyFrom(const DrawingSurface& source, Box from, Point to) {
  Draw(BlockStep{static_cast<const ScaledSurface&>(source).self_, from, to, -1});
}

void ScaledSurface::BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) {
  Draw(BlockStep{static_cast<const ScaledSurface&>(source).self_, from, to, std::clamp(alpha, 0, 255)});
}

void ScaledSurface::Draw(DrawingStep step) {
  const Box covered = std::visit([this](const auto& s) { return Paint(s); }, step);
  const Box touched = device_->TakeChanged();
  MarkChanged(scale_.LogicalAround(touched));
  recipe_.Add(std::move(step), touched, covered.Intersected(DeviceBounds()));
}

Box ScaledSurface::Paint(const ResizeStep& step) {
  width_ = step.width;
  height_ = step.height;
  device_->Resize(scale_.Map(width_), scale_.Map(height_));
  return {};
}

Box ScaledSurface::Paint(const FillStep& step) {
  const Box box = scale_.Map(step.box);
  device_->FillRect(box, step.colour);
  return box;
}

Box ScaledSurface::Paint(const RectangleStep& step) {
  const Box box = scale_.Map(step.box);
  const int pen = scale_.Width(1);
  if (pen == 1 || step.fill == step.outline) {
    device_->Rectangle(box, step.fill, step.outline);
  } else {
    device_->FillRect(box, step.outline);
    device_->FillRect(Shrunk(box, pen), step.fill);
  }
  return box;
}

Box ScaledSurface::Paint(const EllipseStep& step) {
  const Box box = scale_.Map(step.box);
  const int pen = scale_.Width(1);
  if (pen == 1 || step.fill == step.outline) {
    device_->Ellipse(box, step.fill, step.outline);
  } else {
    // The outline as an ellipse of its own colour, the fill inside it.
    device_->Ellipse(box, step.outline, step.outline);
    device_->Ellipse(Shrunk(box, pen - 1), step.fill, step.outline);
  }
  return {};
}

Box ScaledSurface::Paint(const PolygonStep& step) {
  std::vector<Point> points;
  points.reserve(step.points.size());
  for (const Point& point : step.points) points.push_back(scale_.Map(point));
  device_->Polygon(points, step.fill, step.pen, scale_.Width(step.penWidth));
  return {};
}

Box ScaledSurface::Paint(const LineStep& step) {
  device_->Line(scale_.Map(step.from), scale_.Map(step.to), step.pen, scale_.Width(step.penWidth));
  return {};
}

Box ScaledSurface::Paint(const EdgeStep& step) {
  const int frame = scale_.Width(1);
  if (frame == 1) {
    device_->DrawEdge(scale_.Map(step.box), step.kind, step.colours);
  } else {
    DrawEdgeFrames(*device_, scale_.Map(step.box), step.kind, step.colours, frame);
  }
  return {};
}

Box ScaledSurface::Paint(const TextStep& step) {
  TextFont font = step.font;
  font.pixelSize = scale_.FontSize(font.pixelSize);
  device_->DrawText(scale_.Map(step.at), step.text, font, step.colour);
  return {};
}

Box ScaledSurface::Paint(const BlockStep& step) {
  const std::shared_ptr<ScaledSurface*> alive = step.source.lock();
  if (!alive) return {};
  const ScaledSurface& source = **alive;
  const Box from = source.scale_.Map(step.from);
  const Box to = scale_.Map(Box::At(step.to, step.from.Width(), step.from.Height()));
  PutBlock(*device_, *source.device_, from, to, step.alpha);
  if (step.alpha >= 0 || from.Width() != to.Width() || from.Height() != to.Height()) return {};
  // A copy covers what lay inside the source as well as here.
  return ClipBlock(from, {to.left, to.top}, source.device_->Width(), source.device_->Height(), device_->Width(),
                   device_->Height())
      .target;
}

void ScaledSurface::Repaint() {
  if (!waitsForRepaint_) return;
  waitsForRepaint_ = false;
  scale_ = group_->scale;
  std::vector<DrawingStep> steps = recipe_.TakeSteps();
  width_ = firstWidth_;
  height_ = firstHeight_;
  device_->Resize(scale_.Map(width_), scale_.Map(height_));
  device_->FillRect(DeviceBounds(), background_);
  device_->TakeChanged();
  for (DrawingStep& step : steps) {
    if (const auto* block = std::get_if<BlockStep>(&step)) {
      if (const std::shared_ptr<ScaledSurface*> source = block->source.lock()) (*source)->Repaint();
    }
    Draw(std::move(step));
  }
  MarkAllChanged();
}

}  // namespace tobrek
