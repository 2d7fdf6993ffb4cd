#include "game/tile_sheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "common/qt/qimage_surface.h"
#include "common/qt/surface_window.h"

namespace game {
namespace {

const QColor kBlue(0, 0, 255), kGreen(0, 255, 0);

QImage PaintedSheet(int style) {
  const tobrek::SystemColours colours = tobrek::qt::DesktopColours();
  TileSheet sheet(std::make_unique<tobrek::qt::QImageSurface>(kSheetWidth, kSheetHeight, colours.face));
  sheet.Paint(style, colours);
  return dynamic_cast<const tobrek::qt::QImageSurface&>(sheet.Surface()).Image();
}

QRgb Face() { return QApplication::palette().color(QPalette::Button).rgb(); }

QRgb Blend(QColor swatch, QRgb old, int alpha) {
  auto mix = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha)) / 255; };
  return qRgb(mix(swatch.red(), qRed(old)), mix(swatch.green(), qGreen(old)), mix(swatch.blue(), qBlue(old)));
}

QRgb At(const QImage& sheet, Tile tile, int dx, int dy) {
  const tobrek::Point p = TilePosition(tile);
  return sheet.pixel(p.x + dx, p.y + dy);
}

bool TileHasColour(const QImage& sheet, Tile tile, QColor colour) {
  const tobrek::Point p = TilePosition(tile);
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 30; ++x)
      if (sheet.pixel(p.x + x, p.y + y) == colour.rgb()) return true;
  return false;
}

// A face pixel: inside the border, away from every figure.
constexpr int kFaceX = 28, kFaceY = 29;

struct StyleCase {
  int style;
  std::optional<QColor> swatch;
  int raisedAlpha;  // 0: not tinted
  int sunkenAlpha;
};

class TileSheetStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(TileSheetStyle, TintsOnlyTheTilesOfItsStyle) {
  const StyleCase c = GetParam();
  const QImage sheet = PaintedSheet(c.style);
  const QRgb swatchPixel = At(sheet, Tile::Swatch, 16, 16);
  EXPECT_EQ(swatchPixel, c.swatch ? c.swatch->rgb() : Face());

  for (Tile tile : {Tile::Covered, Tile::Flag, Tile::QuestionMark}) {
    const QRgb expected = c.raisedAlpha ? Blend(*c.swatch, Face(), c.raisedAlpha) : Face();
    EXPECT_EQ(At(sheet, tile, kFaceX, kFaceY), expected) << "raised tile " << int(tile);
  }
  for (Tile tile : {Tile::Empty, Tile::Mine, Tile::WrongFlag, Tile::Number1, Tile::Number5, Tile::Number8}) {
    const QRgb expected = c.sunkenAlpha ? Blend(*c.swatch, Face(), c.sunkenAlpha) : Face();
    EXPECT_EQ(At(sheet, tile, kFaceX, kFaceY), expected) << "sunken tile " << int(tile);
  }
  EXPECT_EQ(At(sheet, Tile::ExplodedMine, 1, 16), QApplication::palette().color(QPalette::Shadow).rgb())
      << "the exploded tile is never tinted";
}

TEST_P(TileSheetStyle, FiguresKeepTheirColoursOverTheTint) {
  const QImage sheet = PaintedSheet(GetParam().style);
  EXPECT_EQ(At(sheet, Tile::Mine, 16, 20), qRgb(0, 0, 0));
  EXPECT_EQ(At(sheet, Tile::Mine, 10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(At(sheet, Tile::WrongFlag, 16, 16), qRgb(255, 0, 0)) << "the cross meets in the middle";
  EXPECT_EQ(At(sheet, Tile::WrongFlag, 16, 24), qRgb(0, 0, 0));
  EXPECT_EQ(At(sheet, Tile::Flag, 14, 10), qRgb(255, 0, 0)) << "the flag";
  EXPECT_TRUE(At(sheet, Tile::Flag, 18, 22) == qRgb(0, 0, 0) || At(sheet, Tile::Flag, 17, 22) == qRgb(0, 0, 0))
      << "the pole";
  EXPECT_TRUE(TileHasColour(sheet, Tile::QuestionMark, Qt::black));
  const QColor digits[8] = {{0, 0, 255}, {0, 128, 0},   {255, 0, 0}, {0, 0, 128},
                            {128, 0, 0}, {0, 128, 128}, {0, 0, 0},   {128, 128, 128}};
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(TileHasColour(sheet, NumberTile(n), digits[n - 1])) << "digit " << n;
}

INSTANTIATE_TEST_SUITE_P(Styles, TileSheetStyle,
                         testing::Values(StyleCase{1, std::nullopt, 0, 0}, StyleCase{2, kBlue, 128, 0},
                                         StyleCase{3, kGreen, 128, 32}));

TEST(TileSheet, UnknownStylesPaintAsSilver) {
  const QImage silver = PaintedSheet(1);
  for (int style : {0, 4, -1, 99}) EXPECT_EQ(PaintedSheet(style), silver) << style;
}

TEST(TileSheet, TheExplodedMineLooksTheSameInEveryStyle) {
  const QRect tile(TilePosition(Tile::ExplodedMine).x, TilePosition(Tile::ExplodedMine).y, 32, 32);
  const QImage silver = PaintedSheet(1).copy(tile);
  EXPECT_EQ(PaintedSheet(2).copy(tile), silver);
  EXPECT_EQ(PaintedSheet(3).copy(tile), silver);
  EXPECT_EQ(silver.pixel(3, 3), qRgb(255, 0, 0)) << "the red square";
  EXPECT_EQ(silver.pixel(16, 20), qRgb(0, 0, 0)) << "the mine on it";
}

TEST(TileSheet, PositionsWithoutATileKeepTheBackground) {
  for (int style : {1, 2, 3}) {
    const QImage sheet = PaintedSheet(style);
    for (QPoint empty : {QPoint(96, 0), QPoint(128, 0), QPoint(224, 0), QPoint(160, 32), QPoint(224, 32)})
      for (QPoint offset : {QPoint(0, 0), QPoint(16, 16), QPoint(31, 31)})
        EXPECT_EQ(sheet.pixel(empty + offset), Face()) << style << " at " << empty.x() << "," << empty.y();
  }
}

TEST(TileSheet, RaisedAndSunkenBordersFaceOppositeWays) {
  const QImage sheet = PaintedSheet(1);
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(At(sheet, Tile::Covered, 1, 10), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(At(sheet, Tile::Covered, 31, 10), palette.color(QPalette::Shadow).rgb());
  EXPECT_EQ(At(sheet, Tile::Empty, 1, 10), palette.color(QPalette::Shadow).rgb());
  EXPECT_EQ(At(sheet, Tile::Empty, 31, 10), palette.color(QPalette::Light).rgb());
}

}  // namespace
}  // namespace game
