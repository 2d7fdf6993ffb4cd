#pragma once
// The system's file calls with one of them failing, as a full disk, a
// refusing folder or a failing device would make it fail, so that every
// failure path of a save can be driven for real.
#include <fcntl.h>

#include <cerrno>

#include "common/posix_file_calls.h"

namespace tobrek::testing {

enum class Call {
  Create,    // making a new file (O_CREAT, O_TMPFILE)
  Write,     // a write: the failing one writes half its bytes, and the next write fails
  Truncate,  // cutting a file to length
  Sync,      // a file's sync
  Link,      // giving an unnamed file a name
  Rename,    // putting the new file under the old one's name
};

class FaultyFileCalls : public FileCalls {
 public:
  // The `nth` call of `call` (counted from 1) fails with `error`.
  FaultyFileCalls(Call call, int error, int nth = 1) : call_(call), error_(error), nth_(nth) {}

  int OpenAt(int folder, const std::string& name, int flags, mode_t mode) const override {
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    if (creates && Fails(Call::Create)) return Failure();
    return FileCalls::OpenAt(folder, name, flags, mode);
  }
  ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset) const override {
    if (failNextWrite_) {
      failNextWrite_ = false;
      return Failure();
    }
    if (Fails(Call::Write)) {
      failNextWrite_ = true;
      return FileCalls::WriteAt(fd, data, size / 2, offset);
    }
    return FileCalls::WriteAt(fd, data, size, offset);
  }
  int Truncate(int fd, off_t length) const override {
    return Fails(Call::Truncate) ? Failure() : FileCalls::Truncate(fd, length);
  }
  int Sync(int fd) const override {
    struct stat info {};
    // A folder's sync is no step of the write.
    const bool isFile = FileCalls::Stat(fd, info) == 0 && S_ISREG(info.st_mode);
    return isFile && Fails(Call::Sync) ? Failure() : FileCalls::Sync(fd);
  }
  int LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, int flags) const override {
    return Fails(Call::Link) ? Failure() : FileCalls::LinkAt(fromFolder, from, toFolder, to, flags);
  }
  int RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to) const override {
    return Fails(Call::Rename) ? Failure() : FileCalls::RenameAt(fromFolder, from, toFolder, to);
  }

  // Whether the chosen call came at all.
  bool Failed() const { return seen_ >= nth_; }

 private:
  bool Fails(Call call) const { return call == call_ && ++seen_ == nth_; }
  int Failure() const {
    errno = error_;
    return -1;
  }

  Call call_;
  int error_;
  int nth_;
  mutable int seen_ = 0;
  mutable bool failNextWrite_ = false;
};

}  // namespace tobrek::testing
