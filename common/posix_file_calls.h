#pragma once
// The POSIX calls through which Data.ini's writer and the launcher upkeep
// reach the file system, each as thin as the system's own: -1 (or nothing)
// and errno on failure. The programs use SystemFileCalls(); a test hands in
// a subclass that fails a chosen call, to drive every failure path.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/file_calls.h"

namespace tobrek {

class FileCalls {
 public:
  virtual ~FileCalls() = default;

  virtual int OpenAt(int folder, const std::string& name, int flags, mode_t mode) const;        // openat
  virtual int StatAt(int folder, const std::string& name, struct stat& info, int flags) const;  // fstatat
  virtual int Stat(int fd, struct stat& info) const;                                            // fstat
  virtual int AccessAt(int folder, const std::string& name, int access) const;  // faccessat, effective ids
  virtual ssize_t Read(int fd, void* data, std::size_t size) const;
  virtual ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset) const;  // pwrite
  virtual int Truncate(int fd, off_t length) const;                                         // ftruncate
  virtual int Sync(int fd) const;                                                           // fsync
  virtual int Close(int fd) const;
  virtual int ChangeMode(int fd, mode_t mode) const;                                 // fchmod
  virtual int Lock(int fd, int operation) const;                                     // flock
  virtual int MakeFolderAt(int folder, const std::string& name, mode_t mode) const;  // mkdirat
  virtual int LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to,
                     int flags) const;  // linkat
  virtual int RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to) const;
  virtual int UnlinkAt(int folder, const std::string& name) const;  // unlinkat of a file
  // The absolute path of what `fd` names, links resolved (/proc/self/fd).
  virtual std::optional<std::string> PathOf(int fd) const;
  // The names in the folder `folder`, "." and ".." left out.
  virtual std::optional<std::vector<std::string>> NamesIn(int folder) const;
};

}  // namespace tobrek
