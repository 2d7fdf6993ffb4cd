#include "common/qt/fonts.h"

#include <QString>
#include <QStringList>

namespace tobrek::qt {

void InstallFontSubstitutions() {
  // fontconfig knows no alias for the Windows names of the face.
  const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")};
  for (const QString& name :
       {QString::fromUtf8(kGothicFace), QStringLiteral("MS Gothic"), QStringLiteral("ＭＳ Ｐゴシック")}) {
    QFont::insertSubstitutions(name, gothic);
  }
}

QFont ToQFont(const TextFont& font) {
  QFont qfont(QString::fromStdString(font.face));
  qfont.setPixelSize(font.pixelSize);
  qfont.setBold(font.bold);
  qfont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::NoFontMerging));
  return qfont;
}

}  // namespace tobrek::qt
