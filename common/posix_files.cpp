#include "common/posix_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tobrek {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) calls_->Close(fd_);
    fd_ = other.fd_;
    calls_ = other.calls_;
    other.fd_ = -1;
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) calls_->Close(fd_);
}

bool FileHandle::Close() {
  const int fd = fd_;
  fd_ = -1;
  return calls_->Close(fd) == 0;
}

bool WriteAllAt(const FileCalls& calls, int fd, const std::vector<std::uint8_t>& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote =
        calls.WriteAt(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (wrote == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

int OpenToRead(const std::filesystem::path& path, int extraFlags) {
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | extraFlags);
}

std::optional<std::vector<std::uint8_t>> ReadOpenFileBounded(const FileHandle& file, std::size_t limit,
                                                             struct stat* info) {
  const FileCalls& calls = file.Calls();
  struct stat status {};
  if (calls.Stat(file.Get(), status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;
  if (info != nullptr) *info = status;

  // The size fstat tells is only a hint: the file may grow while it is
  // read, so room grows as needed up to one byte past the limit.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > limit) break;
      bytes.resize(std::min(limit + 1, bytes.size() * 2));
    }
    const ssize_t got = calls.Read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

bool UserMayWrite(const std::filesystem::path& path) { return SystemFileCalls().AccessAt(AT_FDCWD, path, W_OK) == 0; }

}  // namespace tobrek
