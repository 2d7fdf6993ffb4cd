// Bold from a face without one, as GDI makes it: the plain glyphs struck
// twice a pixel apart, each character advancing a pixel more.
#include "common/qt/simulated_bold.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/qt/fonts.h"

namespace tobrek::qt {
namespace {

QImage Drawn(const GdiText& text, const QString& caption) {
  QImage image(160, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  text.Draw(painter, QPoint(4, 2), caption);
  return image;
}

bool Dark(const QImage& image, int x, int y) { return x >= 0 && qGray(image.pixel(x, y)) < 128; }

TEST(SimulatedBoldTest, TheGothicBoldIsThePlainFaceStruckTwiceAndAPixelWiderEachCharacter) {
  const QString caption = QStringLiteral("横のマスの数");
  const GdiText plain(ToQFont(GothicFont(12)));
  const GdiText bold(ToQFont(GothicFont(12, true)));
  ASSERT_FALSE(plain.Overstruck());
  ASSERT_TRUE(bold.Overstruck()) << "the gothic face has no bold of its own";
  EXPECT_FALSE(bold.Font().bold());
  EXPECT_EQ(bold.Advance(caption), plain.Advance(caption) + caption.size());

  // Without the extra advance, the overstrike is the plain ink and the same
  // ink a pixel to the right.
  QFont spaced = plain.Font();
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  const QImage once = Drawn(GdiText(spaced), caption), twice = Drawn(bold, caption);
  int differ = 0, ink = 0;
  for (int y = 0; y < once.height(); ++y)
    for (int x = 0; x < once.width(); ++x) {
      const bool expected = Dark(once, x, y) || Dark(once, x - 1, y);
      ink += expected;
      differ += expected != Dark(twice, x, y);
    }
  EXPECT_GT(ink, 200);
  EXPECT_LT(differ, ink / 20) << "all but the edges of antialiased strokes";
}

}  // namespace
}  // namespace tobrek::qt
