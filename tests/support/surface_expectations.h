#pragma once
// What every platform's drawing surface must draw: the pixels the classic
// drawing model fixes (boxes without their right column and bottom row,
// lines without their last point, two-frame edges, the exact blend, exact
// copies), held against each build's own surfaces. A test file includes
// this once and instantiates SurfaceExpectations with its platform's maker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/drawing_surface.h"
#include "common/text_font.h"
#include "support/surface_maker.h"

namespace tobrek::testing {

class SurfaceExpectations : public ::testing::TestWithParam<SurfaceMaker> {
 protected:
  static constexpr Rgb kGrey{200, 200, 200};
  static constexpr Rgb kRed{255, 0, 0};
  static constexpr Rgb kGreen{0, 255, 0};
  static constexpr Rgb kBlue{0, 0, 255};

  std::unique_ptr<DrawingSurface> Make(int width, int height, Rgb background) const {
    return GetParam().make(width, height, background);
  }
};

TEST_P(SurfaceExpectations, StartsInItsBackgroundColour) {
  const auto surface = Make(7, 5, kRed);
  EXPECT_EQ(surface->Width(), 7);
  EXPECT_EQ(surface->Height(), 5);
  EXPECT_EQ(InkBox(*surface, kRed), Box{});
}

TEST_P(SurfaceExpectations, BoxesLeaveOutTheirRightColumnAndBottomRow) {
  auto surface = Make(20, 20, kGrey);
  surface->Rectangle({2, 3, 10, 8}, kRed, kBlue);
  EXPECT_EQ(InkBox(*surface, kGrey), (Box{2, 3, 10, 8}));
  EXPECT_EQ(surface->Pixel(2, 3), kBlue) << "a one-pixel outline";
  EXPECT_EQ(surface->Pixel(9, 7), kBlue);
  EXPECT_EQ(surface->Pixel(3, 4), kRed) << "filled inside it";
  EXPECT_EQ(surface->Pixel(8, 6), kRed);

  surface->FillRect({12, 12, 15, 14}, kGreen);
  EXPECT_EQ(surface->Pixel(12, 12), kGreen);
  EXPECT_EQ(surface->Pixel(14, 13), kGreen);
  EXPECT_EQ(surface->Pixel(15, 13), kGrey);
  EXPECT_EQ(surface->Pixel(14, 14), kGrey);
}

TEST_P(SurfaceExpectations, AnEllipseFillsItsBoxToTheEdgesButNotTheCorners) {
  auto surface = Make(40, 30, kGrey);
  surface->Ellipse({4, 2, 36, 26}, kRed, kBlue);
  EXPECT_EQ(InkBox(*surface, kGrey), (Box{4, 2, 36, 26}));
  EXPECT_EQ(surface->Pixel(20, 14), kRed);
  EXPECT_EQ(surface->Pixel(20, 2), kBlue) << "the outline touches the top edge";
  EXPECT_EQ(surface->Pixel(20, 25), kBlue) << "and the row above the bottom edge";
  EXPECT_EQ(surface->Pixel(5, 3), kGrey);
  EXPECT_EQ(surface->Pixel(34, 24), kGrey);
}

TEST_P(SurfaceExpectations, ALineCoversItsFirstPointNotItsLast) {
  auto surface = Make(20, 20, kGrey);
  surface->Line({2, 5}, {12, 5}, kBlue, 1);
  EXPECT_EQ(InkBox(*surface, kGrey), (Box{2, 5, 12, 6}));
}

TEST_P(SurfaceExpectations, APolygonFillsByTheAlternateRule) {
  // A five-pointed star drawn in one stroke: its centre is inside twice,
  // which the alternate rule leaves empty.
  auto surface = Make(40, 40, kGrey);
  surface->Polygon({{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}}, kRed, kBlue, 1);
  EXPECT_EQ(surface->Pixel(20, 22), kGrey) << "the centre";
  EXPECT_EQ(surface->Pixel(20, 8), kRed) << "a point of the star";
}

TEST_P(SurfaceExpectations, BlendUsesTheExactIntegerFormula) {
  const auto source = Make(4, 4, kBlue);
  for (int alpha : {0, 32, 128, 200, 255}) {
    auto target = Make(4, 4, {100, 150, 201});
    target->BlendFrom(*source, {0, 0, 4, 4}, {0, 0}, alpha);
    const Rgb mixed = target->Pixel(1, 2);
    EXPECT_EQ(mixed.red, (0 * alpha + 100 * (255 - alpha)) / 255) << alpha;
    EXPECT_EQ(mixed.green, (0 * alpha + 150 * (255 - alpha)) / 255) << alpha;
    EXPECT_EQ(mixed.blue, (255 * alpha + 201 * (255 - alpha)) / 255) << alpha;
  }
}

TEST_P(SurfaceExpectations, ABlendCoversOnlyItsBlock) {
  const auto source = Make(8, 8, kBlue);
  auto target = Make(12, 12, kGrey);
  target->BlendFrom(*source, {2, 2, 6, 6}, {5, 3}, 128);
  EXPECT_EQ(InkBox(*target, kGrey), (Box{5, 3, 9, 7}));
}

TEST_P(SurfaceExpectations, CopyIsExactAndClippedAtTheEdges) {
  auto source = Make(8, 8, kGrey);
  source->Rectangle({0, 0, 4, 4}, kGreen, kGreen);
  auto target = Make(10, 10, kBlack);
  target->CopyFrom(*source, {0, 0, 8, 8}, {6, 6});  // runs past the target's edge
  EXPECT_EQ(target->Pixel(6, 6), kGreen);
  EXPECT_EQ(target->Pixel(9, 9), kGreen);
  EXPECT_EQ(target->Pixel(5, 5), kBlack);
  target->CopyFrom(*source, {2, 2, 6, 6}, {-2, -2});  // starts before it
  EXPECT_EQ(target->Pixel(0, 0), kGrey) << "source (4,4) lands on (0,0)";
  EXPECT_EQ(target->Pixel(1, 1), kGrey);
  EXPECT_EQ(target->Pixel(2, 2), kBlack) << "only the block was copied";
}

TEST_P(SurfaceExpectations, EdgesAreTwoFramesInTheGivenShades) {
  const SystemColours colours{.face = kGrey,
                              .light = {1, 1, 1},
                              .highlight = {2, 2, 2},
                              .shadow = {3, 3, 3},
                              .darkShadow = {4, 4, 4},
                              .text = kBlack};
  auto surface = Make(32, 32, kGrey);
  surface->DrawEdge({0, 0, 32, 32}, EdgeKind::Raised, colours);
  EXPECT_EQ(surface->Pixel(0, 10), colours.light);
  EXPECT_EQ(surface->Pixel(1, 10), colours.highlight);
  EXPECT_EQ(surface->Pixel(30, 10), colours.shadow);
  EXPECT_EQ(surface->Pixel(31, 10), colours.darkShadow);
  EXPECT_EQ(surface->Pixel(10, 0), colours.light);
  EXPECT_EQ(surface->Pixel(10, 31), colours.darkShadow);
  EXPECT_EQ(InkBox(*surface, kGrey), (Box{0, 0, 32, 32}));
  for (const Point inside : {Point{2, 2}, Point{16, 16}, Point{29, 29}})
    EXPECT_EQ(surface->Pixel(inside.x, inside.y), kGrey) << "the inside is untouched";

  surface->DrawEdge({0, 0, 32, 32}, EdgeKind::Sunken, colours);
  EXPECT_EQ(surface->Pixel(10, 0), colours.shadow);
  EXPECT_EQ(surface->Pixel(10, 1), colours.darkShadow);
  EXPECT_EQ(surface->Pixel(10, 30), colours.light);
  EXPECT_EQ(surface->Pixel(10, 31), colours.highlight);
  EXPECT_EQ(surface->Pixel(16, 16), kGrey);
}

TEST_P(SurfaceExpectations, TextHangsFromItsTopLeftCornerOverAnUntouchedBackground) {
  // Three full-width characters 16 pixels high: each 16 pixels wide.
  auto surface = Make(120, 60, kRed);
  surface->DrawText({30, 20}, "ゲーム", GothicFont(12), kBlack);
  const Box ink = InkBox(*surface, kRed);
  EXPECT_GE(ink.left, 30);
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.right, 30 + 48);
  EXPECT_LE(ink.bottom, 20 + 16);
  EXPECT_GE(ink.Width(), 40) << "three full-width characters";
  EXPECT_GE(ink.Height(), 10);
  // Between the strokes the red shows through: no box behind the text.
  int red = 0;
  for (int x = ink.left; x < ink.right; ++x) red += surface->Pixel(x, (ink.top + ink.bottom) / 2) == kRed;
  EXPECT_GT(red, 0);
}

