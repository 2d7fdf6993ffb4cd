#pragma once
// The hidden 256 x 96 picture that holds every look a cell can have, as
// 32 x 32 tiles painted once per run in the colours of the board style.
#include <QPalette>
#include <QPoint>

#include "common/ui/drawing_surface.h"

namespace game {

enum class Tile {
  Covered,
  Empty,
  Swatch,
  ExplodedMine,
  Mine,
  WrongFlag,
  Flag,
  QuestionMark,
  Number1,
  Number2,
  Number3,
  Number4,
  Number5,
  Number6,
  Number7,
  Number8,
};

inline constexpr int kTileSize = 32;

// The sheet position of a tile's top-left pixel.
QPoint TilePosition(Tile tile);

// The number tile for 1 ... 8 neighbouring mines.
Tile NumberTile(int count);

class TileSheet {
 public:
  TileSheet();

  // Paints every tile; styles other than 2 and 3 paint as style 1.
  void Paint(int boardStyle, const QPalette& palette);

  const tobrek::ui::DrawingSurface& Surface() const { return surface_; }

 private:
  void Tint(Tile tile, int alpha);

  tobrek::ui::DrawingSurface surface_;
};

}  // namespace game
