#include "common/posix_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "common/posix_temporaries.h"

namespace tobrek {

namespace {

constexpr unsigned kNameAttempts = 100;

// What the new file is to be given: the mode asked for, or the old file's.
std::optional<mode_t> ModeFor(const FileHandle& folder, const std::string& name, std::optional<mode_t> mode) {
  if (mode) return mode;
  struct stat old {};
  if (folder.Calls().StatAt(folder.Get(), name, old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
    return old.st_mode & 07777;
  }
  return std::nullopt;
}

// Takes a name given to the new file away again unless it was kept.
class NameGuard {
 public:
  explicit NameGuard(const FileHandle& folder) : folder_(folder) {}
  NameGuard(const NameGuard&) = delete;
  NameGuard& operator=(const NameGuard&) = delete;
  ~NameGuard() {
    if (!name_.empty()) folder_.Calls().UnlinkAt(folder_.Get(), name_);
  }
  void Set(std::string name) { name_ = std::move(name); }
  const std::string& Name() const { return name_; }
  void Keep() { name_.clear(); }

 private:
  const FileHandle& folder_;
  std::string name_;
};

// The new file, unnamed where the system can make one, else under a
// temporary name of its own; invalid and a step error when neither works.
FileHandle CreateNewFile(const FileHandle& folder, const std::string& name, mode_t mode, NameGuard& named,
                         std::optional<StepError>& failure) {
  const FileCalls& calls = folder.Calls();
#ifdef O_TMPFILE
  FileHandle unnamed(calls.OpenAt(folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode), calls);
  if (unnamed.Valid()) return unnamed;
  // File systems without unnamed files say so in one of these ways; any
  // other answer would be the same for a named file.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    failure = StepError{FileStep::Create, errno};
    return FileHandle(-1, calls);
  }
#endif
  for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temporary = TemporaryName(name, attempt);
    // O_EXCL and O_NOFOLLOW: never a file or link someone else put under
    // that name.
    FileHandle file(calls.OpenAt(folder.Get(), temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode),
                    calls);
    if (file.Valid()) {
      named.Set(temporary);
      return file;
    }
    if (errno != EEXIST) {
      failure = StepError{FileStep::Create, errno};
      return FileHandle(-1, calls);
    }
  }
  failure = StepError{FileStep::Create, 0};
  return FileHandle(-1, calls);
}

// Gives the unnamed `file` the name `to`: through /proc, which any user
// may, or else directly, which needs privilege. -1 and errno on failure.
int LinkUnnamed(const FileHandle& file, const FileHandle& folder, const std::string& to) {
  const FileCalls& calls = folder.Calls();
  const std::string self = "/proc/self/fd/" + std::to_string(file.Get());
  if (calls.LinkAt(AT_FDCWD, self, folder.Get(), to, AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return -1;
  return calls.LinkAt(file.Get(), "", folder.Get(), to, AT_EMPTY_PATH);
}

// Names the unnamed `file`: `name` itself when nothing bears it (then no
// rename is needed), else a temporary name for the rename.
std::optional<StepError> NameUnnamed(const FileHandle& file, const FileHandle& folder, const std::string& name,
                                     NameGuard& named, bool& placed) {
  if (LinkUnnamed(file, folder, name) == 0) {
    placed = true;
    return std::nullopt;
  }
  if (errno != EEXIST) return StepError{FileStep::Rename, errno};
  for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temporary = TemporaryName(name, attempt);
    if (LinkUnnamed(file, folder, temporary) == 0) {
      named.Set(temporary);
      return std::nullopt;
    }
    if (errno != EEXIST) return StepError{FileStep::Rename, errno};
  }
  return StepError{FileStep::Rename, 0};
}

// The new file's content, on disk and exactly these bytes.
std::optional<StepError> FillNewFile(const FileHandle& file, const std::vector<std::uint8_t>& bytes,
                                     std::optional<mode_t> mode) {
  const FileCalls& calls = file.Calls();
  // Held until the file is in place: the mark of a writer at work, for
  // whoever clears away stale temporary files meanwhile.
  calls.Lock(file.Get(), LOCK_EX);
  // A file system without modes keeps whatever it gives: no failure.
  if (mode) calls.ChangeMode(file.Get(), *mode);
  if (!WriteAllAt(calls, file.Get(), bytes, 0)) return StepError{FileStep::Write, errno};
  if (calls.Sync(file.Get()) != 0) return StepError{FileStep::Sync, errno};
  struct stat written {};
  if (calls.Stat(file.Get(), written) != 0 || static_cast<std::uintmax_t>(written.st_size) != bytes.size()) {
    return StepError{FileStep::Sync, 0};
  }
  return std::nullopt;
}

}  // namespace

FileHandle OpenFolder(const std::filesystem::path& path, int extraFlags, const FileCalls& calls) {
  const std::filesystem::path folder = path.empty() ? "." : path;
  return FileHandle(calls.OpenAt(AT_FDCWD, folder, O_PATH | O_DIRECTORY | O_CLOEXEC | extraFlags, 0), calls);
}

std::optional<StepError> ReplaceInFolder(const FileHandle& folder, const std::string& name,
                                         const std::vector<std::uint8_t>& bytes, std::optional<mode_t> mode) {
  const FileCalls& calls = folder.Calls();
  RemoveStaleTemporaries(folder, name);
  const std::optional<mode_t> newMode = ModeFor(folder, name, mode);

  NameGuard named(folder);
  std::optional<StepError> failure;
  // Private until its mode is set; without one it gets what any newly
  // created file would.
  const FileHandle file = CreateNewFile(folder, name, newMode ? 0600 : 0666, named, failure);
  if (!file.Valid()) return failure;
  if (const std::optional<StepError> failed = FillNewFile(file, bytes, newMode)) return failed;

  bool placed = false;
  if (named.Name().empty()) {
    if (const std::optional<StepError> failed = NameUnnamed(file, folder, name, named, placed)) return failed;
  }
  if (!placed) {
    if (calls.RenameAt(folder.Get(), named.Name(), folder.Get(), name) != 0) return StepError{FileStep::Rename, errno};
    named.Keep();
  }

  // Makes the new name itself durable. The new file is in place by now,
  // so a failure here is no longer a failure to write.
  const FileHandle listing(calls.OpenAt(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), calls);
  if (listing.Valid()) calls.Sync(listing.Get());
  return std::nullopt;
}

std::optional<StepError> ReplaceThroughSibling(const std::filesystem::path& file,
                                               const std::vector<std::uint8_t>& bytes, std::optional<mode_t> mode,
                                               const FileCalls& calls) {
  const FileHandle folder = OpenFolder(file.parent_path(), 0, calls);
  if (!folder.Valid()) return StepError{FileStep::Create, errno};
  return ReplaceInFolder(folder, file.filename(), bytes, mode);
}

}  // namespace tobrek