TEST_P(SurfaceExpectations, ResizeKeepsWhatFitsAndFillsTheRest) {
  auto surface = Make(4, 4, kGrey);
  surface->Rectangle({0, 0, 4, 4}, kRed, kRed);
  surface->Resize(8, 6);
  EXPECT_EQ(surface->Width(), 8);
  EXPECT_EQ(surface->Height(), 6);
  EXPECT_EQ(surface->Pixel(3, 3), kRed);
  EXPECT_EQ(surface->Pixel(7, 5), kGrey);
  surface->Resize(2, 2);
  EXPECT_EQ(surface->Pixel(1, 1), kRed);
}

TEST_P(SurfaceExpectations, RemembersTheBoxDrawnIntoSinceItWasLastAsked) {
  auto sheet = Make(64, 32, kGrey);
  sheet->Rectangle({32, 0, 64, 32}, kRed, kRed);
  auto surface = Make(200, 100, kBlack);
  surface->TakeChanged();
  EXPECT_TRUE(surface->TakeChanged().Empty()) << "nothing drawn since";

  surface->CopyFrom(*sheet, {32, 0, 64, 32}, {64, 32});
  EXPECT_EQ(surface->TakeChanged(), (Box{64, 32, 96, 64}));
  surface->BlendFrom(*sheet, {32, 0, 64, 32}, {180, 90}, 128);
  EXPECT_EQ(surface->TakeChanged(), (Box{180, 90, 200, 100})) << "clipped to the surface";

  // Text, figures and lines: the box holds every pixel they changed.
  const struct {
    const char* what;
    std::function<void(DrawingSurface&)> draw;
  } figures[] = {
      {"bold text",
       [](DrawingSurface& s) {
         s.DrawText({20, 30}, "爆弾の出現率 1/5", GothicFont(21, true), kWhite);
       }},
      {"a wide line",
       [](DrawingSurface& s) {
         s.Line({10, 10}, {60, 70}, kRed, 2);
       }},
      {"a triangle",
       [](DrawingSurface& s) {
         s.Polygon({{50, 10}, {36, 16}, {50, 22}}, kRed, kRed, 2);
       }},
      {"an ellipse",
       [](DrawingSurface& s) {
         s.Ellipse({4, 4, 28, 28}, kWhite, kWhite);
       }},
  };
  for (const auto& figure : figures) {
    const std::vector<Rgb> before = Pixels(*surface);
    surface->TakeChanged();
    figure.draw(*surface);
    const Box changed = surface->TakeChanged();
    EXPECT_FALSE(changed.Empty()) << figure.what;
    const std::vector<Rgb> after = Pixels(*surface);
    for (int y = 0; y < surface->Height(); ++y)
      for (int x = 0; x < surface->Width(); ++x)
        if (before[y * surface->Width() + x] != after[y * surface->Width() + x]) {
          ASSERT_TRUE(x >= changed.left && x < changed.right && y >= changed.top && y < changed.bottom)
              << figure.what << " changed " << x << "," << y << " outside " << ::testing::PrintToString(changed);
        }
  }
  surface->Resize(300, 100);
  EXPECT_EQ(surface->TakeChanged(), (Box{0, 0, 300, 100})) << "a new size shows anew";
}

}  // namespace tobrek::testing
