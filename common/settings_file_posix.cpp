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

#include "common/posix_files.h"
#include "common/settings_file_system.h"

namespace tobrek {

namespace {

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

bool CanWriteFile(const std::filesystem::path& file, const struct stat& info) { return UserMayWrite(file, info, W_OK); }

std::optional<StepError> StepFault(const std::optional<SaveFault>& fault) {
  if (!fault) return std::nullopt;
  switch (fault->step) {
    case SaveStep::CreateTemporary:
      return StepError{FileStep::Create, fault->error};
    case SaveStep::WriteBytes:
      return StepError{FileStep::Write, fault->error};
    case SaveStep::Flush:
      return StepError{FileStep::Sync, fault->error};
    case SaveStep::Replace:
      return StepError{FileStep::Rename, fault->error};
  }
  return std::nullopt;
}

SaveError ErrorOf(const std::optional<StepError>& failure) {
  if (!failure) return SaveError::None;
  switch (failure->step) {
    case FileStep::Create:
      return ErrorOfCreate(failure->error);
    case FileStep::Write:
    case FileStep::Sync:
      return ErrorOfWrite(failure->error);
    case FileStep::Rename:
      return ErrorOfReplace(failure->error);
  }
  return SaveError::Other;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit) {
  const FileHandle file(OpenToRead(path, 0));
  if (!file.Valid()) return std::nullopt;
  return ReadOpenFileBounded(file, limit);
}

bool CanWriteFolder(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder.empty() ? "." : folder;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && UserMayWrite(path, info, W_OK | X_OK);
}

SaveSite InspectSaveSite(const std::filesystem::path& folder) {
  const std::filesystem::path target = SettingsFilePath(folder);
  // Asked once: the start asks it of the program folder, the writer of
  // the folder a file goes into unless a link leads elsewhere.
  const bool folderTakesNewFiles = CanWriteFolder(folder);
  const auto unusable = [&](const std::filesystem::path& at) {
    return SaveSite{SaveSite::Kind::Unusable, at, false, false, folderTakesNewFiles};
  };
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) {
    // Nothing there, or no way in: whether a file can be made decides.
    const bool absent = errno == ENOENT || errno == ENOTDIR || errno == EACCES;
    if (!absent) return unusable(target);
    return {SaveSite::Kind::Missing, target, folderTakesNewFiles, false, folderTakesNewFiles};
  }

  std::filesystem::path file = target;
  bool folderWritable = folderTakesNewFiles;
  if (S_ISLNK(info.st_mode)) {
    // The user's link stays; its target is saved as if it stood here.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(target.c_str(), nullptr), &std::free);
    if (resolved == nullptr) return unusable(target);
    file = resolved.get();
    folderWritable = CanWriteFolder(FolderOf(file));
    if (::stat(file.c_str(), &info) != 0) return unusable(target);
  }
  if (!S_ISREG(info.st_mode)) return unusable(file);
  return {SaveSite::Kind::File, file, folderWritable, CanWriteFile(file, info), folderTakesNewFiles};
}

SaveError ReplaceFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                          const std::optional<SaveFault>& fault) {
  // A replaced file keeps its permissions.
  return ErrorOf(ReplaceThroughSibling(file, bytes, std::nullopt, StepFault(fault)));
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
  return ErrorOf(WriteAndSync(handle, bytes, StepFault(fault)));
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
