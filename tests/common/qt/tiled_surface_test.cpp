// The surface that keeps a board as tiles shows, at every scale and in
// any part a window asks for, exactly the pixels a scaled picture given
// the same calls shows, and reports the same changed boxes; drawing other
// than tiles makes it a picture, still exact.
#include "common/tiled_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>

#include "common/qt/qimage_surface.h"
#include "common/qt/scaled_image_surface.h"
#include "common/qt/surface_window.h"
#include "game/tile_sheet.h"

namespace tobrek::qt {
namespace {

using game::Tile;
using game::TileBox;

// A tiled surface and a scaled picture of one group, drawn alike.
class Twins {
 public:
  explicit Twins(double scale)
      : group_(QImageScaleGroup(scale)),
        sheet_(
            std::make_unique<ScaledImageSurface>(group_, game::kSheetWidth, game::kSheetHeight, DesktopColours().face)),
        tiled_(group_, 32, 64, 64, kBlack),
        picture_(group_, 64, 64, kBlack) {
    sheet_.Paint(2, DesktopColours());
    tiled_.TakeChanged();
    picture_.TakeChanged();
  }

  // Draws on both and expects the same changed box of each.
  void Draw(const std::function<void(DrawingSurface&)>& drawing) {
    drawing(tiled_);
    drawing(picture_);
    EXPECT_EQ(tiled_.TakeChanged(), picture_.TakeChanged());
  }
  void Tile(Tile tile, int row, int column) {
    Draw([&](DrawingSurface& s) { s.CopyFrom(sheet_.Surface(), TileBox(tile), {32 * column, 32 * row}); });
  }
  void Peek(int row, int column) {
    Draw([&](DrawingSurface& s) { s.BlendFrom(sheet_.Surface(), TileBox(Tile::Mine), {32 * column, 32 * row}, 128); });
  }

  // The device pixels of `device` as the tiled surface paints them.
  QImage Painted(Box device) const {
    QImageSurface part(device.Width(), device.Height(), {1, 2, 3});
    tiled_.PaintPart(device, part);
    return part.Image();
  }
  QImage Whole() const { return Painted({0, 0, tiled_.DeviceWidth(), tiled_.DeviceHeight()}); }
  const QImage& Expected() const { return picture_.Image(); }

  // The window comes to a screen of another scale.
  void NewScale(double scale) {
    group_.SetScale(scale);
    tiled_.TakeChanged();
    picture_.TakeChanged();
  }
  const DrawingSurface& Sheet() const { return sheet_.Surface(); }
  const TiledSurface& Tiled() const { return tiled_; }
  const ScaledImageSurface& Picture() const { return picture_; }

 private:
  ScaleGroup group_;
  game::TileSheet sheet_;
  TiledSurface tiled_;
  ScaledImageSurface picture_;
};

void ExpectAlike(const Twins& twins) {
  ASSERT_EQ(twins.Whole(), twins.Expected());
  const QImage& expected = twins.Expected();
  // Parts that begin and end inside device pixels of cells, as bands do.
  for (const Box part : {Box{13, 7, 200, 71}, Box{0, 64, expected.width(), 128}, Box{47, 0, 49, expected.height()}}) {
    const Box inside = part.Intersected({0, 0, expected.width(), expected.height()});
    if (inside.Empty()) continue;
    EXPECT_EQ(twins.Painted(inside), expected.copy(inside.left, inside.top, inside.Width(), inside.Height()));
  }
  for (const Point at : {Point{0, 0}, Point{40, 40}, Point{33, 50}, Point{100, 63}}) {
    if (at.x < twins.Picture().Width() && at.y < twins.Picture().Height()) {
      EXPECT_EQ(twins.Picture().Pixel(at.x, at.y), twins.Tiled().Pixel(at.x, at.y));
    }
  }
}

class TiledSurfaceTest : public ::testing::TestWithParam<double> {};

TEST_P(TiledSurfaceTest, ABoardOfTilesShowsWhatAPictureShows) {
  Twins twins(GetParam());
  // A 5 x 4 board in its margin, every cell covered.
  twins.Draw([](DrawingSurface& s) { s.Resize(32 * 7, 32 * 6); });
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 5; ++column) twins.Tile(Tile::Covered, row, column);
  ExpectAlike(twins);

  // Play: an opened corner, a flag, a pressed cell; then the peek and its end.
  twins.Tile(Tile::Empty, 1, 1);
  twins.Tile(game::NumberTile(3), 1, 2);
  twins.Tile(Tile::Flag, 2, 5);
  twins.Tile(Tile::Empty, 4, 3);
  twins.Peek(3, 3);
  twins.Peek(2, 5);
  ExpectAlike(twins);
  twins.Tile(Tile::Covered, 3, 3);
  twins.Tile(Tile::Flag, 2, 5);
  twins.Peek(4, 4);
  twins.Peek(4, 4);  // twice over the same tile
  ExpectAlike(twins);

  // A smaller board keeps what lies inside it; a larger one shows the margin anew.
  twins.Draw([](DrawingSurface& s) { s.Resize(32 * 5, 32 * 4); });
  ExpectAlike(twins);
  twins.Draw([](DrawingSurface& s) { s.Resize(32 * 9, 32 * 5); });
  ExpectAlike(twins);
  EXPECT_TRUE(twins.Tiled().KeepsPlaces());

  // Another screen's scale: the sheet is painted again, the board from it.
  twins.NewScale(GetParam() == 2 ? 1.25 : 2);
  ExpectAlike(twins);
  twins.Tile(Tile::QuestionMark, 3, 1);
  ExpectAlike(twins);
}

TEST_P(TiledSurfaceTest, DrawingOtherThanTilesMakesItAPictureThatStaysExact) {
  Twins twins(GetParam());
  twins.Draw([](DrawingSurface& s) { s.Resize(32 * 6, 32 * 5); });
  twins.Tile(Tile::Mine, 1, 1);
  twins.Peek(2, 2);
  twins.Draw([](DrawingSurface& s) { s.FillRect({40, 50, 90, 61}, {255, 0, 0}); });
  EXPECT_FALSE(twins.Tiled().KeepsPlaces());
  ExpectAlike(twins);
  twins.Draw([](DrawingSurface& s) { s.DrawText({70, 40}, "３", GothicFont(21, true), {0, 0, 255}); });
  twins.Tile(Tile::WrongFlag, 3, 2);
  twins.Draw([&](DrawingSurface& s) { s.Resize(32 * 4, 32 * 3); });
  ExpectAlike(twins);
  twins.NewScale(GetParam() == 1.5 ? 1 : 1.5);
  ExpectAlike(twins);
}

TEST_P(TiledSurfaceTest, ABlockOffTheGridOrCutByAResizeIsKeptAsPixels) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    Twins twins(GetParam());
    twins.Draw([](DrawingSurface& s) { s.Resize(32 * 4, 32 * 4); });
    twins.Tile(Tile::Flag, 1, 1);
    if (way == 0) {
      twins.Draw([](DrawingSurface& s) { s.Resize(32 * 2 - 5, 32 * 2 - 9); });
    } else {
      // A tile's worth, but not on a place of the grid.
      twins.Draw([&](DrawingSurface& s) { s.CopyFrom(twins.Sheet(), TileBox(Tile::Covered), {37, 40}); });
    }
    EXPECT_FALSE(twins.Tiled().KeepsPlaces());
    ExpectAlike(twins);
    twins.Draw([](DrawingSurface& s) { s.Resize(32 * 4, 32 * 4); });
    ExpectAlike(twins);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TiledSurfaceTest, ::testing::Values(1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "At" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
}  // namespace tobrek::qt
