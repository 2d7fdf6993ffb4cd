#pragma once
// Keeps a launcher for the running program on the user's desktop: named
// after the executable, starting exactly that executable.
#include <filesystem>

namespace tobrek {

// Makes sure `desktopFolder` holds "<executable name>.desktop" whose Exec
// names `executable`'s present place: creates it when missing, corrects
// only its Exec line when it points elsewhere, leaves it untouched when it
// is right. Skips silently whatever stands in the way (no desktop folder,
// no right to write, a folder of that name, an unreadable launcher); it
// never creates the desktop folder and never throws. A launcher it makes
// shows `icon` when one is given; an existing launcher keeps its own.
void EnsureDesktopShortcut(const std::filesystem::path& desktopFolder, const std::filesystem::path& executable,
                           const std::filesystem::path& icon = {}) noexcept;

}  // namespace tobrek
