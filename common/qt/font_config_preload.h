#pragma once
// The programs' own font configuration, fonts.conf in the data folder: it
// holds only the faces they draw with, so that fontconfig reads one file
// and sorts a few faces where the desktop's would have it read some fifty
// and sort every installed face.
#include <filesystem>

namespace tobrek::qt {

// Loads our configuration as the one every font of the process comes
// from, a message box's too; or, when FONTCONFIG_FILE names a
// configuration or ours is missing, fontconfig's usual one. Call first in
// main, before the QApplication and before anything asks for a font:
// made current after someone else had loaded one, ours would pull the
// ground from under what they hold of theirs.
void LoadFontConfiguration();

// Our configuration in the data folder, or nothing when the user named
// one of their own (`userSetting`, FONTCONFIG_FILE) or ours is missing.
std::filesystem::path OwnFontConfiguration(const char* userSetting, const std::filesystem::path& dataFolder);

}  // namespace tobrek::qt
