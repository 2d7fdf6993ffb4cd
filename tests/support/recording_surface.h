#pragma once
// A drawing surface that paints nothing: it keeps a record of what it was
// asked to draw, one line per operation (for instance "copy 32,0 32x32 to
// 64,96" or "text 16,16 横のマスの数 16px bold"), a colour per pixel only
// for the fills, and what each block copied in shows, so that a core's
// drawing can be checked without any toolkit.
#include <map>
#include <string>
#include <vector>

#include "common/drawing_surface.h"

namespace tobrek::testing {

class RecordingSurface : public DrawingSurface {
 public:
  RecordingSurface(int width, int height, Rgb background)
      : width_(width), height_(height), background_(background), pixels_(std::size_t(width) * height, background) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Rgb Pixel(int x, int y) const override { return pixels_[std::size_t(y) * width_ + x]; }
  void Resize(int width, int height) override {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * height, background_);
    blocks_.clear();
    Record("resize " + std::to_string(width) + "x" + std::to_string(height));
  }
  void FillRect(Box box, Rgb colour) override {
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, height_); ++y)
      for (int x = std::max(box.left, 0); x < std::min(box.right, width_); ++x)
        pixels_[std::size_t(y) * width_ + x] = colour;
    Record("fill " + Text(box));
    MarkChanged(box);
  }
  void Rectangle(Box box, Rgb, Rgb) override { Figure("rectangle " + Text(box), box); }
  void Ellipse(Box box, Rgb, Rgb) override { Figure("ellipse " + Text(box), box); }
  void Polygon(const std::vector<Point>& points, Rgb, Rgb, int) override {
    Figure("polygon " + std::to_string(points.size()), {0, 0, width_, height_});
  }
  void Line(Point from, Point to, Rgb, int) override {
    Figure("line " + Text(from) + " " + Text(to), {0, 0, width_, height_});
  }
  void DrawEdge(Box box, EdgeKind kind, const SystemColours&) override {
    Figure(std::string(kind == EdgeKind::Raised ? "raised " : "sunken ") + Text(box), box);
  }
  void DrawText(Point at, const std::string& text, const TextFont& font, Rgb) override {
    Figure("text " + Text(at) + " " + text + " " + std::to_string(font.pixelSize) + "px" + (font.bold ? " bold" : ""),
           Box::At(at, font.pixelSize * int(text.size()), font.pixelSize + 2));
  }
  void CopyFrom(const DrawingSurface&, Box from, Point to) override {
    blocks_[{to.x, to.y}] = Text(Point{from.left, from.top});
    Figure("copy " + Text(Point{from.left, from.top}) + " to " + Text(to), Box::At(to, from.Width(), from.Height()));
  }
  void BlendFrom(const DrawingSurface&, Box from, Point to, int alpha) override {
    blocks_[{to.x, to.y}] += " + " + Text(Point{from.left, from.top}) + " at " + std::to_string(alpha);
    Figure("blend " + Text(Point{from.left, from.top}) + " to " + Text(to) + " at " + std::to_string(alpha),
           Box::At(to, from.Width(), from.Height()));
  }

  const std::vector<std::string>& Operations() const { return operations_; }
  void ClearOperations() { operations_.clear(); }
  // What the block whose top-left corner is `at` shows: the source corner
  // of the last copy there ("32,0"), then each blend over it since
  // (" + 32,32 at 128"); empty where nothing was copied.
  std::string BlockAt(Point at) const {
    const auto it = blocks_.find({at.x, at.y});
    return it == blocks_.end() ? std::string() : it->second;
  }

 private:
  static std::string Text(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  static std::string Text(Box b) { return Text(Point{b.left, b.top}) + "-" + Text(Point{b.right, b.bottom}); }
  void Record(std::string operation) { operations_.push_back(std::move(operation)); }
  void Figure(std::string operation, Box touched) {
    Record(std::move(operation));
    MarkChanged(touched);
  }

  int width_;
  int height_;
  Rgb background_;
  std::vector<Rgb> pixels_;
  std::vector<std::string> operations_;
  std::map<std::pair<int, int>, std::string> blocks_;
};

}  // namespace tobrek::testing
