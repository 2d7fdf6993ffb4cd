#include "common/qt/missing_font_notice.h"

#include <fontconfig/fontconfig.h>

#include <QMessageBox>
#include <QString>
#include <cstdio>

namespace tobrek::qt {

bool JapaneseFontInstalled() {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
  FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = pattern != nullptr && family != nullptr ? FcFontList(nullptr, pattern, family) : nullptr;
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  if (family != nullptr) FcObjectSetDestroy(family);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  return found;
}

void TellWhenNoJapaneseFont() {
  if (JapaneseFontInstalled()) return;
  static constexpr char kWhy[] =
      "No font for Japanese is installed, so every text of Tobrek shows as boxes.\n"
      "Install the Debian package fonts-ipafont-gothic:\n"
      "    sudo apt install fonts-ipafont-gothic";
  std::fprintf(stderr, "%s\n", kWhy);
  // Not modal: the program goes on as it is, the box stays until closed.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tobrek: no Japanese font"), QString::fromUtf8(kWhy),
                              QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

}  // namespace tobrek::qt
