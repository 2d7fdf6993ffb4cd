// The Windows calls behind Data.ini, wide paths throughout: reading,
// looking at what stands where it goes, the atomic replacement, the write
// in place and making the user's settings folder. A SaveFault's error is a
// Windows error code here.
#include <windows.h>

#include <memory>
#include <string>

#include "common/settings_file_system.h"

namespace tobrek {

namespace {

// A handle closed when it goes out of scope (errors of that late close no
// longer matter; the writers close explicitly where they do).
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now and reports whether the close succeeded (last error set if not).
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool IsDiskFull(DWORD error) { return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL; }

// No right to write there. A file another program holds open is no such
// refusal: trying again later may work.
bool IsRefusal(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT; }

SaveError ErrorOfCreate(DWORD error) {
  if (IsDiskFull(error)) return SaveError::DiskFull;
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:  // a file where a folder is to be made
      return SaveError::FolderNotWritable;
    default:
      return IsRefusal(error) ? SaveError::FolderNotWritable : SaveError::Other;
  }
}

SaveError ErrorOfWrite(DWORD error) { return IsDiskFull(error) ? SaveError::DiskFull : SaveError::Other; }

SaveError ErrorOfReplace(DWORD error) {
  if (IsDiskFull(error)) return SaveError::DiskFull;
  return IsRefusal(error) ? SaveError::FolderNotWritable : SaveError::Other;
}

SaveError ErrorOfOpenInPlace(DWORD error) {
  if (error == ERROR_WRITE_PROTECT) return SaveError::FolderNotWritable;
  return IsRefusal(error) ? SaveError::FileReadOnly : ErrorOfWrite(error);
}

// A name of our own beside Data.ini that no lookup takes for it.
std::filesystem::path TemporaryPath(const std::filesystem::path& folder, unsigned attempt) {
  static unsigned counter = 0;
  static const std::wstring stem = std::filesystem::path(kSettingsFileName).wstring() + L".tmp-";
  return folder / (stem + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L"-" +
                   std::to_wstring(attempt));
}

// Makes a new file of our own beside `folder`'s Data.ini; nothing when it
// cannot, with the error in `error`.
FileHandle CreateTemporary(const std::filesystem::path& folder, DWORD flags, std::filesystem::path& path,
                           DWORD& error) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    path = TemporaryPath(folder, attempt);
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, flags, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return FileHandle(handle);
    error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return FileHandle(INVALID_HANDLE_VALUE);
  }
  return FileHandle(INVALID_HANDLE_VALUE);
}

class TemporaryFile {
 public:
  ~TemporaryFile() {
    if (!path_.empty()) DeleteFileW(path_.c_str());
  }
  void Keep() { path_.clear(); }
  void Set(std::filesystem::path path) { path_ = std::move(path); }

 private:
  std::filesystem::path path_;
};

bool WriteAll(HANDLE file, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(file, data + done, chunk, &wrote, nullptr)) return false;
    if (wrote == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += wrote;
  }
  return true;
}

// Writes all bytes to an open file and flushes them to the disk; the steps
// shared by both ways of saving.
SaveError WriteAndFlush(FileHandle& file, const std::vector<std::uint8_t>& bytes,
                        const std::optional<SaveFault>& fault) {
  if (FaultAt(fault, SaveStep::WriteBytes)) {
    WriteAll(file.Get(), bytes.data(), bytes.size() / 2);
    return ErrorOfWrite(static_cast<DWORD>(fault->error));
  }
  if (!WriteAll(file.Get(), bytes.data(), bytes.size())) return ErrorOfWrite(GetLastError());
  if (FaultAt(fault, SaveStep::Flush)) return ErrorOfWrite(static_cast<DWORD>(fault->error));
  if (!FlushFileBuffers(file.Get())) return ErrorOfWrite(GetLastError());
  if (!file.Close()) return ErrorOfWrite(GetLastError());
  return SaveError::None;
}

bool IsOrdinaryFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The file a link at `link` leads to, as the system resolves it; nothing
// for a dangling or looping link.
std::optional<std::filesystem::path> FinalPath(const std::filesystem::path& link) {
  FileHandle file(CreateFileW(link.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.Valid()) return std::nullopt;
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(file.Get(), path.data(), static_cast<DWORD>(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(length + 1);
  }
  // The answer is in the long form "\\?\C:\...": the drive path is the same file.
  constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
  if (path.starts_with(kLongPrefix) && path.size() > kLongPrefix.size() + 1 && path[kLongPrefix.size() + 1] == L':') {
    path.erase(0, kLongPrefix.size());
  }
  return std::filesystem::path(path);
}

bool CanWriteFile(const std::filesystem::path& file, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_READONLY) return false;
  // Opening for writing changes nothing, and answers what the file's
  // access rights and the medium allow.
  FileHandle handle(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // Only a refusal of the rights or the medium makes the file read-only;
  // another program holding it open (a sharing violation) does not.
  return handle.Valid() || !IsRefusal(GetLastError());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > limit) {
    return std::nullopt;
  }
  // One byte more than the file holds, so that a file that grew since is
  // seen to be larger than it said.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart) + 1);
  DWORD got = 0;
  if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

bool CanWriteFolder(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder.empty() ? "." : folder;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  // Access rights, a read-only medium, a protected program folder: only
  // making a file tells them all. It goes again when closed.
  std::filesystem::path probe;
  DWORD error = 0;
  FileHandle file = CreateTemporary(path, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, probe, error);
  return file.Valid();
}

SaveSite InspectSaveSite(const std::filesystem::path& folder) {
  const std::filesystem::path target = SettingsFilePath(folder);
  // Asked once: the start asks it of the program folder, the writer of
  // the folder a file goes into unless a link leads elsewhere.
  const bool folderTakesNewFiles = CanWriteFolder(folder);
  const auto unusable = [&](const std::filesystem::path& at) {
    return SaveSite{SaveSite::Kind::Unusable, at, false, false, folderTakesNewFiles};
  };
  DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Nothing there, or no way in: whether a file can be made decides.
    const DWORD error = GetLastError();
    const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_ACCESS_DENIED;
    if (!absent) return unusable(target);
    return {SaveSite::Kind::Missing, target, folderTakesNewFiles, false, folderTakesNewFiles};
  }

  std::filesystem::path file = target;
  bool folderWritable = folderTakesNewFiles;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    // The user's link stays; its target is saved as if it stood here.
    const std::optional<std::filesystem::path> resolved = FinalPath(target);
    if (!resolved) return unusable(target);
    file = *resolved;
    folderWritable = CanWriteFolder(FolderOf(file));
    attributes = GetFileAttributesW(file.c_str());
  }
  if (!IsOrdinaryFile(attributes)) return unusable(file);
  return {SaveSite::Kind::File, file, folderWritable, CanWriteFile(file, attributes), folderTakesNewFiles};
}

