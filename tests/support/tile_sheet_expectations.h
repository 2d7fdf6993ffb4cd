#pragma once
// The tile sheet as every platform must paint it, in each board style, on
// that platform's own surface and in its desktop's colours. A test file
// includes this once and instantiates TileSheetExpectations with its maker.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/tile_sheet.h"
#include "support/surface_maker.h"
#include "support/tile_figures.h"

namespace tobrek::testing {

class TileSheetExpectations : public ::testing::TestWithParam<SurfaceMaker> {
 protected:
  SystemColours Colours() const { return GetParam().colours(); }

  game::TileSheet Painted(int style) const {
    game::TileSheet sheet(GetParam().make(game::kSheetWidth, game::kSheetHeight, Colours().face));
    sheet.Paint(style, Colours());
    return sheet;
  }

  static Rgb At(const game::TileSheet& sheet, game::Tile tile, int dx, int dy) {
    const Point p = game::TilePosition(tile);
    return sheet.Surface().Pixel(p.x + dx, p.y + dy);
  }

  // Somewhere inside the tile's border.
  static bool TileHasColour(const game::TileSheet& sheet, game::Tile tile, Rgb colour) {
    for (int y = 2; y < 30; ++y)
      for (int x = 2; x < 30; ++x)
        if (At(sheet, tile, x, y) == colour) return true;
    return false;
  }

  static std::vector<Rgb> TilePixels(const game::TileSheet& sheet, game::Tile tile) {
    std::vector<Rgb> pixels;
    for (int y = 0; y < game::kTileSize; ++y)
      for (int x = 0; x < game::kTileSize; ++x) pixels.push_back(At(sheet, tile, x, y));
    return pixels;
  }

  static Rgb Blend(Rgb swatch, Rgb old, int alpha) {
    return {static_cast<std::uint8_t>(BlendChannel(swatch.red, old.red, alpha)),
            static_cast<std::uint8_t>(BlendChannel(swatch.green, old.green, alpha)),
            static_cast<std::uint8_t>(BlendChannel(swatch.blue, old.blue, alpha))};
  }

  // A face pixel: inside the border, away from every figure.
  static constexpr int kFaceX = 28, kFaceY = 29;
};

struct StyleTint {
  int style;
  std::optional<Rgb> swatch;
  int raisedAlpha;  // 0: not tinted
  int sunkenAlpha;
};

inline constexpr StyleTint kStyleTints[] = {
    {1, std::nullopt, 0, 0},
    {2, Rgb{0, 0, 255}, 128, 0},
    {3, Rgb{0, 255, 0}, 128, 32},
};

TEST_P(TileSheetExpectations, EachStyleTintsOnlyItsTiles) {
  using game::Tile;
  const Rgb face = Colours().face;
  for (const StyleTint& c : kStyleTints) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style);
    const game::TileSheet sheet = Painted(c.style);
    EXPECT_EQ(At(sheet, Tile::Swatch, 16, 16), c.swatch.value_or(face));
    for (Tile tile : {Tile::Covered, Tile::Flag, Tile::QuestionMark}) {
      const Rgb expected = c.raisedAlpha ? Blend(*c.swatch, face, c.raisedAlpha) : face;
      EXPECT_EQ(At(sheet, tile, kFaceX, kFaceY), expected) << "raised tile " << int(tile);
    }
    for (Tile tile : {Tile::Empty, Tile::Mine, Tile::WrongFlag, Tile::Number1, Tile::Number5, Tile::Number8}) {
      const Rgb expected = c.sunkenAlpha ? Blend(*c.swatch, face, c.sunkenAlpha) : face;
      EXPECT_EQ(At(sheet, tile, kFaceX, kFaceY), expected) << "sunken tile " << int(tile);
    }
    EXPECT_EQ(At(sheet, Tile::ExplodedMine, 1, 16), Colours().darkShadow) << "the exploded tile is never tinted";
  }
}

