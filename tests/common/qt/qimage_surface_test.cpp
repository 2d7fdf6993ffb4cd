#include "common/qt/qimage_surface.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/font_spec.h"

namespace tobrek::qt {
namespace {

constexpr Rgb kGrey{200, 200, 200};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(QImageSurface, BoxesLeaveOutTheirRightColumnAndBottomRow) {
  QImageSurface surface(20, 20, kGrey);
  surface.Rectangle({2, 3, 10, 8}, kRed, kRed);
  EXPECT_EQ(surface.Pixel(2, 3), kRed);
  EXPECT_EQ(surface.Pixel(9, 7), kRed);
  EXPECT_EQ(surface.Pixel(10, 7), kGrey);
  EXPECT_EQ(surface.Pixel(9, 8), kGrey);

  surface.Ellipse({0, 0, 12, 12}, kBlack, kBlack);
  EXPECT_EQ(surface.Pixel(6, 0), kBlack) << "the ellipse touches its top edge";
  EXPECT_EQ(surface.Pixel(6, 11), kBlack) << "and the row above its bottom edge";
  EXPECT_NE(surface.Pixel(6, 12), kBlack);
}

TEST(QImageSurface, ALineCoversItsFirstPointNotItsLast) {
  QImageSurface surface(20, 20, kGrey);
  surface.Line({2, 5}, {12, 5}, kBlue, 1);
  EXPECT_EQ(surface.Pixel(2, 5), kBlue);
  EXPECT_EQ(surface.Pixel(11, 5), kBlue);
  EXPECT_EQ(surface.Pixel(12, 5), kGrey);
}

TEST(QImageSurface, BlendUsesTheExactIntegerFormula) {
  QImageSurface source(4, 4, kBlue);
  for (int alpha : {0, 32, 128, 200, 255}) {
    QImageSurface target(4, 4, {100, 150, 201});
    target.BlendFrom(source, {0, 0, 4, 4}, {0, 0}, alpha);
    const Rgb mixed = target.Pixel(1, 2);
    EXPECT_EQ(mixed.red, (0 * alpha + 100 * (255 - alpha)) / 255) << alpha;
    EXPECT_EQ(mixed.green, (0 * alpha + 150 * (255 - alpha)) / 255) << alpha;
    EXPECT_EQ(mixed.blue, (255 * alpha + 201 * (255 - alpha)) / 255) << alpha;
  }
}

TEST(QImageSurface, CopyIsExactAndClippedAtTheEdges) {
  QImageSurface source(8, 8, kGrey);
  source.Rectangle({0, 0, 4, 4}, kGreen, kGreen);
  QImageSurface target(10, 10, kBlack);
  target.CopyFrom(source, {0, 0, 8, 8}, {6, 6});  // runs past the target's edge
  EXPECT_EQ(target.Pixel(6, 6), kGreen);
  EXPECT_EQ(target.Pixel(9, 9), kGreen);
  EXPECT_EQ(target.Pixel(5, 5), kBlack);
  target.CopyFrom(source, {2, 2, 6, 6}, {-2, -2});  // starts before it
  EXPECT_EQ(target.Pixel(0, 0), kGrey) << "source (4,4) lands on (0,0)";
}

TEST(QImageSurface, EdgesAreTwoFramesInTheGivenShades) {
  const SystemColours colours{.face = kGrey,
                              .light = {1, 1, 1},
                              .highlight = {2, 2, 2},
                              .shadow = {3, 3, 3},
                              .darkShadow = {4, 4, 4},
                              .text = kBlack};
  QImageSurface surface(32, 32, kGrey);
  surface.DrawEdge({0, 0, 32, 32}, EdgeKind::Raised, colours);
  EXPECT_EQ(surface.Pixel(0, 10), colours.light);
  EXPECT_EQ(surface.Pixel(1, 10), colours.highlight);
  EXPECT_EQ(surface.Pixel(30, 10), colours.shadow);
  EXPECT_EQ(surface.Pixel(31, 10), colours.darkShadow);
  EXPECT_EQ(surface.Pixel(16, 16), kGrey) << "the inside is untouched";

  surface.DrawEdge({0, 0, 32, 32}, EdgeKind::Sunken, colours);
  EXPECT_EQ(surface.Pixel(10, 0), colours.shadow);
  EXPECT_EQ(surface.Pixel(10, 1), colours.darkShadow);
  EXPECT_EQ(surface.Pixel(10, 30), colours.light);
  EXPECT_EQ(surface.Pixel(10, 31), colours.highlight);
}

TEST(QImageSurface, ResizeKeepsWhatFitsAndFillsTheRest) {
  QImageSurface surface(4, 4, kGrey);
  surface.Rectangle({0, 0, 4, 4}, kRed, kRed);
  surface.Resize(8, 6);
  EXPECT_EQ(surface.Width(), 8);
  EXPECT_EQ(surface.Pixel(3, 3), kRed);
  EXPECT_EQ(surface.Pixel(7, 5), kGrey);
}

// Every pixel that differs between two pictures lies in the box.
void ExpectChangesInside(const QImage& before, const QImage& after, Box box) {
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) {
        ASSERT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << "," << y;
      }
}

TEST(QImageSurface, RemembersTheBoxDrawnIntoSinceItWasLastAsked) {
  QImageSurface sheet(64, 32, kGrey);
  sheet.Rectangle({32, 0, 64, 32}, kRed, kRed);
  QImageSurface surface(200, 100, kBlack);
  surface.TakeChanged();
  EXPECT_TRUE(surface.TakeChanged().Empty()) << "nothing drawn since";

  surface.CopyFrom(sheet, {32, 0, 64, 32}, {64, 32});
  EXPECT_EQ(surface.TakeChanged(), (Box{64, 32, 96, 64}));
  surface.BlendFrom(sheet, {32, 0, 64, 32}, {180, 90}, 128);
  EXPECT_EQ(surface.TakeChanged(), (Box{180, 90, 200, 100})) << "clipped to the surface";

  // Text, figures and lines: the box holds every pixel they changed.
  const struct {
    const char* what;
    std::function<void(QImageSurface&)> draw;
  } figures[] = {
      {"bold text",
       [](QImageSurface& s) {
         s.DrawText({20, 30}, "爆弾の出現率 1/5", GothicFont(21, true), kWhite);
       }},
      {"a wide line",
       [](QImageSurface& s) {
         s.Line({10, 10}, {60, 70}, kRed, 2);
       }},
      {"a triangle",
       [](QImageSurface& s) {
         s.Polygon({{50, 10}, {36, 16}, {50, 22}}, kRed, kRed, 2);
       }},
      {"an ellipse",
       [](QImageSurface& s) {
         s.Ellipse({4, 4, 28, 28}, kWhite, kWhite);
       }},
  };
  for (const auto& figure : figures) {
    const QImage before = surface.Image().copy();
    surface.TakeChanged();
    figure.draw(surface);
    const Box changed = surface.TakeChanged();
    EXPECT_FALSE(changed.Empty()) << figure.what;
    ExpectChangesInside(before, surface.Image(), changed);
  }
  surface.Resize(300, 100);
  EXPECT_EQ(surface.TakeChanged(), (Box{0, 0, 300, 100})) << "a new size shows anew";
}

}  // namespace
}  // namespace tobrek::qt
