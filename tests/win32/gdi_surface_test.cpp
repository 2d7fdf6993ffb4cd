// What only the GDI surface has beyond the shared drawing expectations
// (gdi_surface_expectations_test runs those): its fonts' metrics, the copy
// to a window's device context, and a picture too large to make.
#include "common/win32/gdi_surface.h"

#include <gtest/gtest.h>

#include "support/surface_maker.h"

namespace tobrek::win32 {
namespace {

using testing::InkBox;

constexpr Rgb kBlue{0, 0, 255};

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

TEST(GdiSurfaceTest, AnImpossibleSizeThrowsInsteadOfHandingOutABrokenPicture) {
  EXPECT_THROW(GdiSurface(100000, 100000, kWhite), std::bad_alloc);
}

}  // namespace
}  // namespace tobrek::win32
