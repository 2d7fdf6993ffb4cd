#pragma once
// The POSIX file pieces shared by the settings writer and the launcher
// upkeep: a descriptor that closes itself, whole writes at an offset, a
// bounded read of a regular file and the one answer to "may this user
// write it". Replacing a file whole: posix_replacement.h.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/posix_file_calls.h"

namespace tobrek {

// A file descriptor closed, through the calls that opened it, when it goes
// out of scope (errors of that late close no longer matter; the writers
// close explicitly where they do).
class FileHandle {
 public:
  explicit FileHandle(int fd = -1, const FileCalls& calls = SystemFileCalls()) : fd_(fd), calls_(&calls) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_), calls_(other.calls_) { other.fd_ = -1; }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  const FileCalls& Calls() const { return *calls_; }
  // Closes now and reports whether the close succeeded (errno set if not).
  bool Close();

 private:
  int fd_;
  const FileCalls* calls_;
};

// All of `bytes` at `offset` of `fd`, however many writes it takes; errno
// tells a failure (EIO when the system wrote nothing).
bool WriteAllAt(const FileCalls& calls, int fd, const std::vector<std::uint8_t>& bytes, off_t offset);

// Opens `path` for reading without blocking (a FIFO under the name cannot
// hang us), with `extraFlags` such as O_NOFOLLOW; -1 and errno on failure.
int OpenToRead(const std::filesystem::path& path, int extraFlags);

// At most `limit` + 1 bytes of the open `file` from where it stands, so
// that an oversized file shows as such; nothing when it is no regular file
// or says it is larger than `limit`. `info`, when given, receives its
// status.
std::optional<std::vector<std::uint8_t>> ReadOpenFileBounded(const FileHandle& file, std::size_t limit,
                                                             struct stat* info = nullptr);

// Whether this user may write `path`: the kernel's answer for the
// effective ids, as the writes themselves will get it.
bool UserMayWrite(const std::filesystem::path& path);

// The same device and file.
inline bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace tobrek
