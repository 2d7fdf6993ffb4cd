#include "common/win32/win32_file_calls.h"

namespace tobrek {

HANDLE FileCalls::Open(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
                       DWORD flags) const {
  return CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

bool FileCalls::Read(HANDLE file, void* data, DWORD size, DWORD& got) const {
  return ReadFile(file, data, size, &got, nullptr) != 0;
}

bool FileCalls::WriteAt(HANDLE file, const void* data, DWORD size, std::uint64_t offset, DWORD& wrote) const {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return WriteFile(file, data, size, &wrote, &at) != 0;
}

bool FileCalls::SetLength(HANDLE file, std::uint64_t length) const {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

bool FileCalls::Flush(HANDLE file) const { return FlushFileBuffers(file) != 0; }

bool FileCalls::Close(HANDLE file) const { return CloseHandle(file) != 0; }

DWORD FileCalls::Attributes(const std::filesystem::path& path) const { return GetFileAttributesW(path.c_str()); }

bool FileCalls::Replace(const std::filesystem::path& file, const std::filesystem::path& replacement) const {
  return ReplaceFileW(file.c_str(), replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) !=
         0;
}

bool FileCalls::Move(const std::filesystem::path& from, const std::filesystem::path& to) const {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool FileCalls::Delete(const std::filesystem::path& path) const { return DeleteFileW(path.c_str()) != 0; }

bool FileCalls::MakeFolder(const std::filesystem::path& path) const {
  return CreateDirectoryW(path.c_str(), nullptr) != 0;
}

std::optional<std::vector<std::wstring>> FileCalls::NamesIn(const std::filesystem::path& folder) const {
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<std::wstring> names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

const FileCalls& SystemFileCalls() {
  static const FileCalls calls;
  return calls;
}

}  // namespace tobrek