TEST_P(TileSheetExpectations, FiguresKeepTheirColoursOverTheTint) {
  using game::Tile;
  constexpr Rgb kRed{255, 0, 0};
  for (const StyleTint& c : kStyleTints) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style);
    const game::TileSheet sheet = Painted(c.style);
    EXPECT_EQ(At(sheet, Tile::Mine, 16, 20), kBlack);
    EXPECT_EQ(At(sheet, Tile::Mine, 10, 10), kWhite) << "the highlight";
    EXPECT_EQ(At(sheet, Tile::WrongFlag, 16, 16), kRed) << "the cross meets in the middle";
    EXPECT_EQ(At(sheet, Tile::WrongFlag, 16, 24), kBlack);
    EXPECT_EQ(At(sheet, Tile::Flag, 14, 10), kRed) << "the flag";
    EXPECT_TRUE(At(sheet, Tile::Flag, 18, 22) == kBlack || At(sheet, Tile::Flag, 17, 22) == kBlack) << "the pole";
    EXPECT_TRUE(TileHasColour(sheet, Tile::QuestionMark, kBlack));
    const Rgb digits[8] = {{0, 0, 255}, {0, 128, 0},   {255, 0, 0}, {0, 0, 128},
                           {128, 0, 0}, {0, 128, 128}, {0, 0, 0},   {128, 128, 128}};
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(TileHasColour(sheet, game::NumberTile(n), digits[n - 1])) << "digit " << n;
  }
}

// Ellipses, polygons and wide lines are the classic model's own pixels on
// every platform: any pixel off fails, but for the caps of the pens.
TEST_P(TileSheetExpectations, FiguresArePixelForPixelTheClassicOnes) {
  const game::TileSheet sheet = Painted(1);
  for (const TileFigure& figure : kTileFigures) {
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 28; ++x) {
        const char wanted = figure.rows[y][x];
        if (wanted == '?') continue;
        const Rgb expected = wanted == 'K'   ? kBlack
                             : wanted == 'W' ? kWhite
                             : wanted == 'R' ? Rgb{255, 0, 0}
                                             : Colours().face;
        EXPECT_EQ(At(sheet, figure.tile, x + 2, y + 2), expected)
            << "tile " << int(figure.tile) << " at " << x + 2 << "," << y + 2;
      }
  }
}

TEST_P(TileSheetExpectations, UnknownStylesPaintAsSilver) {
  const std::vector<Rgb> silver = Pixels(Painted(1).Surface());
  for (int style : {0, 4, -1, 99}) EXPECT_EQ(Pixels(Painted(style).Surface()), silver) << style;
}

TEST_P(TileSheetExpectations, TheExplodedMineLooksTheSameInEveryStyle) {
  using game::Tile;
  const game::TileSheet silver = Painted(1);
  EXPECT_EQ(TilePixels(Painted(2), Tile::ExplodedMine), TilePixels(silver, Tile::ExplodedMine));
  EXPECT_EQ(TilePixels(Painted(3), Tile::ExplodedMine), TilePixels(silver, Tile::ExplodedMine));
  EXPECT_EQ(At(silver, Tile::ExplodedMine, 3, 3), (Rgb{255, 0, 0})) << "the red square";
  EXPECT_EQ(At(silver, Tile::ExplodedMine, 16, 20), kBlack) << "the mine on it";
}

TEST_P(TileSheetExpectations, PositionsWithoutATileKeepTheBackground) {
  for (int style : {1, 2, 3}) {
    const game::TileSheet sheet = Painted(style);
    for (Point empty : {Point{96, 0}, Point{128, 0}, Point{224, 0}, Point{160, 32}, Point{224, 32}})
      for (Point offset : {Point{0, 0}, Point{16, 16}, Point{31, 31}})
        EXPECT_EQ(sheet.Surface().Pixel(empty.x + offset.x, empty.y + offset.y), Colours().face)
            << style << " at " << empty.x << "," << empty.y;
  }
}

TEST_P(TileSheetExpectations, RaisedAndSunkenBordersFaceOppositeWays) {
  using game::Tile;
  const game::TileSheet sheet = Painted(1);
  EXPECT_EQ(At(sheet, Tile::Covered, 0, 10), Colours().light);
  EXPECT_EQ(At(sheet, Tile::Covered, 1, 10), Colours().highlight);
  EXPECT_EQ(At(sheet, Tile::Covered, 30, 10), Colours().shadow);
  EXPECT_EQ(At(sheet, Tile::Covered, 31, 10), Colours().darkShadow);
  EXPECT_EQ(At(sheet, Tile::Empty, 0, 10), Colours().shadow);
  EXPECT_EQ(At(sheet, Tile::Empty, 1, 10), Colours().darkShadow);
  EXPECT_EQ(At(sheet, Tile::Empty, 30, 10), Colours().light);
  EXPECT_EQ(At(sheet, Tile::Empty, 31, 10), Colours().highlight);
}

}  // namespace tobrek::testing
