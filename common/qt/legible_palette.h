#pragma once
// The programs' colours on a dark desktop: the tiles' black and navy
// figures need a light face, and so do the settings window's captions.
#include <QPalette>

namespace tobrek::qt {

// The classic light set as a whole palette for windows and controls.
QPalette ClassicLightPalette();

// Under a desktop palette whose button face is dark, the application takes
// the classic light palette; under a light one nothing changes.
void UseLegiblePalette();

}  // namespace tobrek::qt
