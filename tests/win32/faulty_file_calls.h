#pragma once
// The system's Windows file calls with some of them failing, as a full
// disk, a refusing folder or a failing device would make them fail, so
// that every failure path of a save can be driven for real.
#include <initializer_list>
#include <vector>

#include "common/win32/win32_file_calls.h"

namespace tobrek::testing {

enum class Call {
  Create,     // making a new file
  Write,      // a write: the failing one writes half its bytes first
  SetLength,  // cutting a file to length
  Flush,      // a file's flush
  Replace,    // putting the new file in the old one's place, or a new one in place
};

// The `nth` call of `call` (counted from 1; 0 for every one) fails with
// the Windows error `error`.
struct Fault {
  Call call;
  DWORD error;
  int nth = 1;
};

class FaultyFileCalls : public FileCalls {
 public:
  FaultyFileCalls(std::initializer_list<Fault> faults) : faults_(faults.begin(), faults.end()), seen_(faults.size()) {}
  FaultyFileCalls(Call call, DWORD error, int nth = 1) : FaultyFileCalls({Fault{call, error, nth}}) {}

  HANDLE Open(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
              DWORD flags) const override {
    const bool creates = disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    if (creates && Fails(Call::Create)) return INVALID_HANDLE_VALUE;
    return FileCalls::Open(path, access, share, disposition, flags);
  }
  bool WriteAt(HANDLE file, const void* data, DWORD size, std::uint64_t offset, DWORD& wrote) const override {
    const std::optional<DWORD> error = Failing(Call::Write);
    if (!error) return FileCalls::WriteAt(file, data, size, offset, wrote);
    FileCalls::WriteAt(file, data, size / 2, offset, wrote);
    SetLastError(*error);
    return false;
  }
  bool SetLength(HANDLE file, std::uint64_t length) const override {
    return !Fails(Call::SetLength) && FileCalls::SetLength(file, length);
  }
  bool Flush(HANDLE file) const override { return !Fails(Call::Flush) && FileCalls::Flush(file); }
  bool Replace(const std::filesystem::path& file, const std::filesystem::path& replacement) const override {
    return !Fails(Call::Replace) && FileCalls::Replace(file, replacement);
  }
  bool Move(const std::filesystem::path& from, const std::filesystem::path& to) const override {
    return !Fails(Call::Replace) && FileCalls::Move(from, to);
  }

  // Whether every chosen call came.
  bool Failed() const {
    for (std::size_t i = 0; i < faults_.size(); ++i) {
      if (seen_[i] == 0 || seen_[i] < faults_[i].nth) return false;
    }
    return true;
  }

 private:
  // The error of a fault that falls on this call of `call`, if one does.
  std::optional<DWORD> Failing(Call call) const {
    for (std::size_t i = 0; i < faults_.size(); ++i) {
      if (faults_[i].call != call) continue;
      ++seen_[i];
      if (faults_[i].nth == 0 || seen_[i] == faults_[i].nth) return faults_[i].error;
    }
    return std::nullopt;
  }
  bool Fails(Call call) const {
    const std::optional<DWORD> error = Failing(call);
    if (error) SetLastError(*error);
    return error.has_value();
  }

  std::vector<Fault> faults_;
  mutable std::vector<int> seen_;
};

}  // namespace tobrek::testing
