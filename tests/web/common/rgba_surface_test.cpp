// The browser build's RGBA surface held to the expectations every
// platform's surface and tile sheet meet, its glyphs from a stand-in for
// the page's canvas; and what only it does: the bytes a canvas takes,
// text mixed in at its coverage.
#include "web/common/rgba_surface.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/surface_expectations.h"
#include "support/tile_sheet_expectations.h"
#include "web/common/page_palette.h"

namespace tobrek::testing {
namespace {

// Each character a hollow box: a full-width one a square of the font's
// size, any other half as wide.
class BoxGlyphs final : public web::GlyphPainter {
 public:
  web::GlyphMask Paint(const std::string& text, const TextFont& font) override {
    std::vector<int> widths;
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      widths.push_back(bytes >= 3 ? font.pixelSize : font.pixelSize / 2);
      i += static_cast<std::size_t>(bytes);
    }
    web::GlyphMask mask{0, 0, 0, font.pixelSize, {}};
    for (int width : widths) mask.width += width;
    mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
    int left = 0;
    for (int width : widths) {
      for (int y = 2; y < mask.height - 2; ++y)
        for (int x = left + 2; x < left + width - 2; ++x) {
          const bool edge = y == 2 || y == mask.height - 3 || x == left + 2 || x == left + width - 3;
          if (edge) mask.coverage[static_cast<std::size_t>(y * mask.width + x)] = 255;
        }
      left += width;
    }
    return mask;
  }
};

BoxGlyphs glyphs;

SurfaceMaker RgbaSurfaceMaker() {
  return {.name = "Rgba",
          .make = [](int width, int height, Rgb background) -> std::unique_ptr<DrawingSurface> {
            return std::make_unique<web::RgbaSurface>(width, height, background, glyphs);
          },
          .colours = [] { return web::kPageColours; }};
}

INSTANTIATE_TEST_SUITE_P(Web, SurfaceExpectations, ::testing::Values(RgbaSurfaceMaker()), SurfaceMakerName);
INSTANTIATE_TEST_SUITE_P(Web, TileSheetExpectations, ::testing::Values(RgbaSurfaceMaker()), SurfaceMakerName);

// One glyph of coverage 0 ... 255 across, for the mixing.
class RampGlyph final : public web::GlyphPainter {
 public:
  web::GlyphMask Paint(const std::string&, const TextFont&) override { return {-1, 1, 3, 1, {0, 128, 255}}; }
};

TEST(RgbaSurface, HoldsTheBytesACanvasTakesAndMixesTextAtItsCoverage) {
  RampGlyph ramp;
  web::RgbaSurface surface(4, 3, {10, 20, 30}, ramp);
  const std::uint8_t* bytes = surface.Bytes();
  EXPECT_EQ((std::vector<int>{bytes[0], bytes[1], bytes[2], bytes[3]}), (std::vector<int>{10, 20, 30, 255}));

  surface.TakeChanged();
  surface.DrawText({1, 0}, "x", GothicFont(12), {250, 0, 100});
  // The mask stands one left of the point and one down.
  EXPECT_EQ(surface.Pixel(0, 1), (Rgb{10, 20, 30})) << "no coverage, no ink";
  EXPECT_EQ(surface.Pixel(1, 1),
            (Rgb{BlendChannel(250, 10, 128), BlendChannel(0, 20, 128), BlendChannel(100, 30, 128)}));
  EXPECT_EQ(surface.Pixel(2, 1), (Rgb{250, 0, 100})) << "full coverage";
  EXPECT_EQ(surface.TakeChanged(), (Box{1, 1, 3, 2})) << "only the pixels inked";
  const std::uint8_t* row = bytes + (1 * 4 + 2) * 4;
  EXPECT_EQ((std::vector<int>{row[0], row[1], row[2], row[3]}), (std::vector<int>{250, 0, 100, 255}));

  // Glyphs past the edges are left out.
  surface.DrawText({-1, 2}, "x", GothicFont(12), kBlack);
  surface.DrawText({3, -1}, "x", GothicFont(12), kBlack);
  EXPECT_EQ(surface.Pixel(0, 2), (Rgb{10, 20, 30}));
  EXPECT_EQ(surface.Pixel(3, 0), (Rgb{BlendChannel(0, 10, 128), BlendChannel(0, 20, 128), BlendChannel(0, 30, 128)}));
}

}  // namespace
}  // namespace tobrek::testing
