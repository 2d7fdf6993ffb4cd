#pragma once
// Keeps a launcher for the running program on the user's desktop: named
// after the executable, starting exactly that executable.
#include <filesystem>

#include "common/program_identity.h"

namespace tobrek {

// Makes sure `desktopFolder` holds "<executable's file name>.desktop"
// whose Exec names `executable`'s present place. It creates the launcher
// when missing, or when the name holds a symbolic link (the link goes, its
// target stays untouched) or a file that is no desktop entry. It corrects
// only the program in the Exec of a launcher that points elsewhere, and
// leaves a right one untouched. It skips silently whatever stands in the
// way: no desktop folder, no right to write it, a launcher its user may
// not write, one larger than a launcher can be, a folder or device of
// that name, a program or icon path that is not UTF-8 (a launcher could not
// spell it); it never creates the desktop folder and never throws.
//
// `icons.shown` is what a launcher made anew shows. When a launcher is
// corrected, an Icon of ours follows to it: the icon theme's name
// `icons.themedName`, or the file lying at `icons.file`'s place relative
// to the old program. Any other Icon stays.
void EnsureDesktopShortcut(const std::filesystem::path& desktopFolder, const std::filesystem::path& executable,
                           const LauncherIcons& icons = {}) noexcept;

// The same for a program as it knows itself; no desktop folder, no launcher.
inline void EnsureDesktopShortcut(const ProgramIdentity& program) noexcept {
  if (!program.desktopFolder.empty()) EnsureDesktopShortcut(program.desktopFolder, program.executable, program.icons);
}

}  // namespace tobrek
