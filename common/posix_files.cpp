#include "common/posix_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>

namespace tobrek {

namespace {

bool FaultAt(const std::optional<StepError>& fault, FileStep step) { return fault && fault->step == step; }

// A name of our own beside `file`, hidden so that neither a lookup nor a
// desktop takes it for the file while it is being written.
std::filesystem::path SiblingName(const std::filesystem::path& file, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter.fetch_add(1) + 1) + "-" + std::to_string(attempt));
}

// Unlinks the new file unless it was kept.
class TemporaryFile {
 public:
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  void Keep() { path_.clear(); }
  void Set(std::filesystem::path path) { path_ = std::move(path); }

 private:
  std::filesystem::path path_;
};

// What the new file is to be given: the mode asked for, or the old file's.
std::optional<mode_t> ModeFor(const std::filesystem::path& file, std::optional<mode_t> mode) {
  if (mode) return mode;
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  return std::nullopt;
}

}  // namespace

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileHandle::Close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd, bytes + done, size - done);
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
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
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
    const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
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

bool UserMayWrite(const std::filesystem::path& path, const struct stat& info, int access) {
  if (::geteuid() == 0) {
    const mode_t bits = info.st_uid == 0 ? S_IWUSR : (S_IWUSR | S_IWGRP | S_IWOTH);
    if ((info.st_mode & bits) == 0) return false;
  }
  // The kernel's own answer takes in access lists and read-only mounts.
  return ::faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0;
}

std::optional<StepError> WriteAndSync(FileHandle& file, const std::vector<std::uint8_t>& bytes,
                                      const std::optional<StepError>& fault) {
  if (FaultAt(fault, FileStep::Write)) {
    WriteAll(file.Get(), bytes.data(), bytes.size() / 2);
    return fault;
  }
  if (!WriteAll(file.Get(), bytes.data(), bytes.size())) return StepError{FileStep::Write, errno};
  if (FaultAt(fault, FileStep::Sync)) return fault;
  if (::fsync(file.Get()) != 0) return StepError{FileStep::Sync, errno};
  // Errors of delayed writes may surface only at close.
  if (!file.Close()) return StepError{FileStep::Sync, errno};
  return std::nullopt;
}

std::optional<StepError> ReplaceThroughSibling(const std::filesystem::path& file,
                                               const std::vector<std::uint8_t>& bytes, std::optional<mode_t> mode,
                                               const std::optional<StepError>& fault) {
  if (FaultAt(fault, FileStep::Create)) return fault;
  const std::optional<mode_t> newMode = ModeFor(file, mode);
  TemporaryFile cleanup;
  std::filesystem::path temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = SiblingName(file, attempt);
    // O_EXCL and O_NOFOLLOW: never a file or link someone else put under
    // that name. Private until its mode is set; without one it gets what
    // any newly created file would.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, newMode ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return StepError{FileStep::Create, errno};
  }
  if (fd < 0) return StepError{FileStep::Create, 0};
  cleanup.Set(temporary);
  FileHandle handle(fd);

  // A file system without modes keeps whatever it gives: no failure.
  if (newMode) ::fchmod(handle.Get(), *newMode);
  if (const std::optional<StepError> failed = WriteAndSync(handle, bytes, fault)) return failed;

  // The bytes on disk must be exactly these before they replace the old
  // file.
  struct stat written {};
  if (::stat(temporary.c_str(), &written) != 0 || static_cast<std::uintmax_t>(written.st_size) != bytes.size()) {
    return StepError{FileStep::Sync, 0};
  }

  if (FaultAt(fault, FileStep::Rename)) return fault;
  if (::rename(temporary.c_str(), file.c_str()) != 0) return StepError{FileStep::Rename, errno};
  cleanup.Keep();

  // Makes the rename itself durable. The new file is in place by now, so
  // a failure here is no longer a failure to write.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  FileHandle directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid()) ::fsync(directory.Get());
  return std::nullopt;
}

}  // namespace tobrek
