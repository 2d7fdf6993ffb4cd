#pragma once
// The Windows calls through which Data.ini's writer reaches the file
// system, wide paths throughout, each as thin as the system's own: a
// failure as the system reports it, GetLastError() telling why. The
// programs use SystemFileCalls(); a test hands in a subclass that fails a
// chosen call, to drive every failure path.
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/file_calls.h"

namespace tobrek {

class FileCalls {
 public:
  virtual ~FileCalls() = default;

  // CreateFileW; INVALID_HANDLE_VALUE on failure.
  virtual HANDLE Open(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
                      DWORD flags) const;
  virtual bool Read(HANDLE file, void* data, DWORD size, DWORD& got) const;
  // WriteFile at `offset`.
  virtual bool WriteAt(HANDLE file, const void* data, DWORD size, std::uint64_t offset, DWORD& wrote) const;
  // The file's end moved to `length`.
  virtual bool SetLength(HANDLE file, std::uint64_t length) const;
  virtual bool Flush(HANDLE file) const;  // FlushFileBuffers
  virtual bool Close(HANDLE file) const;
  virtual DWORD Attributes(const std::filesystem::path& path) const;  // GetFileAttributesW
  // ReplaceFileW: `replacement` takes `file`'s place, and its attributes
  // and access rights.
  virtual bool Replace(const std::filesystem::path& file, const std::filesystem::path& replacement) const;
  virtual bool Move(const std::filesystem::path& from, const std::filesystem::path& to) const;  // write-through
  virtual bool Delete(const std::filesystem::path& path) const;
  virtual bool MakeFolder(const std::filesystem::path& path) const;
  // The names of the entries in `folder`.
  virtual std::optional<std::vector<std::wstring>> NamesIn(const std::filesystem::path& folder) const;
};

}  // namespace tobrek
