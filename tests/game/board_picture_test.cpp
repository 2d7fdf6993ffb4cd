// The one redraw: after any run of changes to a board and its view, every
// cell shows the look the view gives it, and only changed cells are drawn.
#include "game/board_picture.h"

#include <gtest/gtest.h>

#include <random>

#include "support/recording_surface.h"
#include "support/scripted_random.h"

namespace game {
namespace {

using tobrek::testing::RecordingSurface;

class BoardPictureTest : public testing::Test {
 protected:
  void Deal(int width, int height, int mineRate) {
    board.Deal(width, height, mineRate, 0, random);
    view.NewBoard(board);
  }
  void Redraw() { picture.Redraw(board, view, sheet, surface); }

  // Every cell shows its look, on the surface and in the picture's memory.
  void ExpectEveryLookDrawn() const {
    for (int i = 1; i <= board.Height(); ++i)
      for (int j = 1; j <= board.Width(); ++j) {
        const std::optional<Look> look = view.LookOf(board, {i, j});
        ASSERT_TRUE(look);
        ASSERT_EQ(picture.Drawn({i, j}), look) << i << "," << j;
        const tobrek::Point tile = TilePosition(look->tile);
        std::string shown = std::to_string(tile.x) + "," + std::to_string(tile.y);
        if (look->minePeek) shown += " + 32,32 at 128";
        ASSERT_EQ(surface.BlockAt(tobrek::CellOrigin({i, j})), shown) << i << "," << j;
      }
  }

  tobrek::testing::ScriptedRandom random{{}, std::nullopt};
  Board board;
  BoardView view;
  BoardPicture picture;
  TileSheet sheet{std::make_unique<RecordingSurface>(kSheetWidth, kSheetHeight, tobrek::Rgb{192, 192, 192})};
  RecordingSurface surface{32 * 14, 32 * 12, tobrek::kBlack};
};

TEST_F(BoardPictureTest, EveryRunOfChangesEndsWithEveryLookDrawn) {
  random.ContinueSeeded(3);
  std::mt19937 steps(11);
  for (int round = 0; round < 20; ++round) {
    Deal(12, 10, 4 + round % 4);
    for (int step = 0; step < 60; ++step) {
      const Cell cell{1 + int(steps() % 10), 1 + int(steps() % 12)};
      switch (steps() % 9) {
        case 0:
        case 1:
          board.CycleMark(cell);
          view.DropPressed(cell);
          break;
        case 2:
          if (board.CellState(cell) != kFlagged) board.RevealCell(cell);
          break;
        case 3:
        case 4:
          view.ShowPressed(cell);
          break;
        case 5:
          view.DropPressed(cell);
          break;
        case 6:
          view.BeginPeek();
          break;
        case 7:
          view.EndPeek(board);
          break;
        default:
          if (steps() % 6 == 0) view.SetEnding(steps() % 2 ? Ending::LostOnMine : Ending::TimedOut);
          break;
      }
      Redraw();
      ExpectEveryLookDrawn();
    }
  }
}

TEST_F(BoardPictureTest, DrawsOnlyTheCellsWhoseLookChanged) {
  random.ContinueSeeded(5);
  Deal(12, 10, 0);
  Redraw();
  EXPECT_EQ(surface.Operations().size(), 120u) << "the first time, every cell";
  surface.ClearOperations();
  Deal(12, 10, 0);
  Redraw();
  EXPECT_TRUE(surface.Operations().empty()) << "a new board of covered cells over covered cells";
  view.ShowPressed({2, 3});
  view.ShowPressed({9, 11});
  view.DropPressed({2, 3});
  Redraw();
  EXPECT_EQ(surface.Operations(), std::vector<std::string>{"copy 32,0 to 352,288"}) << "the pressed look at (9, 11)";
  surface.ClearOperations();
  view.BeginPeek();
  Redraw();
  EXPECT_TRUE(surface.Operations().empty()) << "no mine to peek at";
}

}  // namespace
}  // namespace game
