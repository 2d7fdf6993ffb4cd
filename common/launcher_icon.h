#pragma once
// Which icon a desktop launcher of ours names: the icon theme's name when
// the program runs from an install that a desktop knows, else the picture
// in the program's own data folder.
#include <filesystem>
#include <string_view>
#include <vector>

namespace tobrek {

// The project's desktop ids: the names of the menu entries, the themed
// icons and the metainfo that an install puts under share/.
inline constexpr std::string_view kGameDesktopId = "io.github.tobrek.Tobrek";
inline constexpr std::string_view kSettingsDesktopId = "io.github.tobrek.Settings";

// The folders a desktop looks in for icons: $XDG_DATA_HOME (else
// ~/.local/share), then each of $XDG_DATA_DIRS (else /usr/local/share and
// /usr/share), as the base directory rules give them.
std::vector<std::filesystem::path> DesktopDataFolders();

// The Icon value for a launcher of `executable`: `themedName` when the
// program lies in <prefix>/lib/tobrek/bin, <prefix>/share holds
// icons/hicolor/256x256/apps/<themedName>.png, and <prefix>/share is one of
// `dataFolders` (else no desktop would find the name); otherwise
// `iconFile`, which may be empty.
std::filesystem::path LauncherIcon(const std::filesystem::path& executable, std::string_view themedName,
                                   const std::filesystem::path& iconFile,
                                   const std::vector<std::filesystem::path>& dataFolders);

}  // namespace tobrek
