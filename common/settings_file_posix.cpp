// The POSIX side of Data.ini: reading, looking at what stands where it
// goes, the replacement, the write in place and the user's own settings
// folder. Every step after the look works in the folder that was looked
// at, held open, so that a folder swapped meanwhile is never written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/posix_files.h"
#include "common/posix_replacement.h"
#include "common/settings_file.h"
#include "common/settings_file_system.h"
#include "common/settings_in_place.h"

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

bool TakesNewFiles(const FileHandle& folder) { return folder.Calls().AccessAt(folder.Get(), ".", W_OK | X_OK) == 0; }

// What stands where Data.ini goes, with the folder its bytes go into.
struct OpenSaveSite {
  SaveSite facts;
  FileHandle targetFolder;  // a link's target's folder; invalid unless Data.ini is a link
  std::string name = kSettingsFileName;

  const FileHandle& FolderIn(const FileHandle& inspected) const {
    return targetFolder.Valid() ? targetFolder : inspected;
  }
};

// The regular file a link named `name` in `folder` leads to, found as the
// system resolves it and held open meanwhile, so that the folder and name
// it is saved under are that very file's. False for a dangling or looping
// link, or one to anything but a regular file.
bool ResolveLink(const FileHandle& folder, OpenSaveSite& site) {
  const FileCalls& calls = folder.Calls();
  const FileHandle target(calls.OpenAt(folder.Get(), site.name, O_PATH | O_CLOEXEC, 0), calls);
  struct stat info {};
  if (!target.Valid() || calls.Stat(target.Get(), info) != 0 || !S_ISREG(info.st_mode)) return false;
  const std::optional<std::string> path = calls.PathOf(target.Get());
  if (!path) return false;
  const std::filesystem::path resolved = *path;
  FileHandle parent = OpenFolder(resolved.parent_path(), 0, calls);
  struct stat there {};
  if (!parent.Valid() || calls.StatAt(parent.Get(), resolved.filename(), there, AT_SYMLINK_NOFOLLOW) != 0 ||
      !SameFile(info, there)) {
    return false;
  }
  site.facts.file = resolved;
  site.name = resolved.filename();
  site.targetFolder = std::move(parent);
  return true;
}

OpenSaveSite Inspect(const FileHandle& folder, const std::filesystem::path& folderPath) {
  const FileCalls& calls = folder.Calls();
  OpenSaveSite site{.facts = {.file = SettingsFilePath(folderPath)}, .targetFolder = FileHandle(-1, calls)};
  if (!folder.Valid()) return site;
  // Asked once: the start asks it of the program folder, the writer of
  // the folder a file goes into unless a link leads elsewhere.
  site.facts.folderTakesNewFiles = TakesNewFiles(folder);
  struct stat info {};
  if (calls.StatAt(folder.Get(), site.name, info, AT_SYMLINK_NOFOLLOW) != 0) {
    // Nothing there, or no way in: whether a file can be made decides.
    if (errno == ENOENT || errno == ENOTDIR || errno == EACCES) {
      site.facts.kind = SaveSite::Kind::Missing;
      site.facts.folderWritable = site.facts.folderTakesNewFiles;
    }
    return site;
  }
  if (S_ISLNK(info.st_mode)) {
    // The user's link stays; its target is saved as if it stood here.
    if (!ResolveLink(folder, site)) return site;
  } else if (!S_ISREG(info.st_mode)) {
    return site;
  }
  const FileHandle& in = site.FolderIn(folder);
  site.facts.kind = SaveSite::Kind::File;
  site.facts.folderWritable = site.targetFolder.Valid() ? TakesNewFiles(in) : site.facts.folderTakesNewFiles;
  site.facts.fileWritable = calls.AccessAt(in.Get(), site.name, W_OK) == 0;
  return site;
}

// Puts the old bytes back after a write in place failed half-way.
void RestoreInPlace(const FileHandle& file, const std::optional<std::vector<std::uint8_t>>& old) {
  if (!old) return;
  const FileCalls& calls = file.Calls();
  if (WriteAllAt(calls, file.Get(), *old, 0)) calls.Truncate(file.Get(), static_cast<off_t>(old->size()));
  calls.Sync(file.Get());
}

