#pragma once
// The POSIX file calls shared by the settings writer and the launcher
// upkeep: a descriptor that closes itself, whole writes, a bounded read of
// a regular file, a file replaced through a new one beside it, and the one
// answer to "may this user write it".
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tobrek {

// A file descriptor closed when it goes out of scope (errors of that late
// close no longer matter; the writers close explicitly where they do).
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded (errno set if not).
  bool Close();

 private:
  int fd_;
};

// All `size` bytes, however many writes it takes; errno tells a failure
// (EIO when the system wrote nothing).
bool WriteAll(int fd, const void* data, std::size_t size);

// Opens `path` for reading without blocking (a FIFO under the name cannot
// hang us), with `extraFlags` such as O_NOFOLLOW; -1 and errno on failure.
int OpenToRead(const std::filesystem::path& path, int extraFlags);

// At most `limit` + 1 bytes of the open `file`, so that an oversized file
// shows as such; nothing when it is no regular file or says it is larger
// than `limit`. `info`, when given, receives its status.
std::optional<std::vector<std::uint8_t>> ReadOpenFileBounded(const FileHandle& file, std::size_t limit,
                                                             struct stat* info = nullptr);

// Whether this user may write `path`, whose status is `info` (`access` is
// W_OK, or W_OK | X_OK for a folder to make entries in). The superuser
// passes every access check, so the permission bits decide for it as they
// would for a user: the owner's on its own file, any write bit on another's.
bool UserMayWrite(const std::filesystem::path& path, const struct stat& info, int access);

// The steps of a write, named so that a failure says where it happened.
enum class FileStep { Create, Write, Sync, Rename };

// A failure at `step` with errno `error` (0: no system error to tell).
// Tests hand one in to make that step fail.
struct StepError {
  FileStep step;
  int error;
};

// Writes `bytes` to the open `file`, syncs and closes it; `fault` fails
// the write (after half the bytes) or the sync on purpose.
std::optional<StepError> WriteAndSync(FileHandle& file, const std::vector<std::uint8_t>& bytes,
                                      const std::optional<StepError>& fault);

// Puts `bytes` at `file` through a hidden new file beside it, synced and
// renamed over the name: a link there is replaced, not followed, and a
// failure leaves the old file as it was and no new one. The new file gets
// `mode`, or else the old file's mode, or else 0666 less the umask.
std::optional<StepError> ReplaceThroughSibling(const std::filesystem::path& file,
                                               const std::vector<std::uint8_t>& bytes, std::optional<mode_t> mode,
                                               const std::optional<StepError>& fault);

}  // namespace tobrek
