#pragma once
// The text of a freedesktop launcher, edited line by line so that what the
// user wrote into it stays as written. Files are not its business.
#include <filesystem>
#include <string>
#include <vector>

#include "common/program_identity.h"

namespace tobrek {

// The launcher's lines without their "\n"; a text that ends in one gets it
// back on joining.
struct LauncherText {
  std::vector<std::string> lines;
  bool endsWithNewline = true;
};

LauncherText SplitLauncherText(const std::string& content);
std::string JoinLauncherText(const LauncherText& text);

// A launcher of our own, called `programName`, starting `program` and
// showing `icon`: an absolute icon file or a themed icon name (no slash)
// is written as given; an empty or relative one shows none.
LauncherText NewLauncherText(const std::string& programName, const std::filesystem::path& program,
                             const std::filesystem::path& icon);

// True when the text opens with the "[Desktop Entry]" group; only comments
// and blank lines may stand before it.
bool IsDesktopEntry(const LauncherText& text);

// Makes a desktop entry start `program`. Only the program in its Exec
// changes (an Exec is added when it has none); and an Icon of ours shows
// `icons.shown` now: the themed name `icons.themedName`, or our icon file
// for the old program, found by taking `icons.file`'s place relative to
// `program` to the old program's folder. False when the entry already
// starts `program`.
bool RetargetLauncherText(LauncherText& text, const std::filesystem::path& program, const LauncherIcons& icons);

}  // namespace tobrek