SaveError WriteInPlace(const FileHandle& folder, const std::string& name, const std::string& plain) {
  const FileCalls& calls = folder.Calls();
  // Never created, never through a link, never a FIFO that would block.
  FileHandle file(calls.OpenAt(folder.Get(), name, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0), calls);
  if (!file.Valid()) return ErrorOfOpenInPlace(errno);
  struct stat info {};
  if (calls.Stat(file.Get(), info) != 0 || !S_ISREG(info.st_mode)) return SaveError::Other;
  // Kept to put back on a failure; a file too large to be a record reads
  // as damaged whatever happens to it.
  const std::optional<std::vector<std::uint8_t>> old = ReadOpenFileBounded(file, kMaxSettingsFileBytes);

  const std::vector<std::uint8_t> first = InPlaceFirstBytes(plain, static_cast<std::uintmax_t>(info.st_size));
  const std::size_t length = StoredBytesOfPlain(plain).size();
  // Never emptied, never zeros: one write over the old bytes, then the cut.
  if (!WriteAllAt(calls, file.Get(), first, 0) || calls.Truncate(file.Get(), static_cast<off_t>(length)) != 0 ||
      calls.Sync(file.Get()) != 0) {
    const int error = errno;
    RestoreInPlace(file, old);
    return ErrorOfWrite(error);
  }
  // Errors of delayed writes may surface only at close.
  if (!file.Close()) return ErrorOfWrite(errno);
  return SaveError::None;
}

SaveError SaveInOpenFolder(const FileHandle& folder, const std::filesystem::path& folderPath,
                           const std::string& plain) {
  const OpenSaveSite site = Inspect(folder, folderPath);
  const SavePlan plan = PlanSave(site.facts);
  switch (plan.method) {
    case SaveMethod::Replace:
      return ErrorOf(ReplaceInFolder(site.FolderIn(folder), site.name, StoredBytesOfPlain(plain), std::nullopt));
    case SaveMethod::Overwrite:
      return WriteInPlace(site.FolderIn(folder), site.name, plain);
    case SaveMethod::Refuse:
      break;
  }
  return plan.refusal;
}

// Makes each missing folder on the way to `folder`, and `folder` itself,
// private to the user (0700). Folders that exist are taken as they are:
// above the settings folder, links included, they are the user's own
// arrangement.
SaveError MakeMissingFolders(const std::filesystem::path& folder, const FileCalls& calls) {
  std::filesystem::path at;
  for (const std::filesystem::path& part : folder) {
    if (part.empty()) continue;
    at /= part;
    struct stat info {};
    if (calls.StatAt(AT_FDCWD, at, info, 0) == 0) continue;
    if (errno != ENOENT) return ErrorOfCreate(errno);
    // mkdir makes nothing through a link: a dangling one fails with EEXIST,
    // and is then judged as what it is.
    if (calls.MakeFolderAt(AT_FDCWD, at, 0700) != 0 && errno != EEXIST) return ErrorOfCreate(errno);
  }
  return SaveError::None;
}

// The user's settings folder opened, if it is the user's alone: a real
// folder, not a link, owned by this user and writable by no one else.
// With an access list the group bits show its mask, so a right to write
// given to anyone else shows there too.
FileHandle OpenPrivateFolder(const std::filesystem::path& folder, const FileCalls& calls, SaveError& error) {
  // O_NOFOLLOW with O_PATH opens a link itself, so that it shows as one.
  FileHandle handle(calls.OpenAt(AT_FDCWD, folder, O_PATH | O_NOFOLLOW | O_CLOEXEC, 0), calls);
  if (!handle.Valid()) {
    error = ErrorOfCreate(errno);
    return handle;
  }
  struct stat info {};
  if (calls.Stat(handle.Get(), info) != 0) {
    error = SaveError::Other;
  } else if (!S_ISLNK(info.st_mode) && !S_ISDIR(info.st_mode)) {
    error = SaveError::FolderNotWritable;
  } else if (S_ISLNK(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    error = SaveError::FolderNotPrivate;
  } else {
    error = SaveError::None;
    return handle;
  }
  return FileHandle(-1, calls);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit) {
  const FileHandle file(OpenToRead(path, 0));
  if (!file.Valid()) return std::nullopt;
  return ReadOpenFileBounded(file, limit);
}

SaveSite InspectSaveSite(const std::filesystem::path& folder, const FileCalls& calls) {
  return Inspect(OpenFolder(folder, 0, calls), folder).facts;
}

SaveError SaveRecordInFolder(const std::filesystem::path& folder, const std::string& plain, const FileCalls& calls) {
  const FileHandle opened = OpenFolder(folder, 0, calls);
  if (!opened.Valid()) return ErrorOfCreate(errno);
  return SaveInOpenFolder(opened, folder, plain);
}

SaveError SaveRecordInUserFolder(const std::filesystem::path& folder, const std::string& plain,
                                 const FileCalls& calls) {
  if (folder.empty()) return SaveError::FolderNotWritable;
  if (const SaveError error = MakeMissingFolders(folder, calls); error != SaveError::None) return error;
  SaveError error = SaveError::None;
  const FileHandle opened = OpenPrivateFolder(folder, calls, error);
  if (!opened.Valid()) return error;
  return SaveInOpenFolder(opened, folder, plain);
}

bool UserFolderIsTrusted(const std::filesystem::path& folder) {
  SaveError error = SaveError::None;
  return !folder.empty() && OpenPrivateFolder(folder, SystemFileCalls(), error).Valid();
}

}  // namespace tobrek
