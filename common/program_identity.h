#pragma once
// Who a running program is, for the shortcut it keeps on the desktop.
#include <filesystem>
#include <string>

namespace tobrek {

// The icons of a program's launcher: what a launcher made anew shows, and
// the two forms an Icon of ours takes, so that a launcher written for the
// program in another place can be told by its Icon too.
struct LauncherIcons {
  std::filesystem::path shown{};  // an absolute icon file, a themed name (no slash), or empty: none
  std::filesystem::path file{};   // the program's own icon file; may be empty
  std::string themedName{};       // the icon theme's name of the program's icon; may be empty
};

struct ProgramIdentity {
  std::filesystem::path executable{};     // the running program, links resolved
  std::filesystem::path desktopFolder{};  // where its shortcut lies; empty: none is kept
  LauncherIcons icons{};                  // of its launcher; Windows shortcuts show the program's own
};

}  // namespace tobrek
