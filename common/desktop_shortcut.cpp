#include "common/desktop_shortcut.h"

#include <string>
#include <system_error>

#include "common/desktop_entry.h"
#include "common/directory_lookup.h"
#include "common/launcher_file.h"
#include "common/launcher_text.h"

namespace tobrek {

namespace {

namespace fs = std::filesystem;

// Whoever may see a launcher of ours may start it.
constexpr fs::perms kNewLauncherMode = fs::perms(0755);

// A launcher must be executable before a desktop starts it: whoever may
// read it may run it.
fs::perms Executable(fs::perms mode) {
  using fs::perms;
  if ((mode & perms::owner_read) != perms::none) mode |= perms::owner_exec;
  if ((mode & perms::group_read) != perms::none) mode |= perms::group_exec;
  if ((mode & perms::others_read) != perms::none) mode |= perms::others_exec;
  return mode | perms::owner_exec;
}

void Ensure(const fs::path& desktopFolder, const fs::path& executable, const LauncherIcons& icons) {
  // Linux has no extensions: "Tobrek.old" is a program of its own.
  const std::string programName = executable.filename().string();
  if (programName.empty()) return;
  // A launcher holds UTF-8 text only: a path that is not has no spelling a
  // desktop could read, so none is written and an existing one stays.
  if (!IsValidUtf8(executable.string()) || !IsValidUtf8(icons.shown.string()) || !IsValidUtf8(icons.file.string())) {
    return;
  }
  std::error_code error;
  if (!fs::is_directory(desktopFolder, error)) return;

  const fs::path launcher = desktopFolder / (programName + ".desktop");
  const auto writeFresh = [&] {
    ReplaceLauncherFile(launcher, JoinLauncherText(NewLauncherText(programName, executable, icons.shown)),
                        kNewLauncherMode);
  };

  if (!LookUpEntry(launcher, EntryFilter::AnyEntry)) return writeFresh();
  const LauncherFile existing = ReadLauncherFile(launcher);
  switch (existing.state) {
    case LauncherState::Missing:
    case LauncherState::Link:
      // A link may name anybody's file: ours takes the name instead, and
      // whatever it pointed at stays as it was.
      return writeFresh();
    case LauncherState::LeaveAlone:
      return;
    case LauncherState::Editable:
      break;
  }

  LauncherText text = SplitLauncherText(existing.content);
  // Not a launcher at all: saved over whole, as a new one would be.
  if (!IsDesktopEntry(text)) return writeFresh();
  if (!RetargetLauncherText(text, executable, icons)) return;
  ReplaceLauncherFile(launcher, JoinLauncherText(text), Executable(existing.mode));
}

}  // namespace

void EnsureDesktopShortcut(const fs::path& desktopFolder, const fs::path& executable,
                           const LauncherIcons& icons) noexcept {
  // Nothing at start-up depends on the launcher, so nothing may escape.
  try {
    Ensure(desktopFolder, executable, icons);
  } catch (...) {
  }
}

}  // namespace tobrek
