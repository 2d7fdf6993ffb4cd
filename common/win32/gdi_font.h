#pragma once
// A font request of the programs as a GDI font: the face in the Japanese
// character set, sized by its character height in pixels.
#include "common/font_spec.h"
#include "common/win32/windows_api.h"

namespace tobrek::win32 {

class GdiFont {
 public:
  explicit GdiFont(const FontSpec& font);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT Handle() const { return font_; }
  const FontSpec& Spec() const { return spec_; }

 private:
  FontSpec spec_;
  HFONT font_;
};

}  // namespace tobrek::win32
