#pragma once
// A window's surface in logical pixels for a picture made of blocks copied
// from other scaled surfaces onto a grid, as the game's board is made of
// tiles from its sheet. For each place of the grid it keeps which block
// lies there and the blends over it, never the pixels: the window paints
// whatever part of itself it shows, in device pixels, from those and the
// sources' device pictures, exactly as a scaled surface given the same
// calls would show it, at any scale. A board of any size then costs no
// picture beyond the window system's own.
//
// Its sources are scaled surfaces of its group, painted before they are
// copied from; it is the source of no copy. A place whose source is gone
// shows the background. Drawing anything else on it (a figure, text, a
// block off the grid) makes it keep a whole scaled picture from then on.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/scaled_surface.h"

namespace tobrek {

class TiledSurface final : public DrawingSurface {
 public:
  // Places are `placeSize` logical pixels square, the first at (0, 0).
  TiledSurface(const ScaleGroup& group, int placeSize, int width, int height, Rgb background);
  ~TiledSurface() override;

  const PixelScale& Scale() const { return group_.Scale(); }
  // The size in device pixels.
  int DeviceWidth() const { return Scale().Map(width_); }
  int DeviceHeight() const { return Scale().Map(height_); }
  // Paints the device pixels of `device` onto `target`, a picture of the
  // group's platform, with the box's top-left corner at its (0, 0). What
  // lies outside the surface is left as it is.
  void PaintPart(Box device, DrawingSurface& target) const;
  // True while it keeps its places, with no whole picture.
  bool KeepsPlaces() const { return whole_ == nullptr; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The device pixel in the middle of the logical one, as a scaled surface reads it.
  Rgb Pixel(int x, int y) const override;
  void Resize(int width, int height) override;
  void FillRect(Box box, Rgb colour) override;
  void Rectangle(Box box, Rgb fill, Rgb outline) override;
  void Ellipse(Box box, Rgb fill, Rgb outline) override;
  void Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) override;
  void Line(Point from, Point to, Rgb pen, int penWidth) override;
  void DrawEdge(Box box, EdgeKind kind, const SystemColours& colours) override;
  void DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) override;
  // `source` is a scaled surface of the group.
  void CopyFrom(const DrawingSurface& source, Box from, Point to) override;
  void BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) override;

 private:
  static constexpr std::uint32_t kNoSource = UINT32_MAX;
  // A block of a source put on a place: copied (alpha below 0) or blended.
  struct Layer {
    std::uint32_t source = kNoSource;
    std::int32_t alpha = -1;
    Point from;
  };
  // What a place shows: its background, or a copied block, and the blends
  // over it since.
  struct Place {
    Layer copy;
    std::vector<Layer> blends;
    bool Empty() const { return copy.source == kNoSource && blends.empty(); }
  };

  int Columns() const { return (width_ + placeSize_ - 1) / placeSize_; }
  int Rows() const { return (height_ + placeSize_ - 1) / placeSize_; }
  Box PlaceBox(int row, int column) const {
    return Box::At({column * placeSize_, row * placeSize_}, placeSize_, placeSize_);
  }
  Place& At(int row, int column) { return places_[std::size_t(row) * std::size_t(Columns()) + std::size_t(column)]; }
  const Place& At(int row, int column) const {
    return places_[std::size_t(row) * std::size_t(Columns()) + std::size_t(column)];
  }
  // The place a whole block from `source` lands on exactly, or none.
  Place* PlaceFor(const ScaledSurface& source, Box from, Point to);
  std::uint32_t SourceIndex(const ScaledSurface& source);
  void PaintLayer(const Layer& layer, Box to, DrawingSurface& target) const;
  // Marks what the place shows on the device as changed, as a scaled
  // surface marks what a block put there touched.
  void MarkPlaceChanged(Point at);

  // The whole picture, made from the places the first time it is needed.
  ScaledSurface& Whole();
  // Draws on the whole picture and takes over what it changed.
  template <typename Drawing>
  void DrawWhole(Drawing drawing);

  ScaleGroup group_;
  int placeSize_;
  int width_;
  int height_;
  Rgb background_;
  std::vector<Place> places_;  // row by row
  std::vector<std::weak_ptr<ScaledSurface*>> sources_;
  std::unique_ptr<ScaledSurface> whole_;
};

}  // namespace tobrek
