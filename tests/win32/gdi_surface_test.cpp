#include "common/win32/gdi_surface.h"

#include <gtest/gtest.h>

namespace tobrek::win32 {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The smallest box holding every pixel that differs from `background`.
Box InkBox(const GdiSurface& surface, Rgb background) {
  Box box{surface.Width(), surface.Height(), 0, 0};
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) != background) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
  return box;
}

TEST(GdiSurfaceTest, StartsInTheBackgroundColour) {
  const GdiSurface surface(7, 5, kRed);
  EXPECT_EQ(surface.Width(), 7);
  EXPECT_EQ(surface.Height(), 5);
  EXPECT_EQ(surface.Pixel(0, 0), kRed);
  EXPECT_EQ(surface.Pixel(6, 4), kRed);
}

TEST(GdiSurfaceTest, RectangleOutlinesItsBoxWithoutTheRightColumnAndBottomRow) {
  GdiSurface surface(20, 20, kWhite);
  surface.Rectangle({2, 3, 10, 8}, kRed, kBlue);
  EXPECT_EQ(InkBox(surface, kWhite), (Box{2, 3, 10, 8}));
  EXPECT_EQ(surface.Pixel(2, 3), kBlue);
  EXPECT_EQ(surface.Pixel(9, 7), kBlue);
  EXPECT_EQ(surface.Pixel(3, 4), kRed);
  EXPECT_EQ(surface.Pixel(8, 6), kRed);
}

TEST(GdiSurfaceTest, EllipseStaysInsideItsBoxAndLeavesTheCornersAlone) {
  GdiSurface surface(40, 30, kWhite);
  surface.Ellipse({4, 2, 36, 26}, kRed, kBlue);
  EXPECT_EQ(InkBox(surface, kWhite), (Box{4, 2, 36, 26}));
  EXPECT_EQ(surface.Pixel(20, 14), kRed);
  EXPECT_EQ(surface.Pixel(5, 3), kWhite);
  EXPECT_EQ(surface.Pixel(34, 24), kWhite);
}

TEST(GdiSurfaceTest, TextHangsFromItsTopLeftCornerOverAnUntouchedBackground) {
  // Three full-width characters at 12 points: each 16 pixels high and wide.
  GdiSurface surface(120, 60, kRed);
  surface.DrawText({30, 20}, "ゲーム", GothicFont(12), kBlack);
  const Box ink = InkBox(surface, kRed);
  EXPECT_GE(ink.left, 30);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.right, 30 + 48);
  EXPECT_LE(ink.bottom, 20 + 16);
  EXPECT_GE(ink.Width(), 40) << "three full-width characters";
  EXPECT_GE(ink.Height(), 10);
  // Between the strokes the red shows through: no box behind the text.
  int red = 0;
  for (int x = ink.left; x < ink.right; ++x) red += surface.Pixel(x, (ink.top + ink.bottom) / 2) == kRed;
  EXPECT_GT(red, 0);
  // What the text touched is what the window will show again.
  const Box changed = surface.TakeChanged();
  EXPECT_EQ(changed.United(ink), changed);
}

TEST(GdiSurfaceTest, GothicFontIsJapaneseWithTheAskedCharacterHeight) {
  const GdiSurface surface(10, 10, kWhite);
  for (const double points : {9.0, 10.0, 12.0, 18.0}) {
    const GdiFont font(GothicFont(points, true));
    const HGDIOBJ old = SelectObject(surface.Dc(), font.Handle());
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(surface.Dc(), &metrics));
    SelectObject(surface.Dc(), old);
    EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET) << points;
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, ScaledPixelSize(points)) << points;
    EXPECT_EQ(metrics.tmWeight, FW_BOLD) << points;
  }
}

TEST(GdiSurfaceTest, CopyToCopiesOnlyTheAskedArea) {
  GdiSurface source(16, 16, kBlue);
  GdiSurface target(16, 16, kWhite);
  source.CopyTo(target.Dc(), RECT{4, 5, 12, 9});
  EXPECT_EQ(InkBox(target, kWhite), (Box{4, 5, 12, 9}));
  EXPECT_EQ(target.Pixel(4, 5), kBlue);
}

TEST(GdiSurfaceTest, CopyFromTakesABlockOfAnotherPictureUnchanged) {
  GdiSurface sheet(64, 32, kWhite);
  sheet.FillRect({32, 0, 64, 32}, kRed);
  sheet.FillRect({40, 8, 41, 9}, kBlue);
  GdiSurface board(100, 100, kBlack);
  board.TakeChanged();
  board.CopyFrom(sheet, {32, 0, 64, 32}, {50, 60});
  EXPECT_EQ(InkBox(board, kBlack), (Box{50, 60, 82, 92}));
  EXPECT_EQ(board.Pixel(58, 68), kBlue);
  EXPECT_EQ(board.Pixel(50, 60), kRed);
  EXPECT_EQ(board.TakeChanged(), (Box{50, 60, 82, 92}));
}

TEST(GdiSurfaceTest, ResizeKeepsWhatBothSizesShareAndFillsTheRest) {
  GdiSurface surface(10, 10, kWhite);
  surface.FillRect({0, 0, 10, 10}, kRed);
  surface.TakeChanged();
  surface.Resize(20, 5);
  EXPECT_EQ(surface.Width(), 20);
  EXPECT_EQ(surface.Height(), 5);
  EXPECT_EQ(surface.Pixel(9, 4), kRed);
  EXPECT_EQ(surface.Pixel(10, 0), kWhite);
  EXPECT_EQ(surface.TakeChanged(), (Box{0, 0, 20, 5}));
}

TEST(GdiSurfaceTest, AnImpossibleSizeThrowsInsteadOfHandingOutABrokenPicture) {
  EXPECT_THROW(GdiSurface(100000, 100000, kWhite), std::bad_alloc);
}

}  // namespace
}  // namespace tobrek::win32
