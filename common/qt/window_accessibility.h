#pragma once
// How screen readers see a program's surface window: as a window named by
// its title (the game's title tells how the game stands), not as a bare
// panel.
namespace tobrek::qt {

// Once per program, before its window is shown.
void DescribeSurfaceWindowsToScreenReaders();

}  // namespace tobrek::qt
