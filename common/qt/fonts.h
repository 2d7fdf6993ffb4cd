#pragma once
// The programs' font requests as Qt fonts.
#include <QFont>

#include "common/text_font.h"

namespace tobrek::qt {

// Call once after the QApplication exists: the Windows names of the gothic
// face map to IPAGothic, which has the same metrics.
void InstallFontSubstitutions();

// The font at its pixel size, so that it keeps that size at any DPI.
QFont ToQFont(const TextFont& font);

}  // namespace tobrek::qt
