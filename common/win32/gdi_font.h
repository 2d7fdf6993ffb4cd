#pragma once
// A font request of the programs as a GDI font: the face in the Japanese
// character set, sized by its character height in pixels.
#include "common/text_font.h"
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

class GdiFont {
 public:
  explicit GdiFont(const TextFont& font);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT Handle() const { return font_; }
  // What the font was made for.
  const TextFont& MadeFor() const { return madeFor_; }

 private:
  TextFont madeFor_;
  HFONT font_;
};

}  // namespace tobrek::win32
