#pragma once
// The one typeface of both programs and the rule that keeps text at the
// pixel size it has at 96 DPI on any screen.
#include <QFont>

namespace tobrek::ui {

// The family name the programs ask for; InstallFontSubstitutions maps it
// to IPAGothic, which has the same metrics.
inline const QString kGothicFamily = QStringLiteral("ＭＳ ゴシック");

// Call once after the QApplication exists.
void InstallFontSubstitutions();

// A size in points, scaled as size x twips-per-pixel / 15: the height in
// pixels it would have at 96 DPI, round(points x 96 / 72), at any DPI.
int ScaledPixelSize(double points);

// A plain point size at the screen's actual DPI (not scaled).
int PlainPixelSize(double points);

// The gothic face at a scaled size.
QFont GothicFont(double points, bool bold = false);

// The gothic face at a plain point size.
QFont PlainGothicFont(double points, bool bold = false);

}  // namespace tobrek::ui
