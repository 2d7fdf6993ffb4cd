#include "game/tile_sheet.h"

#include <QApplication>

#include "common/ui/fonts.h"

namespace game {

namespace {

using tobrek::ui::EdgeKind;

struct DigitLook {
  const char* text;
  QColor color;
};

// The full-width digits 1 ... 8 and their colours.
const DigitLook kDigits[8] = {
    {"１", QColor(0, 0, 255)}, {"２", QColor(0, 128, 0)},   {"３", QColor(255, 0, 0)}, {"４", QColor(0, 0, 128)},
    {"５", QColor(128, 0, 0)}, {"６", QColor(0, 128, 128)}, {"７", QColor(0, 0, 0)},   {"８", QColor(128, 128, 128)},
};

}  // namespace

QPoint TilePosition(Tile tile) {
  switch (tile) {
    case Tile::Covered:
      return {0, 0};
    case Tile::Empty:
      return {32, 0};
    case Tile::Swatch:
      return {64, 0};
    case Tile::ExplodedMine:
      return {0, 32};
    case Tile::Mine:
      return {32, 32};
    case Tile::WrongFlag:
      return {64, 32};
    case Tile::Flag:
      return {96, 32};
    case Tile::QuestionMark:
      return {128, 32};
    default:
      return {32 * (static_cast<int>(tile) - static_cast<int>(Tile::Number1)), 64};
  }
}

Tile NumberTile(int count) { return static_cast<Tile>(static_cast<int>(Tile::Number1) + count - 1); }

TileSheet::TileSheet() : surface_(256, 96, QApplication::palette().color(QPalette::Button)) {}

void TileSheet::Tint(Tile tile, int alpha) {
  const QPoint at = TilePosition(tile), swatch = TilePosition(Tile::Swatch);
  surface_.BlendFrom(surface_, swatch.x(), swatch.y(), kTileSize, kTileSize, at.x(), at.y(), alpha);
}

void TileSheet::Paint(int boardStyle, const QPalette& palette) {
  const bool tinted = boardStyle == 2 || boardStyle == 3;
  const bool green = boardStyle == 3;
  const QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0);
  auto edge = [&](Tile tile, EdgeKind kind) {
    const QPoint at = TilePosition(tile);
    surface_.DrawEdge(at.x(), at.y(), at.x() + kTileSize, at.y() + kTileSize, kind, palette);
  };
  // Raised tiles take the swatch at half strength, sunken ones (green
  // boards only) at an eighth.
  auto raisedTint = [&](Tile tile) {
    if (tinted) Tint(tile, 128);
  };
  auto sunkenTint = [&](Tile tile) {
    if (green) Tint(tile, 32);
  };

  if (tinted)
    surface_.Rectangle(64, 0, 96, 32, green ? QColor(0, 255, 0) : QColor(0, 0, 255),
                       green ? QColor(0, 255, 0) : QColor(0, 0, 255));

  edge(Tile::Covered, EdgeKind::Raised);
  raisedTint(Tile::Covered);

  edge(Tile::Empty, EdgeKind::Sunken);
  sunkenTint(Tile::Empty);

  edge(Tile::ExplodedMine, EdgeKind::Sunken);
  surface_.Rectangle(2, 34, 30, 62, red, red);
  surface_.Ellipse(4, 36, 28, 60, black, black);
  surface_.Ellipse(8, 40, 14, 46, white, white);

  edge(Tile::Mine, EdgeKind::Sunken);
  sunkenTint(Tile::Mine);
  surface_.Ellipse(36, 36, 60, 60, black, black);
  surface_.Ellipse(40, 40, 46, 46, white, white);

  edge(Tile::WrongFlag, EdgeKind::Sunken);
  sunkenTint(Tile::WrongFlag);
  surface_.Ellipse(68, 36, 92, 60, black, black);
  surface_.Ellipse(72, 40, 78, 46, white, white);
  surface_.Line({68, 36}, {92, 60}, red, 2);
  surface_.Line({91, 36}, {67, 60}, red, 2);

  edge(Tile::Flag, EdgeKind::Raised);
  raisedTint(Tile::Flag);
  surface_.Polygon({{114, 36}, {100, 42}, {114, 48}}, red, red, 2);
  surface_.Line({114, 49}, {114, 59}, black, 2);

  const QFont font = tobrek::ui::GothicFont(21, true);

  edge(Tile::QuestionMark, EdgeKind::Raised);
  raisedTint(Tile::QuestionMark);
  surface_.DrawText(130, 34, QStringLiteral("？"), font, black);

  for (int n = 1; n <= 8; ++n) {
    const Tile tile = NumberTile(n);
    edge(tile, EdgeKind::Sunken);
    sunkenTint(tile);
    const QPoint at = TilePosition(tile);
    surface_.DrawText(at.x() + 2, at.y() + 2, QString::fromUtf8(kDigits[n - 1].text), font, kDigits[n - 1].color);
  }
}

}  // namespace game
