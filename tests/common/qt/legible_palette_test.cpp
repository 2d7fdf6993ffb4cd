// On a dark desktop the tiles and captions take the classic light set;
// on a light one nothing changes.
#include "common/qt/legible_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "common/qt/qimage_surface.h"
#include "common/qt/surface_window.h"
#include "game/tile_sheet.h"

namespace tobrek::qt {
namespace {

// A dark desktop palette as dark themes have it: button face #353535.
QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));  // button, window
  dark.setColor(QPalette::WindowText, QColor(255, 255, 255));
  return dark;
}

class LegiblePalette : public testing::Test {
 protected:
  void SetUp() override { desktop_ = QApplication::palette(); }
  void TearDown() override { QApplication::setPalette(desktop_); }

 private:
  QPalette desktop_;
};

TEST_F(LegiblePalette, ADarkDesktopGetsTheClassicLightSet) {
  QApplication::setPalette(DarkPalette());
  UseLegiblePalette();
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(palette.color(QPalette::Button), QColor(240, 240, 240));
  EXPECT_EQ(palette.color(QPalette::Window), QColor(240, 240, 240));
  EXPECT_EQ(palette.color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(DesktopColours(), ClassicLightColours());

  // The tiles as the game paints them: faces light, the black seven and
  // the covered cell's raised border in the classic shades.
  const SystemColours colours = DesktopColours();
  game::TileSheet sheet(std::make_unique<QImageSurface>(game::kSheetWidth, game::kSheetHeight, colours.face));
  sheet.Paint(1, colours);
  const QImage& image = static_cast<const QImageSurface&>(sheet.Surface()).Image();
  const Point covered = game::TilePosition(game::Tile::Covered);
  EXPECT_EQ(image.pixel(covered.x + 16, covered.y + 16), qRgb(240, 240, 240));
  EXPECT_EQ(image.pixel(covered.x, covered.y + 10), qRgb(227, 227, 227));
  EXPECT_EQ(image.pixel(covered.x + 31, covered.y + 10), qRgb(105, 105, 105));
  const Point empty = game::TilePosition(game::Tile::Empty);
  EXPECT_EQ(image.pixel(empty.x, empty.y + 10), qRgb(160, 160, 160)) << "covered and empty cells look apart";
}

TEST_F(LegiblePalette, ALightDesktopKeepsItsOwnColours) {
  QPalette light(QColor(214, 210, 200), QColor(214, 210, 200));  // button, window
  light.setColor(QPalette::WindowText, QColor(10, 10, 60));
  QApplication::setPalette(light);
  UseLegiblePalette();
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(214, 210, 200));
  EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(10, 10, 60));
}

}  // namespace
}  // namespace tobrek::qt
