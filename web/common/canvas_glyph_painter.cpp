#include "web/common/canvas_glyph_painter.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

// The mask comes back in memory the page allocates: four ints (left, top,
// width, height) and then the coverage bytes.
// clang-format off
EM_JS(int, tobrek_paint_text, (const char* text, const char* face, int pixelSize, int bold), {
  const mask = Tobrek.paintText(UTF8ToString(text), UTF8ToString(face), pixelSize, bold != 0);
  const memory = _malloc(16 + mask.coverage.length);
  HEAP32[(memory >> 2) + 0] = mask.left;
  HEAP32[(memory >> 2) + 1] = mask.top;
  HEAP32[(memory >> 2) + 2] = mask.width;
  HEAP32[(memory >> 2) + 3] = mask.height;
  HEAPU8.set(mask.coverage, memory + 16);
  return memory;
});
// clang-format on

namespace tobrek::web {

GlyphMask CanvasGlyphPainter::Paint(const std::string& text, const TextFont& font) {
  auto* memory =
      reinterpret_cast<std::uint8_t*>(tobrek_paint_text(text.c_str(), font.face.c_str(), font.pixelSize, font.bold));
  GlyphMask mask;
  std::memcpy(&mask.left, memory, sizeof(int));
  std::memcpy(&mask.top, memory + 4, sizeof(int));
  std::memcpy(&mask.width, memory + 8, sizeof(int));
  std::memcpy(&mask.height, memory + 12, sizeof(int));
  const std::size_t size = static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height);
  mask.coverage.assign(memory + 16, memory + 16 + size);
  std::free(memory);
  return mask;
}

}  // namespace tobrek::web
