// The POSIX calls behind Data.ini: reading, looking at what stands where
// it goes, the atomic replacement, the write in place and making the
// user's settings folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/settings_file_system.h"

namespace tobrek {

namespace {

// A file descriptor closed when it goes out of scope (errors of that late
// close no longer matter; the writers close explicitly where they do).
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded (errno set if not).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

SaveError ErrorOfCreate(int error) {
  if (IsDiskFull(error)) return SaveError::DiskFull;
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EEXIST:  // a file or a dangling link where a folder is to be made
      return SaveError::FolderNotWritable;
    default:
      return SaveError::Other;
  }
}

SaveError ErrorOfWrite(int error) { return IsDiskFull(error) ? SaveError::DiskFull : SaveError::Other; }

SaveError ErrorOfReplace(int error) {
  if (IsDiskFull(error)) return SaveError::DiskFull;
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveError::FolderNotWritable;
    default:
      return SaveError::Other;
  }
}

SaveError ErrorOfOpenInPlace(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return SaveError::FileReadOnly;
    case EROFS:
      return SaveError::FolderNotWritable;
    default:
      return ErrorOfWrite(error);
  }
}

bool HasWriteBits(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

bool CanWriteFile(const std::filesystem::path& file, const struct stat& info) {
  // faccessat also answers EROFS for a read-only file system.
  return HasWriteBits(info) && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// A name of our own beside Data.ini; hidden, so a lookup never takes it
// for the settings file.
std::filesystem::path TemporaryPath(const std::filesystem::path& folder, unsigned attempt) {
  static unsigned counter = 0;
  return folder / (std::string(".") + kSettingsFileName + ".tmp-" + std::to_string(::getpid()) + "-" +
                   std::to_string(++counter) + "-" + std::to_string(attempt));
}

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

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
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

// Writes all bytes to an open file and syncs them; the steps shared by
// both ways of saving.
SaveError WriteAndSync(FileHandle& file, const std::vector<std::uint8_t>& bytes,
                       const std::optional<SaveFault>& fault) {
  if (FaultAt(fault, SaveStep::WriteBytes)) {
    WriteAll(file.Get(), bytes.data(), bytes.size() / 2);
    return ErrorOfWrite(fault->error);
  }
  if (!WriteAll(file.Get(), bytes.data(), bytes.size())) return ErrorOfWrite(errno);

  if (FaultAt(fault, SaveStep::Flush)) return ErrorOfWrite(fault->error);
  if (::fsync(file.Get()) != 0) return ErrorOfWrite(errno);
  // Errors of delayed writes may surface only at close.
  if (!file.Close()) return ErrorOfWrite(errno);
  return SaveError::None;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit) {
  // Non-blocking, so that a FIFO slipped in after the lookup cannot hang us.
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.Valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) return std::nullopt;

  // The size fstat tells is only a hint: the file may grow while it is
  // read, so room grows as needed up to one byte past the limit.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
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

bool CanWriteFolder(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder.empty() ? "." : folder;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !HasWriteBits(info)) return false;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

SaveSite InspectSaveSite(const std::filesystem::path& folder) {
  const std::filesystem::path target = SettingsFilePath(folder);
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) {
    // Nothing there, or no way in: whether a file can be made decides.
    const bool absent = errno == ENOENT || errno == ENOTDIR || errno == EACCES;
    if (!absent) return {SaveSite::Kind::Unusable, target};
    return {SaveSite::Kind::Missing, target, CanWriteFolder(folder)};
  }

  std::filesystem::path file = target;
  if (S_ISLNK(info.st_mode)) {
    // The user's link stays; its target is saved as if it stood here.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(target.c_str(), nullptr), &std::free);
    if (resolved == nullptr) return {SaveSite::Kind::Unusable, target};
    file = resolved.get();
    if (::stat(file.c_str(), &info) != 0) return {SaveSite::Kind::Unusable, target};
  }
  if (!S_ISREG(info.st_mode)) return {SaveSite::Kind::Unusable, file};
  return {SaveSite::Kind::File, file, CanWriteFolder(FolderOf(file)), CanWriteFile(file, info)};
}

SaveError ReplaceFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                          const std::optional<SaveFault>& fault) {
  const std::filesystem::path folder = FolderOf(file);
  if (FaultAt(fault, SaveStep::CreateTemporary)) return ErrorOfCreate(fault->error);
  TemporaryFile cleanup;
  std::filesystem::path temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryPath(folder, attempt);
    // A new file gets 0666 less the umask, as any newly created file would.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return ErrorOfCreate(errno);
  }
  if (fd < 0) return SaveError::Other;
  cleanup.Set(temporary);
  FileHandle handle(fd);

  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(handle.Get(), old.st_mode & 07777);

  if (const SaveError error = WriteAndSync(handle, bytes, fault); error != SaveError::None) return error;

  // The bytes on disk must be exactly the record's before they replace
  // the old file.
  struct stat written {};
  if (::stat(temporary.c_str(), &written) != 0 || static_cast<std::uintmax_t>(written.st_size) != bytes.size()) {
    return SaveError::Other;
  }

  if (FaultAt(fault, SaveStep::Replace)) return ErrorOfReplace(fault->error);
  if (::rename(temporary.c_str(), file.c_str()) != 0) return ErrorOfReplace(errno);
  cleanup.Keep();

  // Makes the rename itself durable. The new file is in place by now, so
  // a failure here is no longer a failure to save.
  FileHandle directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid()) ::fsync(directory.Get());
  return SaveError::None;
}

SaveError OverwriteFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                            const std::optional<SaveFault>& fault) {
  // Never created, never through a link, never a FIFO that would block.
  FileHandle handle(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!handle.Valid()) return ErrorOfOpenInPlace(errno);
  struct stat info {};
  if (::fstat(handle.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return SaveError::Other;

  // Emptied, then zeros of the new length: a torn plain prefix of the
  // stored form decodes to the record's last characters, which can still
  // make a whole record (a width of 16 read as 6), while zero bytes never
  // decode. An interruption from here on leaves a file read as damaged.
  if (::ftruncate(handle.Get(), 0) != 0) return ErrorOfWrite(errno);
  if (::ftruncate(handle.Get(), static_cast<off_t>(bytes.size())) != 0) return ErrorOfWrite(errno);
  return WriteAndSync(handle, bytes, fault);
}

SaveError MakePrivateFolders(const std::filesystem::path& folder) {
  std::filesystem::path at;
  for (const std::filesystem::path& part : folder) {
    if (part.empty()) continue;
    at /= part;
    // Folders that exist are taken as they are, links included: they are
    // the user's own arrangement.
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return SaveError::FolderNotWritable;
      continue;
    }
    if (errno != ENOENT) return ErrorOfCreate(errno);
    // mkdir makes nothing through a link: a dangling one fails with EEXIST.
    if (::mkdir(at.c_str(), 0700) != 0) return ErrorOfCreate(errno);
  }
  // The settings folder itself must be a real folder, so that Data.ini is
  // never written through a link somewhere else.
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return SaveError::FolderNotWritable;
  return SaveError::None;
}

}  // namespace tobrek
