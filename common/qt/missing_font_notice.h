#pragma once
// All the programs' text is Japanese: on a system without a font that
// writes it, every text shows as boxes. The user is told why, and what to
// install, in the one script any font draws.

namespace tobrek::qt {

// True when fontconfig knows a font that covers Japanese.
bool JapaneseFontInstalled();

// When no font writes Japanese: says so on standard error and in a message
// box of its own beside the program's window, naming the package to
// install. Shows nothing otherwise.
void TellWhenNoJapaneseFont();

}  // namespace tobrek::qt
