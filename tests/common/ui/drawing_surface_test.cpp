#include "common/ui/drawing_surface.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace tobrek::ui {
namespace {

const QColor kGrey(200, 200, 200);

TEST(DrawingSurface, BoxesLeaveOutTheirRightColumnAndBottomRow) {
  DrawingSurface surface(20, 20, kGrey);
  surface.Rectangle(2, 3, 10, 8, Qt::red, Qt::red);
  EXPECT_EQ(surface.Pixel(2, 3), qRgb(255, 0, 0));
  EXPECT_EQ(surface.Pixel(9, 7), qRgb(255, 0, 0));
  EXPECT_EQ(surface.Pixel(10, 7), kGrey.rgb());
  EXPECT_EQ(surface.Pixel(9, 8), kGrey.rgb());

  surface.Ellipse(0, 0, 12, 12, Qt::black, Qt::black);
  EXPECT_EQ(surface.Pixel(6, 0), qRgb(0, 0, 0)) << "the ellipse touches its top edge";
  EXPECT_EQ(surface.Pixel(6, 11), qRgb(0, 0, 0)) << "and the row above its bottom edge";
  EXPECT_NE(surface.Pixel(6, 12), qRgb(0, 0, 0));
}

TEST(DrawingSurface, ALineCoversItsFirstPointNotItsLast) {
  DrawingSurface surface(20, 20, kGrey);
  surface.Line({2, 5}, {12, 5}, Qt::blue, 1);
  EXPECT_EQ(surface.Pixel(2, 5), qRgb(0, 0, 255));
  EXPECT_EQ(surface.Pixel(11, 5), qRgb(0, 0, 255));
  EXPECT_EQ(surface.Pixel(12, 5), kGrey.rgb());
}

TEST(DrawingSurface, BlendUsesTheExactIntegerFormula) {
  DrawingSurface source(4, 4, QColor(0, 0, 255));
  for (int alpha : {0, 32, 128, 200, 255}) {
    DrawingSurface target(4, 4, QColor(100, 150, 201));
    target.BlendFrom(source, 0, 0, 4, 4, 0, 0, alpha);
    const QRgb mixed = target.Pixel(1, 2);
    EXPECT_EQ(qRed(mixed), (0 * alpha + 100 * (255 - alpha)) / 255) << alpha;
    EXPECT_EQ(qGreen(mixed), (0 * alpha + 150 * (255 - alpha)) / 255) << alpha;
    EXPECT_EQ(qBlue(mixed), (255 * alpha + 201 * (255 - alpha)) / 255) << alpha;
  }
}

TEST(DrawingSurface, CopyIsExactAndClippedAtTheEdges) {
  DrawingSurface source(8, 8, kGrey);
  source.Rectangle(0, 0, 4, 4, Qt::green, Qt::green);
  DrawingSurface target(10, 10, Qt::black);
  target.CopyFrom(source, 0, 0, 8, 8, 6, 6);  // runs past the target's edge
  EXPECT_EQ(target.Pixel(6, 6), qRgb(0, 255, 0));
  EXPECT_EQ(target.Pixel(9, 9), qRgb(0, 255, 0));
  EXPECT_EQ(target.Pixel(5, 5), qRgb(0, 0, 0));
  target.CopyFrom(source, 2, 2, 4, 4, -2, -2);  // starts before it
  EXPECT_EQ(target.Pixel(0, 0), kGrey.rgb()) << "source (4,4) lands on (0,0)";
}

TEST(DrawingSurface, EdgesAreTwoFramesInThePalettesShades) {
  const QPalette palette = QApplication::palette();
  DrawingSurface surface(32, 32, kGrey);
  surface.DrawEdge(0, 0, 32, 32, EdgeKind::Raised, palette);
  EXPECT_EQ(surface.Pixel(0, 10), palette.color(QPalette::Midlight).rgb());
  EXPECT_EQ(surface.Pixel(1, 10), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(surface.Pixel(30, 10), palette.color(QPalette::Dark).rgb());
  EXPECT_EQ(surface.Pixel(31, 10), palette.color(QPalette::Shadow).rgb());
  EXPECT_EQ(surface.Pixel(16, 16), kGrey.rgb()) << "the inside is untouched";

  surface.DrawEdge(0, 0, 32, 32, EdgeKind::Sunken, palette);
  EXPECT_EQ(surface.Pixel(10, 0), palette.color(QPalette::Dark).rgb());
  EXPECT_EQ(surface.Pixel(10, 1), palette.color(QPalette::Shadow).rgb());
  EXPECT_EQ(surface.Pixel(10, 30), palette.color(QPalette::Midlight).rgb());
  EXPECT_EQ(surface.Pixel(10, 31), palette.color(QPalette::Light).rgb());
}

TEST(DrawingSurface, ResizeKeepsWhatFitsAndFillsTheRest) {
  DrawingSurface surface(4, 4, kGrey);
  surface.Rectangle(0, 0, 4, 4, Qt::red, Qt::red);
  surface.Resize(8, 6);
  EXPECT_EQ(surface.Width(), 8);
  EXPECT_EQ(surface.Pixel(3, 3), qRgb(255, 0, 0));
  EXPECT_EQ(surface.Pixel(7, 5), kGrey.rgb());
}

}  // namespace
}  // namespace tobrek::ui