SaveError ReplaceFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                          const std::optional<SaveFault>& fault) {
  if (FaultAt(fault, SaveStep::CreateTemporary)) return ErrorOfCreate(static_cast<DWORD>(fault->error));
  std::filesystem::path temporary;
  DWORD error = 0;
  // Declared first, so that it is deleted after its handle is closed:
  // Windows deletes no file that is still open.
  TemporaryFile cleanup;
  FileHandle handle = CreateTemporary(FolderOf(file), FILE_ATTRIBUTE_NORMAL, temporary, error);
  if (!handle.Valid()) return error != 0 ? ErrorOfCreate(error) : SaveError::Other;
  cleanup.Set(temporary);

  if (const SaveError written = WriteAndFlush(handle, bytes, fault); written != SaveError::None) return written;

  // The bytes on disk must be exactly the record's before they replace
  // the old file.
  WIN32_FILE_ATTRIBUTE_DATA written{};
  if (!GetFileAttributesExW(temporary.c_str(), GetFileExInfoStandard, &written) ||
      ((static_cast<std::uint64_t>(written.nFileSizeHigh) << 32) | written.nFileSizeLow) != bytes.size()) {
    return SaveError::Other;
  }

  if (FaultAt(fault, SaveStep::Replace)) return ErrorOfReplace(static_cast<DWORD>(fault->error));
  // An existing file is replaced so that it keeps its attributes and
  // access rights; a new one is moved into place.
  const bool exists = GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
  const bool replaced =
      exists ? ReplaceFileW(file.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
             : MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH);
  if (!replaced) {
    const DWORD replaceError = GetLastError();
    // The old file is gone and the new one was not renamed: it is moved
    // into place now, or kept, so that the record is not lost.
    if (exists && replaceError == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
      if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH)) {
        cleanup.Keep();
        return SaveError::None;
      }
      cleanup.Keep();
    }
    return ErrorOfReplace(replaceError);
  }
  cleanup.Keep();
  return SaveError::None;
}

SaveError OverwriteFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                            const std::optional<SaveFault>& fault) {
  // Never created, never through a link.
  FileHandle handle(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!handle.Valid()) return ErrorOfOpenInPlace(GetLastError());
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle.Get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle.Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return SaveError::Other;
  }

  // Emptied, then zeros of the new length: a torn plain prefix of the
  // stored form decodes to the record's last characters, which can still
  // make a whole record (a width of 16 read as 6), while zero bytes never
  // decode. An interruption from here on leaves a file read as damaged.
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(handle.Get(), position, nullptr, FILE_BEGIN) || !SetEndOfFile(handle.Get())) {
    return ErrorOfWrite(GetLastError());
  }
  position.QuadPart = static_cast<LONGLONG>(bytes.size());
  if (!SetFilePointerEx(handle.Get(), position, nullptr, FILE_BEGIN) || !SetEndOfFile(handle.Get())) {
    return ErrorOfWrite(GetLastError());
  }
  position.QuadPart = 0;
  if (!SetFilePointerEx(handle.Get(), position, nullptr, FILE_BEGIN)) return ErrorOfWrite(GetLastError());
  return WriteAndFlush(handle, bytes, fault);
}

SaveError MakePrivateFolders(const std::filesystem::path& folder) {
  // A new folder takes the access rights of the one it is made in; the
  // user's application data folder is the user's own already.
  std::filesystem::path at;
  for (const std::filesystem::path& part : folder) {
    if (part.empty()) continue;
    at /= part;
    // "C:" and "C:\" are the drive, not folders to make.
    if (at == at.root_path() || at == at.root_name()) continue;
    const DWORD attributes = GetFileAttributesW(at.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return SaveError::FolderNotWritable;
      continue;
    }
    if (!CreateDirectoryW(at.c_str(), nullptr)) return ErrorOfCreate(GetLastError());
  }
  // The settings folder itself must be a real folder, so that Data.ini is
  // never written through a link somewhere else.
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return SaveError::FolderNotWritable;
  }
  return SaveError::None;
}

}  // namespace tobrek
