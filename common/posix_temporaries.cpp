#include "common/posix_temporaries.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "common/temporary_names.h"

namespace tobrek {

namespace {

std::string TemporaryPrefix(const std::string& name) { return "." + name + ".tmp-"; }

// A process that signals cannot reach may still be running: only "no such
// process" says it is gone.
bool IsRunning(pid_t process) { return ::kill(process, 0) == 0 || errno != ESRCH; }

void RemoveIfStale(const FileHandle& folder, const std::string& entry, pid_t writer) {
  const FileCalls& calls = folder.Calls();
  struct stat info {};
  if (calls.StatAt(folder.Get(), entry, info, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || IsRunning(writer)) return;
  const FileHandle file(calls.OpenAt(folder.Get(), entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0),
                        calls);
  struct stat opened {};
  if (!file.Valid() || calls.Stat(file.Get(), opened) != 0 || !SameFile(info, opened)) return;
  if (calls.Lock(file.Get(), LOCK_EX | LOCK_NB) != 0) return;
  calls.UnlinkAt(folder.Get(), entry);
}

}  // namespace

std::string TemporaryName(const std::string& name, unsigned attempt) {
  return TemporaryNameFor(TemporaryPrefix(name), static_cast<unsigned long>(::getpid()), attempt);
}

std::optional<pid_t> WriterOfTemporary(const std::string& entry, const std::string& name) {
  const std::optional<unsigned long> process = WriterInTemporaryName(entry, TemporaryPrefix(name));
  if (!process || *process > static_cast<unsigned long>(INT32_MAX)) return std::nullopt;
  return static_cast<pid_t>(*process);
}

void RemoveStaleTemporaries(const FileHandle& folder, const std::string& name) {
  const FileCalls& calls = folder.Calls();
  const std::optional<std::vector<std::string>> entries = calls.NamesIn(folder.Get());
  if (!entries) return;
  for (const std::string& entry : *entries) {
    if (const std::optional<pid_t> writer = WriterOfTemporary(entry, name)) RemoveIfStale(folder, entry, *writer);
  }
}

}  // namespace tobrek
