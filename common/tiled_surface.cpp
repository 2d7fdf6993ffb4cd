#include "common/tiled_surface.h"

#include <algorithm>

namespace tobrek {

namespace {

Box Moved(Box box, int dx, int dy) { return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy}; }

bool Inside(Box inner, Box outer) { return inner.Intersected(outer) == inner && !inner.Empty(); }

}  // namespace

TiledSurface::TiledSurface(const ScaleGroup& group, int placeSize, int width, int height, Rgb background)
    : group_(group),
      placeSize_(std::max(placeSize, 1)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      background_(background),
      places_(std::size_t(Columns()) * std::size_t(Rows())) {
  MarkAllChanged();
}

TiledSurface::~TiledSurface() = default;

Rgb TiledSurface::Pixel(int x, int y) const {
  const PixelScale& scale = Scale();
  auto inside = [](int device, int size) { return std::clamp(device, 0, std::max(size - 1, 0)); };
  const int deviceX = x >= 0 && x < width_ ? inside(scale.Centre(x), DeviceWidth()) : scale.Map(x);
  const int deviceY = y >= 0 && y < height_ ? inside(scale.Centre(y), DeviceHeight()) : scale.Map(y);
  const std::unique_ptr<DrawingSurface> probe = group_.NewDevice(1, 1, background_);
  PaintPart({deviceX, deviceY, deviceX + 1, deviceY + 1}, *probe);
  return probe->Pixel(0, 0);
}

void TiledSurface::PaintPart(Box device, DrawingSurface& target) const {
  const Box part = device.Intersected({0, 0, DeviceWidth(), DeviceHeight()});
  if (part.Empty()) return;
  const int dx = -device.left, dy = -device.top;
  if (whole_) {
    target.CopyFrom(whole_->Device(), part, {part.left + dx, part.top + dy});
    return;
  }
  target.FillRect(Moved(part, dx, dy), background_);
  const PixelScale& scale = Scale();
  const Box logical = scale.LogicalAround(part);
  const int firstColumn = std::max(logical.left / placeSize_, 0);
  const int firstRow = std::max(logical.top / placeSize_, 0);
  const int lastColumn = std::min((logical.right + placeSize_ - 1) / placeSize_, Columns());
  const int lastRow = std::min((logical.bottom + placeSize_ - 1) / placeSize_, Rows());
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = firstColumn; column < lastColumn; ++column) {
      const Place& place = At(row, column);
      if (place.Empty()) continue;
      const Box to = Moved(scale.Map(PlaceBox(row, column)), dx, dy);
      PaintLayer(place.copy, to, target);
      for (const Layer& blend : place.blends) PaintLayer(blend, to, target);
    }
  }
}

void TiledSurface::PaintLayer(const Layer& layer, Box to, DrawingSurface& target) const {
  if (layer.source == kNoSource) return;
  const std::shared_ptr<ScaledSurface*> source = sources_[layer.source].lock();
  if (!source) return;
  PutScaledBlock(target, **source, Box::At(layer.from, placeSize_, placeSize_), to, layer.alpha);
}

void TiledSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  const Box kept{0, 0, width, height};
  // A place the new edge cuts through would show, grown again, what a
  // picture loses: then the surface keeps its pixels.
  for (int row = 0; row < Rows() && !whole_; ++row)
    for (int column = 0; column < Columns() && !whole_; ++column) {
      const Box box = PlaceBox(row, column);
      if (!At(row, column).Empty() && !Inside(box, kept) && !box.Intersected(kept).Empty()) Whole();
    }
  if (whole_) {
    width_ = width;
    height_ = height;
    DrawWhole([&](ScaledSurface& whole) { whole.Resize(width, height); });
    return;
  }
  const int columns = (width + placeSize_ - 1) / placeSize_, rows = (height + placeSize_ - 1) / placeSize_;
  std::vector<Place> resized(std::size_t(columns) * std::size_t(rows));
  for (int row = 0; row < std::min(rows, Rows()); ++row)
    for (int column = 0; column < std::min(columns, Columns()); ++column)
      if (Inside(PlaceBox(row, column), kept))
        resized[std::size_t(row) * std::size_t(columns) + std::size_t(column)] = std::move(At(row, column));
  places_ = std::move(resized);
  width_ = width;
  height_ = height;
  MarkAllChanged();
}

