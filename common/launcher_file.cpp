#include "common/launcher_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/posix_files.h"
#include "common/posix_replacement.h"

namespace tobrek {

namespace {

namespace fs = std::filesystem;

LauncherFile StateOnly(LauncherState state) {
  LauncherFile launcher;
  launcher.state = state;
  return launcher;
}

}  // namespace

LauncherFile ReadLauncherFile(const fs::path& path) {
  const FileHandle file(OpenToRead(path, O_NOFOLLOW));
  if (!file.Valid()) {
    const int openError = errno;
    struct stat link {};
    if (openError == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      return StateOnly(LauncherState::Link);
    }
    return StateOnly(openError == ENOENT ? LauncherState::Missing : LauncherState::LeaveAlone);
  }
  struct stat info {};
  const std::optional<std::vector<std::uint8_t>> bytes = ReadOpenFileBounded(file, kMaxLauncherBytes, &info);
  if (!bytes || bytes->size() > kMaxLauncherBytes || !UserMayWrite(path)) {
    return StateOnly(LauncherState::LeaveAlone);
  }
  LauncherFile launcher = StateOnly(LauncherState::Editable);
  launcher.content.assign(bytes->begin(), bytes->end());
  launcher.mode = static_cast<fs::perms>(info.st_mode & 07777);
  return launcher;
}

void ReplaceLauncherFile(const fs::path& path, const std::string& content, fs::perms mode) {
  ReplaceThroughSibling(path, std::vector<std::uint8_t>(content.begin(), content.end()), static_cast<mode_t>(mode));
}

}  // namespace tobrek
