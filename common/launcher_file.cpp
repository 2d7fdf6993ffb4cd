#include "common/launcher_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobrek {

namespace {

namespace fs = std::filesystem;

bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == group) return true;
  }
  return false;
}

// The write bit of the class the user falls in: owner, group or others.
// Asked of the mode itself, because the superuser's access(2) ignores it.
bool UserMayWrite(const struct stat& info) {
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) != 0;
  if (InGroup(info.st_gid)) return (info.st_mode & S_IWGRP) != 0;
  return (info.st_mode & S_IWOTH) != 0;
}

// Reads into `content`, sized kMaxLauncherBytes + 1, and trims it to what
// was read; false when the file turns out longer than fstat said.
bool ReadAll(int fd, std::string& content) {
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);
  return filled <= kMaxLauncherBytes;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t wrote = ::write(fd, content.data(), content.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// A name of its own beside the launcher, hidden so that no desktop shows
// it while it is being written.
fs::path TemporaryName(const fs::path& launcher, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  return launcher.parent_path() / ("." + launcher.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter.fetch_add(1)) + "-" + std::to_string(attempt));
}

LauncherFile StateOnly(LauncherState state) {
  LauncherFile launcher;
  launcher.state = state;
  return launcher;
}

// What the open file `fd` at the launcher's name holds.
LauncherFile ReadOpenLauncher(int fd, std::string& buffer) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return StateOnly(LauncherState::LeaveAlone);
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxLauncherBytes) {
    return StateOnly(LauncherState::LeaveAlone);
  }
  if (!UserMayWrite(info) || !ReadAll(fd, buffer)) return StateOnly(LauncherState::LeaveAlone);
  LauncherFile launcher = StateOnly(LauncherState::Editable);
  launcher.content = std::move(buffer);
  launcher.mode = static_cast<fs::perms>(info.st_mode & 07777);
  return launcher;
}

}  // namespace

LauncherFile ReadLauncherFile(const fs::path& path) {
  // Allocated before the open, so that nothing can throw while it is open.
  std::string buffer(kMaxLauncherBytes + 1, '\0');
  // Non-blocking, so that a FIFO under the name cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    const int openError = errno;
    struct stat link {};
    if (openError == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      return StateOnly(LauncherState::Link);
    }
    return StateOnly(openError == ENOENT ? LauncherState::Missing : LauncherState::LeaveAlone);
  }
  LauncherFile launcher = ReadOpenLauncher(fd, buffer);
  ::close(fd);
  return launcher;
}

void ReplaceLauncherFile(const fs::path& path, const std::string& content, fs::perms mode) {
  fs::path temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryName(path, attempt);
    // O_EXCL and O_NOFOLLOW: never open a file or link that someone else
    // put under that name.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return;
  }
  if (fd < 0) return;

  const bool written = WriteAll(fd, content) && ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && ::fsync(fd) == 0;
  // A close can be the first to report a failed write.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) ::unlink(temporary.c_str());
}

}  // namespace tobrek
