#include "common/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/directory_lookup.h"
#include "common/settings_codec.h"

namespace tobrek {

namespace {

// A file descriptor closed when it goes out of scope (errors of that late
// close no longer matter; the writer closes explicitly where they do).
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

// At most `limit` + 1 bytes of the file, so that an oversized file shows
// as such without being read whole.
std::optional<std::vector<std::uint8_t>> ReadBounded(const std::filesystem::path& path, std::size_t limit) {
  // Non-blocking, so that a FIFO slipped in after the lookup cannot hang us.
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.Valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) return std::nullopt;

  std::vector<std::uint8_t> bytes(limit + 1);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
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

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

SaveError ErrorOfCreate(int error) {
  if (IsDiskFull(error)) return SaveError::DiskFull;
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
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

// What stands at Data.ini before a save.
struct ExistingFile {
  std::optional<SaveError> refusal;  // set when the save must not go on
  std::optional<mode_t> mode;        // permissions of a file to be replaced
};

// An existing Data.ini that its user may not write stays as it is. Write
// bits are checked explicitly because the superuser's access(2) ignores
// them.
ExistingFile CheckExistingFile(const std::filesystem::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno == ENOENT) return {};
    // No way into the folder, or no folder there at all.
    const bool noFolder = errno == EACCES || errno == ENOTDIR;
    return {noFolder ? SaveError::FolderNotWritable : SaveError::Other, std::nullopt};
  }
  if (!S_ISREG(info.st_mode)) return {SaveError::Other, std::nullopt};
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return {SaveError::FileReadOnly, std::nullopt};
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EROFS) return {SaveError::FolderNotWritable, std::nullopt};
    if (errno == EACCES || errno == EPERM) return {SaveError::FileReadOnly, std::nullopt};
  }
  return {std::nullopt, static_cast<mode_t>(info.st_mode & 07777)};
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

SaveError WriteBytes(const std::filesystem::path& folder, const std::vector<std::uint8_t>& bytes,
                     const std::optional<SaveFault>& fault) {
  const auto faultAt = [&fault](SaveStep step) { return fault && fault->step == step; };
  const std::filesystem::path target = SettingsFilePath(folder);

  const ExistingFile existing = CheckExistingFile(target);
  if (existing.refusal) return *existing.refusal;

  if (faultAt(SaveStep::CreateTemporary)) return ErrorOfCreate(fault->error);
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
  FileHandle file(fd);

  // A replaced file keeps its permissions.
  if (existing.mode) ::fchmod(file.Get(), *existing.mode);

  if (faultAt(SaveStep::WriteBytes)) {
    WriteAll(file.Get(), bytes.data(), bytes.size() / 2);
    return ErrorOfWrite(fault->error);
  }
  if (!WriteAll(file.Get(), bytes.data(), bytes.size())) return ErrorOfWrite(errno);

  if (faultAt(SaveStep::Flush)) return ErrorOfWrite(fault->error);
  if (::fsync(file.Get()) != 0) return ErrorOfWrite(errno);
  // Errors of delayed writes may surface only at close.
  if (!file.Close()) return ErrorOfWrite(errno);

  // The bytes on disk must be exactly the record's before they replace
  // the old file.
  struct stat written {};
  if (::stat(temporary.c_str(), &written) != 0 || static_cast<std::uintmax_t>(written.st_size) != bytes.size()) {
    return SaveError::Other;
  }

  if (faultAt(SaveStep::Replace)) return ErrorOfReplace(fault->error);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return ErrorOfReplace(errno);
  cleanup.Keep();

  // Makes the rename itself durable. The new file is in place by now, so
  // a failure here is no longer a failure to save.
  FileHandle directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid()) ::fsync(directory.Get());
  return SaveError::None;
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& folder) { return folder / kSettingsFileName; }

bool SettingsFilePresent(const std::filesystem::path& folder) {
  const std::optional<std::string> name = LookUpEntry(SettingsFilePath(folder), EntryFilter::OrdinaryFiles);
  return name && *name == kSettingsFileName;
}

std::optional<SettingsRecord> ParseSettingsBytes(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty() || bytes.size() > kMaxSettingsFileBytes) return std::nullopt;
  const std::optional<std::string> stored = BytesToStoredText(bytes);
  if (!stored) return std::nullopt;
  const std::optional<std::string> plain = DecodeSettingsText(*stored);
  if (!plain) return std::nullopt;
  return ParseSettingsRecord(*plain);
}

std::optional<SettingsRecord> ReadSettingsFile(const std::filesystem::path& folder) {
  if (!SettingsFilePresent(folder)) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBounded(SettingsFilePath(folder), kMaxSettingsFileBytes);
  if (!bytes) return std::nullopt;
  return ParseSettingsBytes(*bytes);
}

SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record) {
  return WriteBytes(folder, StoredTextToBytes(EncodeSettingsText(FormatSettingsRecord(record))), std::nullopt);
}

SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record, const SaveFault& fault) {
  return WriteBytes(folder, StoredTextToBytes(EncodeSettingsText(FormatSettingsRecord(record))), fault);
}

}  // namespace tobrek
