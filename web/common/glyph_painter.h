#pragma once
// Where the RGBA surface gets its text from: the page's own text drawing
// in the browser, a stand-in in tests. The painter only says how much of
// each pixel the glyphs cover; the surface mixes the colour in itself.
#include <cstdint>
#include <string>
#include <vector>

#include "common/text_font.h"

namespace tobrek::web {

// The glyphs' coverage, 0 (none) to 255 (full), row by row over a box
// placed relative to the text's top-left corner.
struct GlyphMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

class GlyphPainter {
 public:
  virtual ~GlyphPainter() = default;
  // The UTF-8 `text` in `font`, its top-left corner at (0, 0).
  virtual GlyphMask Paint(const std::string& text, const TextFont& font) = 0;
};

}  // namespace tobrek::web