TiledSurface::Place* TiledSurface::PlaceFor(const ScaledSurface& source, Box from, Point to) {
  if (whole_ || from.Width() != placeSize_ || from.Height() != placeSize_) return nullptr;
  if (!Inside(from, {0, 0, source.Width(), source.Height()})) return nullptr;
  if (to.x < 0 || to.y < 0 || to.x % placeSize_ != 0 || to.y % placeSize_ != 0) return nullptr;
  const int column = to.x / placeSize_, row = to.y / placeSize_;
  if (column >= Columns() || row >= Rows()) return nullptr;
  return &At(row, column);
}

std::uint32_t TiledSurface::SourceIndex(const ScaledSurface& source) {
  for (std::size_t k = 0; k < sources_.size(); ++k) {
    const std::shared_ptr<ScaledSurface*> known = sources_[k].lock();
    if (known && *known == &source) return static_cast<std::uint32_t>(k);
  }
  sources_.push_back(source.Handle());
  return static_cast<std::uint32_t>(sources_.size() - 1);
}

void TiledSurface::MarkPlaceChanged(Point at) {
  const PixelScale& scale = Scale();
  const Box device = scale.Map(Box::At(at, placeSize_, placeSize_)).Intersected({0, 0, DeviceWidth(), DeviceHeight()});
  MarkChanged(scale.LogicalAround(device));
}

// Every surface of a program comes from its one window, so `source` is a
// scaled surface.
void TiledSurface::CopyFrom(const DrawingSurface& source, Box from, Point to) {
  const auto& scaled = static_cast<const ScaledSurface&>(source);
  if (Place* place = PlaceFor(scaled, from, to)) {
    place->copy = {SourceIndex(scaled), -1, {from.left, from.top}};
    place->blends.clear();
    MarkPlaceChanged(to);
    return;
  }
  DrawWhole([&](ScaledSurface& whole) { whole.CopyFrom(source, from, to); });
}

void TiledSurface::BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) {
  const auto& scaled = static_cast<const ScaledSurface&>(source);
  if (Place* place = PlaceFor(scaled, from, to)) {
    place->blends.push_back({SourceIndex(scaled), std::clamp(alpha, 0, 255), {from.left, from.top}});
    MarkPlaceChanged(to);
    return;
  }
  DrawWhole([&](ScaledSurface& whole) { whole.BlendFrom(source, from, to, alpha); });
}

ScaledSurface& TiledSurface::Whole() {
  if (whole_) return *whole_;
  whole_ = std::make_unique<ScaledSurface>(group_, width_, height_, background_);
  for (int row = 0; row < Rows(); ++row)
    for (int column = 0; column < Columns(); ++column) {
      const Place& place = At(row, column);
      const Point at{column * placeSize_, row * placeSize_};
      auto put = [&](const Layer& layer) {
        if (layer.source == kNoSource) return;
        const std::shared_ptr<ScaledSurface*> source = sources_[layer.source].lock();
        if (!source) return;
        const Box from = Box::At(layer.from, placeSize_, placeSize_);
        if (layer.alpha < 0) {
          whole_->CopyFrom(**source, from, at);
        } else {
          whole_->BlendFrom(**source, from, at, layer.alpha);
        }
      };
      put(place.copy);
      for (const Layer& blend : place.blends) put(blend);
    }
  places_.clear();
  sources_.clear();
  whole_->TakeChanged();
  return *whole_;
}

template <typename Drawing>
void TiledSurface::DrawWhole(Drawing drawing) {
  ScaledSurface& whole = Whole();
  drawing(whole);
  MarkChanged(whole.TakeChanged());
}

void TiledSurface::FillRect(Box box, Rgb colour) {
  DrawWhole([&](ScaledSurface& whole) { whole.FillRect(box, colour); });
}

void TiledSurface::Rectangle(Box box, Rgb fill, Rgb outline) {
  DrawWhole([&](ScaledSurface& whole) { whole.Rectangle(box, fill, outline); });
}

void TiledSurface::Ellipse(Box box, Rgb fill, Rgb outline) {
  DrawWhole([&](ScaledSurface& whole) { whole.Ellipse(box, fill, outline); });
}

void TiledSurface::Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) {
  DrawWhole([&](ScaledSurface& whole) { whole.Polygon(points, fill, pen, penWidth); });
}

void TiledSurface::Line(Point from, Point to, Rgb pen, int penWidth) {
  DrawWhole([&](ScaledSurface& whole) { whole.Line(from, to, pen, penWidth); });
}

void TiledSurface::DrawEdge(Box box, EdgeKind kind, const SystemColours& colours) {
  DrawWhole([&](ScaledSurface& whole) { whole.DrawEdge(box, kind, colours); });
}

void TiledSurface::DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) {
  DrawWhole([&](ScaledSurface& whole) { whole.DrawText(at, text, font, colour); });
}

}  // namespace tobrek
