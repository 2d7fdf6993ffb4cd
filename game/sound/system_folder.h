#pragma once
// Stands in for the Windows folder: $TOBREK_WINDOWS_DIR when set, else the
// data folder installed beside the programs (bin/../share/tobrek), whose
// Media/ holds the game's sound files.
#include <string>

namespace game {

std::string SystemFolder();

}  // namespace game
