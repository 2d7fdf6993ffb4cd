#pragma once
// The tile sheet painted at the scale of the screen, on a platform's own
// device pictures: its size, crisp pixels in only the colours of the
// 100 % sheet, borders whose frames are whole device pixels, figures at
// their scaled places, and tiles that reach the board, copied or blended,
// as whole device blocks. A test file includes this once and instantiates
// ScaledTileSheetExpectations with its platform's maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "common/scaled_surface.h"
#include "game/tile_sheet.h"
#include "support/surface_maker.h"

namespace tobrek::testing {

class ScaledTileSheetExpectations : public ::testing::TestWithParam<SurfaceMaker> {
 protected:
  static constexpr double kScales[] = {1, 1.25, 1.5, 2};

  SystemColours Colours() const { return GetParam().colours(); }
  ScaleGroup Group(double scale) const { return ScaleGroup(scale, GetParam().make); }

  game::TileSheet Painted(const ScaleGroup& group, int style) const {
    game::TileSheet sheet(
        std::make_unique<ScaledSurface>(group, game::kSheetWidth, game::kSheetHeight, Colours().face));
    sheet.Paint(style, Colours());
    return sheet;
  }

  static const DrawingSurface& Device(const game::TileSheet& sheet) {
    return dynamic_cast<const ScaledSurface&>(sheet.Surface()).Device();
  }

  // Every colour of the tiles that hold no text, in device pixels.
  static std::set<std::tuple<int, int, int>> ShapeColours(const DrawingSurface& device, const PixelScale& scale) {
    using game::Tile;
    std::set<std::tuple<int, int, int>> colours;
    for (Tile tile :
         {Tile::Covered, Tile::Empty, Tile::Swatch, Tile::ExplodedMine, Tile::Mine, Tile::WrongFlag, Tile::Flag}) {
      const Box block = scale.Map(game::TileBox(tile));
      for (int y = block.top; y < block.bottom; ++y)
        for (int x = block.left; x < block.right; ++x) {
          const Rgb c = device.Pixel(x, y);
          colours.insert({c.red, c.green, c.blue});
        }
    }
    return colours;
  }

