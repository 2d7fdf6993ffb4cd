#include "common/posix_file_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace tobrek {

int FileCalls::OpenAt(int folder, const std::string& name, int flags, mode_t mode) const {
  return ::openat(folder, name.c_str(), flags, mode);
}

int FileCalls::StatAt(int folder, const std::string& name, struct stat& info, int flags) const {
  return ::fstatat(folder, name.c_str(), &info, flags);
}

int FileCalls::Stat(int fd, struct stat& info) const { return ::fstat(fd, &info); }

int FileCalls::AccessAt(int folder, const std::string& name, int access) const {
  // The kernel's own answer for the effective ids: it takes in access
  // lists and read-only mounts.
  return ::faccessat(folder, name.c_str(), access, AT_EACCESS);
}

ssize_t FileCalls::Read(int fd, void* data, std::size_t size) const { return ::read(fd, data, size); }

ssize_t FileCalls::WriteAt(int fd, const void* data, std::size_t size, off_t offset) const {
  return ::pwrite(fd, data, size, offset);
}

int FileCalls::Truncate(int fd, off_t length) const { return ::ftruncate(fd, length); }

int FileCalls::Sync(int fd) const { return ::fsync(fd); }

int FileCalls::Close(int fd) const { return ::close(fd); }

int FileCalls::ChangeMode(int fd, mode_t mode) const { return ::fchmod(fd, mode); }

int FileCalls::Lock(int fd, int operation) const { return ::flock(fd, operation); }

int FileCalls::MakeFolderAt(int folder, const std::string& name, mode_t mode) const {
  return ::mkdirat(folder, name.c_str(), mode);
}

int FileCalls::LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, int flags) const {
  return ::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), flags);
}

int FileCalls::RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to) const {
  return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str());
}

int FileCalls::UnlinkAt(int folder, const std::string& name) const { return ::unlinkat(folder, name.c_str(), 0); }

std::optional<std::string> FileCalls::PathOf(int fd) const {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string path(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
  // A path cut at the buffer's end names nothing.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size() || path.front() != '/') return std::nullopt;
  path.resize(static_cast<std::size_t>(length));
  return path;
}

std::optional<std::vector<std::string>> FileCalls::NamesIn(int folder) const {
  // A listing needs a descriptor of its own, opened for reading.
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  return names;
}

const FileCalls& SystemFileCalls() {
  static const FileCalls calls;
  return calls;
}

}  // namespace tobrek
