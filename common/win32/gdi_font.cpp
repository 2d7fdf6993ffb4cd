#include "common/win32/gdi_font.h"

#include <cmath>

namespace tobrek::win32 {

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

GdiFont::GdiFont(double points, bool bold)
    // A negative height asks for the character height, not the cell height.
    : font_(CreateFontW(-PointsToPixels(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        FIXED_PITCH | FF_MODERN, kGothicFace)) {}

GdiFont::~GdiFont() { DeleteObject(font_); }

}  // namespace tobrek::win32
