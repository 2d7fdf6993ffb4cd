#include "game/tile_sheet.h"

#include <string>

#include "common/text_font.h"

namespace game {

namespace {

using tobrek::Box;
using tobrek::EdgeKind;
using tobrek::Rgb;

struct DigitLook {
  const char* text;
  Rgb colour;
};

// The full-width digits 1 ... 8 and their colours.
constexpr DigitLook kDigits[8] = {
    {"１", {0, 0, 255}}, {"２", {0, 128, 0}},   {"３", {255, 0, 0}}, {"４", {0, 0, 128}},
    {"５", {128, 0, 0}}, {"６", {0, 128, 128}}, {"７", {0, 0, 0}},   {"８", {128, 128, 128}},
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};

}  // namespace

tobrek::Point TilePosition(Tile tile) {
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
      return {kTileSize * (static_cast<int>(tile) - static_cast<int>(Tile::Number1)), 64};
  }
}

Box TileBox(Tile tile) { return Box::At(TilePosition(tile), kTileSize, kTileSize); }

Tile NumberTile(int count) { return static_cast<Tile>(static_cast<int>(Tile::Number1) + count - 1); }

TileSheet::TileSheet(std::unique_ptr<tobrek::DrawingSurface> picture) : surface_(std::move(picture)) {}

void TileSheet::Tint(Tile tile, int alpha) {
  surface_->BlendFrom(*surface_, TileBox(Tile::Swatch), TilePosition(tile), alpha);
}

void TileSheet::Paint(int boardStyle, const tobrek::SystemColours& colours) {
  tobrek::DrawingSurface& sheet = *surface_;
  const bool tinted = boardStyle == 2 || boardStyle == 3;
  const bool green = boardStyle == 3;
  auto edge = [&](Tile tile, EdgeKind kind) { sheet.DrawEdge(TileBox(tile), kind, colours); };
  // Raised tiles take the swatch at half strength, sunken ones (green
  // boards only) at an eighth.
  auto raisedTint = [&](Tile tile) {
    if (tinted) Tint(tile, 128);
  };
  auto sunkenTint = [&](Tile tile) {
    if (green) Tint(tile, 32);
  };

  if (tinted) sheet.Rectangle({64, 0, 96, 32}, green ? kGreen : kBlue, green ? kGreen : kBlue);

  edge(Tile::Covered, EdgeKind::Raised);
  raisedTint(Tile::Covered);

  edge(Tile::Empty, EdgeKind::Sunken);
  sunkenTint(Tile::Empty);

  edge(Tile::ExplodedMine, EdgeKind::Sunken);
  sheet.Rectangle({2, 34, 30, 62}, kRed, kRed);
  sheet.Ellipse({4, 36, 28, 60}, tobrek::kBlack, tobrek::kBlack);
  sheet.Ellipse({8, 40, 14, 46}, tobrek::kWhite, tobrek::kWhite);

  edge(Tile::Mine, EdgeKind::Sunken);
  sunkenTint(Tile::Mine);
  sheet.Ellipse({36, 36, 60, 60}, tobrek::kBlack, tobrek::kBlack);
  sheet.Ellipse({40, 40, 46, 46}, tobrek::kWhite, tobrek::kWhite);

  edge(Tile::WrongFlag, EdgeKind::Sunken);
  sunkenTint(Tile::WrongFlag);
  sheet.Ellipse({68, 36, 92, 60}, tobrek::kBlack, tobrek::kBlack);
  sheet.Ellipse({72, 40, 78, 46}, tobrek::kWhite, tobrek::kWhite);
  sheet.Line({68, 36}, {92, 60}, kRed, 2);
  sheet.Line({91, 36}, {67, 60}, kRed, 2);

  edge(Tile::Flag, EdgeKind::Raised);
  raisedTint(Tile::Flag);
  sheet.Polygon({{114, 36}, {100, 42}, {114, 48}}, kRed, kRed, 2);
  sheet.Line({114, 49}, {114, 59}, tobrek::kBlack, 2);

  const tobrek::TextFont font = tobrek::GothicFont(21, true);

  edge(Tile::QuestionMark, EdgeKind::Raised);
  raisedTint(Tile::QuestionMark);
  sheet.DrawText({130, 34}, "？", font, tobrek::kBlack);

  for (int n = 1; n <= 8; ++n) {
    const Tile tile = NumberTile(n);
    edge(tile, EdgeKind::Sunken);
    sunkenTint(tile);
    const tobrek::Point at = TilePosition(tile);
    sheet.DrawText({at.x + 2, at.y + 2}, kDigits[n - 1].text, font, kDigits[n - 1].colour);
  }
}

}  // namespace game
