#pragma once
// The launcher file itself: read without following a link, without
// blocking and without reading more than a launcher can hold; replaced
// whole through a file of our own, never written where it lies.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tobrek {

// A launcher is a few hundred bytes; anything larger is not ours to read.
inline constexpr std::size_t kMaxLauncherBytes = std::size_t{64} * 1024;

enum class LauncherState {
  Missing,     // nothing bears the name
  Link,        // a symbolic link, whatever it names: never opened
  Editable,    // a regular file that its user may write, read whole
  LeaveAlone,  // anything else: a folder, a device, too large, read-only
};

struct LauncherFile {
  LauncherState state = LauncherState::LeaveAlone;
  std::string content;                                         // when Editable
  std::filesystem::perms mode = std::filesystem::perms::none;  // when Editable
};

// What stands at `path`, opened once.
LauncherFile ReadLauncherFile(const std::filesystem::path& path);

// Puts `content` at `path` with `mode` by writing a hidden file beside it
// and renaming that over the name: a link there is replaced, not followed,
// and an interrupted write leaves the old file. Failures are silent.
void ReplaceLauncherFile(const std::filesystem::path& path, const std::string& content, std::filesystem::perms mode);

}  // namespace tobrek
