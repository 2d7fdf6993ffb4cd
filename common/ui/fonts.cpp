#include "common/ui/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tobrek::ui {

namespace {

double LogicalDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QFont MakeGothic(int pixelSize, bool bold) {
  QFont font(kGothicFamily);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

}  // namespace

void InstallFontSubstitutions() {
  // fontconfig knows no alias for the Windows names of the face.
  for (const QString& name : {kGothicFamily, QStringLiteral("MS Gothic"), QStringLiteral("ＭＳ Ｐゴシック")}) {
    QFont::insertSubstitutions(name, {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")});
  }
}

int ScaledPixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int PlainPixelSize(double points) { return static_cast<int>(std::lround(points * LogicalDpiY() / 72.0)); }

QFont GothicFont(double points, bool bold) { return MakeGothic(ScaledPixelSize(points), bold); }

QFont PlainGothicFont(double points, bool bold) { return MakeGothic(PlainPixelSize(points), bold); }

}  // namespace tobrek::ui
