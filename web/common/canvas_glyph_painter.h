#pragma once
// Glyphs from the page's canvas text calls, in the web font the site
// ships under the face name the programs ask for (in a stand-in until it
// has arrived; the window then draws them again).
#include "web/common/glyph_painter.h"

namespace tobrek::web {

class CanvasGlyphPainter final : public GlyphPainter {
 public:
  GlyphMask Paint(const std::string& text, const TextFont& font) override;
};

}  // namespace tobrek::web
