#include "common/win32/gdi_surface.h"

#include <gtest/gtest.h>

#include <array>

namespace tobrek::win32 {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The smallest box holding every pixel that differs from `background`.
RECT InkBox(const GdiSurface& surface, COLORREF background) {
  RECT box{surface.Width(), surface.Height(), 0, 0};
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.Pixel(x, y) != background) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

// A box as {left, top, right, bottom}, to compare in one assertion.
std::array<LONG, 4> Sides(const RECT& box) { return {box.left, box.top, box.right, box.bottom}; }

TEST(GdiSurfaceTest, StartsInTheBackgroundColourAndAnswersInvalidOutside) {
  const GdiSurface surface(7, 5, kRed);
  EXPECT_EQ(surface.Pixel(0, 0), kRed);
  EXPECT_EQ(surface.Pixel(6, 4), kRed);
  EXPECT_EQ(surface.Pixel(7, 0), CLR_INVALID);
  EXPECT_EQ(surface.Pixel(0, 5), CLR_INVALID);
  EXPECT_EQ(surface.Pixel(-1, 2), CLR_INVALID);
}

TEST(GdiSurfaceTest, RectangleOutlinesItsBoxWithoutTheRightColumnAndBottomRow) {
  GdiSurface surface(20, 20, kWhite);
  surface.Rectangle(2, 3, 10, 8, kRed, kBlue);
  EXPECT_EQ(Sides(InkBox(surface, kWhite)), (std::array<LONG, 4>{2, 3, 10, 8}));
  EXPECT_EQ(surface.Pixel(2, 3), kBlue);
  EXPECT_EQ(surface.Pixel(9, 7), kBlue);
  EXPECT_EQ(surface.Pixel(3, 4), kRed);
  EXPECT_EQ(surface.Pixel(8, 6), kRed);
}

TEST(GdiSurfaceTest, EllipseStaysInsideItsBoxAndLeavesTheCornersAlone) {
  GdiSurface surface(40, 30, kWhite);
  surface.Ellipse(4, 2, 36, 26, kRed, kBlue);
  EXPECT_EQ(Sides(InkBox(surface, kWhite)), (std::array<LONG, 4>{4, 2, 36, 26}));
  EXPECT_EQ(surface.Pixel(20, 14), kRed);
  EXPECT_EQ(surface.Pixel(5, 3), kWhite);
  EXPECT_EQ(surface.Pixel(34, 24), kWhite);
}

TEST(GdiSurfaceTest, TextHangsFromItsTopLeftCornerOverAnUntouchedBackground) {
  // Three full-width characters at 12 points: each 16 pixels high and wide.
  GdiSurface surface(120, 60, kRed);
  surface.DrawText(30, 20, L"ゲーム", GdiFont(12), kBlack);
  const RECT ink = InkBox(surface, kRed);
  EXPECT_GE(ink.left, 30);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.right, 30 + 48);
  EXPECT_LE(ink.bottom, 20 + 16);
  EXPECT_GE(ink.right - ink.left, 40) << "three full-width characters";
  EXPECT_GE(ink.bottom - ink.top, 10);
  // Between the strokes the red shows through: no box behind the text.
  int red = 0;
  for (int x = ink.left; x < ink.right; ++x) red += surface.Pixel(x, (ink.top + ink.bottom) / 2) == kRed;
  EXPECT_GT(red, 0);
}

TEST(GdiSurfaceTest, GothicFontIsJapaneseWithTheAskedCharacterHeight) {
  const GdiSurface surface(10, 10, kWhite);
  const GdiFont font(12);
  const HGDIOBJ old = SelectObject(surface.Dc(), font.Handle());
  TEXTMETRICW metrics{};
  ASSERT_TRUE(GetTextMetricsW(surface.Dc(), &metrics));
  SelectObject(surface.Dc(), old);
  EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 16);
}

TEST(GdiSurfaceTest, PointsBecomeTheirPixelHeightAtNinetySixDpi) {
  const struct {
    double points;
    int pixels;
  } cases[] = {{9, 12}, {10.5, 14}, {11, 15}, {12, 16}, {7.5, 10}, {20, 27}};
  for (const auto& c : cases) EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points << " points";
}

TEST(GdiSurfaceTest, CopyToCopiesOnlyTheAskedArea) {
  GdiSurface source(16, 16, kBlue);
  GdiSurface target(16, 16, kWhite);
  source.CopyTo(target.Dc(), RECT{4, 5, 12, 9});
  EXPECT_EQ(Sides(InkBox(target, kWhite)), (std::array<LONG, 4>{4, 5, 12, 9}));
  EXPECT_EQ(target.Pixel(4, 5), kBlue);
}

TEST(GdiSurfaceTest, AnImpossibleSizeThrowsInsteadOfHandingOutABrokenPicture) {
  EXPECT_THROW(GdiSurface(100000, 100000, kWhite), std::bad_alloc);
}

}  // namespace
}  // namespace tobrek::win32
