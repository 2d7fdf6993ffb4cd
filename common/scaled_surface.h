#pragma once
// A drawing surface in logical pixels over a picture in the device pixels
// of a screen of any scale, as a window of that screen hands them out.
// Every coordinate maps to its nearest device pixel; pens and the frames
// of a 3-D border are whole device pixels wide (at least one); text is at
// the scaled size; copies and blends move whole device blocks, so a tile
// copied onto a cell stays exactly its tile. At scale 1 every call goes to
// the device picture unchanged.
//
// The surface keeps a recipe of what was drawn, so that a new scale (the
// window moved to another screen), or a font that arrived after the first
// text, paints every picture again from it, crisply, without the programs
// knowing: the tile sheet, the captions, the board copied from the sheet.
#include <functional>
#include <memory>
#include <vector>

#include "common/drawing_recipe.h"
#include "common/drawing_surface.h"
#include "common/pixel_scale.h"

namespace tobrek {

using DeviceSurfaceMaker = std::function<std::unique_ptr<DrawingSurface>(int width, int height, Rgb background)>;

// The surfaces of one window: made at its scale, and all painted again
// when it changes.
class ScaleGroup {
 public:
  ScaleGroup(double scale, DeviceSurfaceMaker makeDevice);

  const PixelScale& Scale() const;
  void SetScale(double scale);
  // A picture of the group's platform in device pixels, as its surfaces
  // are made over.
  std::unique_ptr<DrawingSurface> NewDevice(int width, int height, Rgb background) const;
  // Paints every surface again from its recipe at the same scale, for
  // what the platform now draws otherwise (text in a font that has only
  // just arrived): each picture comes out as if drawn so from the start.
  void PaintAgain();

 private:
  friend class ScaledSurface;
  struct Members;
  std::shared_ptr<Members> members_;
};

class ScaledSurface : public DrawingSurface {
 public:
  ScaledSurface(const ScaleGroup& group, int width, int height, Rgb background);
  ~ScaledSurface() override;
  ScaledSurface(const ScaledSurface&) = delete;
  ScaledSurface& operator=(const ScaledSurface&) = delete;

  const PixelScale& Scale() const { return scale_; }
  // The picture in device pixels, of the platform's kind.
  DrawingSurface& Device() { return *device_; }
  const DrawingSurface& Device() const { return *device_; }
  // How many steps the recipe holds now.
  std::size_t RecipeSize() const { return recipe_.Size(); }
  // Finds this surface while it lives, and nothing once it is gone.
  std::weak_ptr<ScaledSurface*> Handle() const { return self_; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The device pixel in the middle of the logical one.
  Rgb Pixel(int x, int y) const override;
  void Resize(int width, int height) override;
  void FillRect(Box box, Rgb colour) override;
  void Rectangle(Box box, Rgb fill, Rgb outline) override;
  void Ellipse(Box box, Rgb fill, Rgb outline) override;
  void Polygon(const std::vector<Point>& points, Rgb fill, Rgb pen, int penWidth) override;
  void Line(Point from, Point to, Rgb pen, int penWidth) override;
  void DrawEdge(Box box, EdgeKind kind, const SystemColours& colours) override;
  void DrawText(Point at, const std::string& text, const TextFont& font, Rgb colour) override;
  // `source` is a scaled surface too.
  void CopyFrom(const DrawingSurface& source, Box from, Point to) override;
  void BlendFrom(const DrawingSurface& source, Box from, Point to, int alpha) override;

 private:
  friend class ScaleGroup;

  // Draws the step on the device picture and keeps it in the recipe.
  void Draw(DrawingStep step);
  // Each returns the device box it painted opaquely, if any.
  Box Paint(const ResizeStep& step);
  Box Paint(const FillStep& step);
  Box Paint(const RectangleStep& step);
  Box Paint(const EllipseStep& step);
  Box Paint(const PolygonStep& step);
  Box Paint(const LineStep& step);
  Box Paint(const EdgeStep& step);
  Box Paint(const TextStep& step);
  Box Paint(const BlockStep& step);
  Box DeviceBounds() const { return {0, 0, device_->Width(), device_->Height()}; }

  // Paints the recipe again at the group's new scale; a surface it copies
  // from that still waits for its own turn goes first.
  void Repaint();

  std::shared_ptr<ScaleGroup::Members> group_;
  std::shared_ptr<ScaledSurface*> self_;
  PixelScale scale_;
  Rgb background_;
  int firstWidth_;
  int firstHeight_;
  int width_;
  int height_;
  std::unique_ptr<DrawingSurface> device_;
  DrawingRecipe recipe_;
  bool waitsForRepaint_ = false;
};

// Puts the logical block `from` of `source` onto the device box `to` of
// `target`, a picture of the same platform: copied when alpha is below 0,
// else blended. Where the two differ in device size the smaller size is
// put and the source's last column and row fill the rest, so that no gap
// opens between neighbouring blocks.
void PutScaledBlock(DrawingSurface& target, const ScaledSurface& source, Box from, Box to, int alpha);

}  // namespace tobrek
