#pragma once
// The hidden 256 x 96 picture that holds every look a cell can have, as
// 32 x 32 tiles painted once per run in the colours of the board style.
#include <memory>

#include "common/drawing_surface.h"
#include "common/system_colours.h"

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
inline constexpr int kSheetWidth = 256;
inline constexpr int kSheetHeight = 96;

// The sheet position of a tile's top-left pixel.
tobrek::Point TilePosition(Tile tile);
// The tile's block on the sheet.
tobrek::Box TileBox(Tile tile);

// The number tile for 1 ... 8 neighbouring mines.
Tile NumberTile(int count);

class TileSheet {
 public:
  // `picture` is a blank 256 x 96 surface in the button-face colour.
  explicit TileSheet(std::unique_ptr<tobrek::DrawingSurface> picture);

  // Paints every tile; styles other than 2 and 3 paint as style 1.
  void Paint(int boardStyle, const tobrek::SystemColours& colours);

  const tobrek::DrawingSurface& Surface() const { return *surface_; }

 private:
  void Tint(Tile tile, int alpha);

  std::unique_ptr<tobrek::DrawingSurface> surface_;
};

}  // namespace game
