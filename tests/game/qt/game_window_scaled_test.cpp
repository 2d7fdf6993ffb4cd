// The game on a screen at 150 %: the default board is 864 x 864 device
// pixels of crisp tile copies, clicks land on the cells they point at,
// and a screen of another scale paints the board again for it.
#include <QGuiApplication>
#include <QScreen>

#include "common/qt/qimage_surface.h"
#include "common/qt/scaled_image_surface.h"
#include "tests/game/qt/game_window_fixture.h"

namespace game {
namespace {

using ScaledGameTest = GameWindowTest;

// True when every cell of a board this large shows exactly the device
// pixels of its tile on `screen`.
bool BoardShows(const QImage& screen, const GameWindow& window, const TileSheet& sheet, int columns, int rows,
                const std::function<Tile(int, int)>& tileAt) {
  const QImage& tiles = dynamic_cast<const tobrek::qt::ScaledImageSurface&>(sheet.Surface()).Image();
  const tobrek::PixelScale& scale = window.Surface().Scale();
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= columns; ++column) {
      const tobrek::Box cell = scale.Map(tobrek::Box::At({32 * column, 32 * row}, 32, 32));
      const tobrek::Box tile = scale.Map(TileBox(tileAt(row, column)));
      if (screen.copy(cell.left, cell.top, cell.Width(), cell.Height()) !=
          tiles.copy(tile.left, tile.top, tile.Width(), tile.Height()))
        return false;
    }
  return true;
}

// The whole surface as its own painting makes it, in device pixels.
QImage SurfacePicture(const GameWindow& window) {
  const tobrek::TiledSurface& surface = window.Surface();
  tobrek::qt::QImageSurface picture(surface.DeviceWidth(), surface.DeviceHeight(), tobrek::kBlack);
  surface.PaintPart({0, 0, surface.DeviceWidth(), surface.DeviceHeight()}, picture);
  return picture.Image();
}

TEST_F(ScaledGameTest, TheDefaultBoardIs864DevicePixelsOfCrispTiles) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
  GameWindow& w = Open(std::nullopt);
  EXPECT_EQ(w.size(), QSize(576, 576));
  EXPECT_EQ(Screen().size(), QSize(864, 864));
  EXPECT_EQ(probe->Sheet().Surface().Width(), 256);
  EXPECT_TRUE(BoardShows(Screen(), w, probe->Sheet(), 16, 16, [](int, int) { return Tile::Covered; }));
  // What the window paints is the surface's device pixels one to one.
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.size(), QSize(864, 864));
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32).copy(48, 48, 768, 768),
            SurfacePicture(w).copy(48, 48, 768, 768));
}

TEST_F(ScaledGameTest, AClickUncoversTheCellUnderItAndANewScalePaintsTheBoardAgain) {
  // A wall of mines in column 3 keeps the opened area to columns 1 and 2.
  std::vector<Cell> wall;
  for (int row = 1; row <= 9; ++row) wall.push_back({row, 3});
  GameWindow& w = OpenBoard(9, 9, wall);
  // Logical pixels: the press and release at 1.5 land in cell (1, 1).
  Click(Qt::LeftButton, 1, 1);
  ASSERT_EQ(State(1, 1), 1);
  auto look = [this](int row, int column) {
    const int count = probe->CurrentBoard().AdjacentCount(row, column);
    if (State(row, column) != 1) return Tile::Covered;
    return count == 0 ? Tile::Empty : NumberTile(count);
  };
  EXPECT_TRUE(BoardShows(Screen(), w, probe->Sheet(), 9, 9, look));

  for (double scale : {2.0, 1.25, 1.5}) {
    SCOPED_TRACE(scale);
    w.UseScale(scale);
    const int device = tobrek::PixelScale(scale).Map(32 * 11);
    EXPECT_EQ(Screen().size(), QSize(device, device));
    EXPECT_EQ(probe->Sheet().Surface().Width(), 256);
    EXPECT_EQ(dynamic_cast<const tobrek::qt::ScaledImageSurface&>(probe->Sheet().Surface()).Image().width(),
              tobrek::PixelScale(scale).Map(256));
    EXPECT_TRUE(BoardShows(Screen(), w, probe->Sheet(), 9, 9, look));
  }
  // Play goes on at the new scale.
  Click(Qt::RightButton, 9, 9);
  EXPECT_EQ(State(9, 9), 2);
}

}  // namespace
}  // namespace game