  // The box of the pixels of these colours inside a device block.
  static Box InkOf(const DrawingSurface& device, Box block, Rgb a, Rgb b) {
    Box ink;
    for (int y = block.top; y < block.bottom; ++y)
      for (int x = block.left; x < block.right; ++x)
        if (const Rgb c = device.Pixel(x, y); c == a || c == b) ink = ink.United({x, y, x + 1, y + 1});
    return ink;
  }
};

TEST_P(ScaledTileSheetExpectations, EachScaleGivesTheScaledSizeInTheColoursOfTheHundredPercentSheet) {
  for (int style : {1, 2, 3}) {
    game::TileSheet reference(GetParam().make(game::kSheetWidth, game::kSheetHeight, Colours().face));
    reference.Paint(style, Colours());
    // The face shows wherever the border, now whole device pixels, and the
    // figures leave a gap that they closed at 100 %.
    auto allowed = ShapeColours(reference.Surface(), PixelScale(1));
    allowed.insert({Colours().face.red, Colours().face.green, Colours().face.blue});
    for (double scale : kScales) {
      SCOPED_TRACE(::testing::Message() << "style " << style << " at " << scale);
      const game::TileSheet sheet = Painted(Group(scale), style);
      const PixelScale pixels(scale);
      EXPECT_EQ(sheet.Surface().Width(), game::kSheetWidth);
      EXPECT_EQ(Device(sheet).Width(), static_cast<int>(std::lround(256 * scale)));
      EXPECT_EQ(Device(sheet).Height(), static_cast<int>(std::lround(96 * scale)));
      // Crisp: no colour that the 100 % sheet does not have, so nothing was
      // resampled or smoothed.
      for (const auto& colour : ShapeColours(Device(sheet), pixels))
        EXPECT_TRUE(allowed.contains(colour))
            << "rgb " << std::get<0>(colour) << "," << std::get<1>(colour) << "," << std::get<2>(colour);
    }
  }
}

TEST_P(ScaledTileSheetExpectations, BorderFramesAndFiguresAreScaledToWholeDevicePixels) {
  using game::Tile;
  const SystemColours c = Colours();
  for (double scale : kScales) {
    SCOPED_TRACE(::testing::Message() << "at " << scale);
    const PixelScale pixels(scale);
    const game::TileSheet sheet = Painted(Group(scale), 1);
    const DrawingSurface& device = Device(sheet);
    const int frame = std::max(1, static_cast<int>(std::lround(scale)));
    const int tile = pixels.Map(32);
    const int y = pixels.Map(16);
    struct Expected {
      Tile tile;
      Rgb outer, inner, innerFar, outerFar;
    };
    for (const Expected& e : {Expected{Tile::Covered, c.light, c.highlight, c.shadow, c.darkShadow},
                              Expected{Tile::Empty, c.shadow, c.darkShadow, c.light, c.highlight}}) {
      const int left = pixels.Map(game::TilePosition(e.tile).x);
      for (int i = 0; i < frame; ++i) {
        EXPECT_EQ(device.Pixel(left + i, y), e.outer) << int(e.tile) << " column " << i;
        EXPECT_EQ(device.Pixel(left + frame + i, y), e.inner) << int(e.tile) << " column " << frame + i;
        EXPECT_EQ(device.Pixel(left + tile - 2 * frame + i, y), e.innerFar) << int(e.tile);
        EXPECT_EQ(device.Pixel(left + tile - frame + i, y), e.outerFar) << int(e.tile);
      }
      EXPECT_EQ(device.Pixel(left + 2 * frame, y), c.face) << "the face starts right after the border";
    }
    // The mine and its highlight fill exactly the scaled box of the circle,
    // inside the border.
    auto inside = [&](Tile tile) {
      const Box block = pixels.Map(game::TileBox(tile));
      return Box{block.left + 2 * frame, block.top + 2 * frame, block.right - 2 * frame, block.bottom - 2 * frame};
    };
    EXPECT_EQ(InkOf(device, inside(Tile::Mine), kBlack, kWhite), pixels.Map(Box{36, 36, 60, 60}));
    EXPECT_EQ(InkOf(device, inside(Tile::Mine), kWhite, kWhite), pixels.Map(Box{40, 40, 46, 46}));
    constexpr Rgb kRed{255, 0, 0};
    EXPECT_EQ(InkOf(device, pixels.Map(game::TileBox(Tile::ExplodedMine)), kRed, kRed), pixels.Map(Box{2, 34, 30, 62}))
        << "the red square";
  }
}

TEST_P(ScaledTileSheetExpectations, TilesReachTheBoardAsWholeDeviceBlocks) {
  // 1.1 has no whole number of device pixels per tile: the cells still
  // meet without a gap.
  for (double scale : {1.0, 1.25, 1.5, 2.0, 1.1}) {
    SCOPED_TRACE(::testing::Message() << "at " << scale);
    const ScaleGroup group = Group(scale);
    const PixelScale pixels(scale);
    const game::TileSheet sheet = Painted(group, 3);
    constexpr Rgb kBoard{1, 2, 3};
    ScaledSurface board(group, 160, 96, kBoard);
    for (int column = 1; column <= 3; ++column)
      board.CopyFrom(sheet.Surface(), game::TileBox(game::Tile::Covered), {32 * column, 32});
    const Box cells = pixels.Map(Box{32, 32, 128, 64});
    int gaps = 0;
    for (int y = cells.top; y < cells.bottom; ++y)
      for (int x = cells.left; x < cells.right; ++x) gaps += board.Device().Pixel(x, y) == kBoard;
    EXPECT_EQ(gaps, 0) << "the board shows nowhere between or inside the cells";
    if (std::lround(32 * scale) == 32 * scale) {
      const Box block = pixels.Map(game::TileBox(game::Tile::Covered));
      for (int y = 0; y < block.Height(); ++y)
        for (int x = 0; x < block.Width(); ++x)
          ASSERT_EQ(board.Device().Pixel(cells.left + block.Width() + x, cells.top + y), Device(sheet).Pixel(x, y))
              << x << "," << y;
    }

    // The peek: the mine tile blended over the covered cell, device pixel
    // by device pixel, with the exact formula.
    board.BlendFrom(sheet.Surface(), game::TileBox(game::Tile::Mine), {64, 32}, 128);
    const Point mine = pixels.Map(game::TilePosition(game::Tile::Mine));
    const Point covered = pixels.Map(game::TilePosition(game::Tile::Covered));
    for (const Point offset :
         {Point{0, 0}, Point{pixels.Map(16), pixels.Map(20)}, Point{pixels.Map(10), pixels.Map(10)}}) {
      const Rgb above = Device(sheet).Pixel(mine.x + offset.x, mine.y + offset.y);
      const Rgb below = Device(sheet).Pixel(covered.x + offset.x, covered.y + offset.y);
      const Rgb blended = board.Device().Pixel(pixels.Map(64) + offset.x, pixels.Map(32) + offset.y);
      EXPECT_EQ(blended.red, BlendChannel(above.red, below.red, 128));
      EXPECT_EQ(blended.green, BlendChannel(above.green, below.green, 128));
      EXPECT_EQ(blended.blue, BlendChannel(above.blue, below.blue, 128));
    }
  }
}

}  // namespace tobrek::testing
