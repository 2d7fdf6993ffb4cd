#include "common/win32/gdi_font.h"

#include "common/win32/wide_text.h"

namespace tobrek::win32 {

GdiFont::GdiFont(const TextFont& font)
    : madeFor_(font),
      // A negative height asks for the character height, not the cell height.
      font_(CreateFontW(-font.pixelSize, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        FIXED_PITCH | FF_MODERN, WideFromUtf8(font.face).c_str())) {}

GdiFont::~GdiFont() {
  if (font_) DeleteObject(font_);
}

}  // namespace tobrek::win32
