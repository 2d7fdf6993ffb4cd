// The Windows side of Data.ini, wide paths throughout: reading, looking at
// what stands where it goes, the replacement, the write in place and
// making the user's settings folder, through the file calls given.
#include <windows.h>

#include <memory>
#include <string>

#include "common/settings_file.h"
#include "common/settings_file_system.h"
#include "common/settings_in_place.h"
#include "common/temporary_names.h"
#include "common/win32/wide_text.h"
#include "common/win32/win32_file_calls.h"

namespace tobrek {

namespace {

// A handle closed through the calls that opened it when it goes out of
// scope (errors of that late close no longer matter; the writers close
// explicitly where they do).
class FileHandle {
 public:
  FileHandle(HANDLE handle, const FileCalls& calls) : handle_(handle), calls_(&calls) {}
  FileHandle(FileHandle&& other) noexcept : handle_(other.handle_), calls_(other.calls_) {
    other.handle_ = INVALID_HANDLE_VALUE;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (Valid()) calls_->Close(handle_);
  }
  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now and reports whether the close succeeded (last error set if not).
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return calls_->Close(handle);
  }

 private:
  HANDLE handle_;
  const FileCalls* calls_;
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

std::string TemporaryPrefix(const std::filesystem::path& name) { return win32::Utf8FromWide(name.wstring()) + ".tmp-"; }

// A name of our own beside `name` that no lookup takes for it.
std::filesystem::path TemporaryPath(const std::filesystem::path& folder, const std::filesystem::path& name,
                                    unsigned attempt) {
  return folder / win32::WideFromUtf8(TemporaryNameFor(TemporaryPrefix(name), GetCurrentProcessId(), attempt));
}

// Makes a new file of our own beside `name` in `folder`; invalid when it
// cannot, with the error in `error`.
FileHandle CreateTemporary(const std::filesystem::path& folder, const std::filesystem::path& name, DWORD flags,
                           std::filesystem::path& path, DWORD& error, const FileCalls& calls) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    path = TemporaryPath(folder, name, attempt);
    FileHandle file(calls.Open(path, GENERIC_WRITE, 0, CREATE_NEW, flags), calls);
    if (file.Valid()) return file;
    error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return file;
  }
  return FileHandle(INVALID_HANDLE_VALUE, calls);
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const FileCalls& calls) : calls_(calls) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!path_.empty()) calls_.Delete(path_);
  }
  void Keep() { path_.clear(); }
  void Set(std::filesystem::path path) { path_ = std::move(path); }

 private:
  const FileCalls& calls_;
  std::filesystem::path path_;
};

// All of `bytes` at `offset`, however many writes it takes.
bool WriteAllAt(const FileCalls& calls, HANDLE file, const std::vector<std::uint8_t>& bytes, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD wrote = 0;
    if (!calls.WriteAt(file, bytes.data() + done, chunk, offset + done, wrote)) return false;
    if (wrote == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += wrote;
  }
  return true;
}

// At most `limit` + 1 bytes of the open `file` from its start; nothing
// when it says it is larger than `limit` or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadOpenFileBounded(const FileCalls& calls, HANDLE file, std::size_t limit) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > limit) {
    return std::nullopt;
  }
  // One byte more than the file holds, so that a file that grew since is
  // seen to be larger than it said.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart) + 1);
  DWORD got = 0;
  if (!calls.Read(file, bytes.data(), static_cast<DWORD>(bytes.size()), got)) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

// The user this process runs as.
std::unique_ptr<std::uint8_t[]> ProcessUser() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  auto user = std::make_unique<std::uint8_t[]>(size);
  const bool known = size > 0 && GetTokenInformation(token, TokenUser, user.get(), size, &size);
  CloseHandle(token);
  return known ? std::move(user) : nullptr;
}

bool OwnedByThisUser(const std::filesystem::path& path) {
  DWORD size = 0;
  GetFileSecurityW(path.c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &size);
  if (size == 0) return false;
  auto security = std::make_unique<std::uint8_t[]>(size);
  PSID owner = nullptr;
  BOOL defaulted = FALSE;
  const auto user = ProcessUser();
  return user != nullptr && GetFileSecurityW(path.c_str(), OWNER_SECURITY_INFORMATION, security.get(), size, &size) &&
         GetSecurityDescriptorOwner(security.get(), &owner, &defaulted) && owner != nullptr &&
         EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid);
}

// Only a process that is known to have ended is gone.
bool IsRunning(unsigned long process) {
  HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
  if (handle == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
  const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
  CloseHandle(handle);
  return running;
}

// Removes from `folder` the temporary files of `name` that no writer will
// finish: this user's, whose writer is no longer running. While a writer
// writes it holds its file open without sharing deletion, so the delete
// fails even for a writer whose process this one cannot see.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& name,
                            const FileCalls& calls) {
  const std::optional<std::vector<std::wstring>> entries = calls.NamesIn(folder);
  if (!entries) return;
  const std::string prefix = TemporaryPrefix(name);
  for (const std::wstring& entry : *entries) {
    const std::optional<unsigned long> writer = WriterInTemporaryName(win32::Utf8FromWide(entry), prefix);
    if (!writer || IsRunning(*writer)) continue;
    const std::filesystem::path path = folder / entry;
    const DWORD attributes = calls.Attributes(path);
    const bool plainFile = attributes != INVALID_FILE_ATTRIBUTES &&
                           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (plainFile && OwnedByThisUser(path)) calls.Delete(path);
  }
}

// Writes all bytes to a new file and flushes them to the disk.
SaveError WriteAndFlush(FileHandle& file, const std::vector<std::uint8_t>& bytes, const FileCalls& calls) {
  if (!WriteAllAt(calls, file.Get(), bytes, 0)) return ErrorOfWrite(GetLastError());
  if (!calls.Flush(file.Get())) return ErrorOfWrite(GetLastError());
  if (!file.Close()) return ErrorOfWrite(GetLastError());
  return SaveError::None;
}

bool IsOrdinaryFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The file a link at `link` leads to, as the system resolves it; nothing
// for a dangling or looping link.
std::optional<std::filesystem::path> FinalPath(const std::filesystem::path& link, const FileCalls& calls) {
  FileHandle file(calls.Open(link, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS),
                  calls);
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

bool CanWriteFile(const std::filesystem::path& file, DWORD attributes, const FileCalls& calls) {
  if (attributes & FILE_ATTRIBUTE_READONLY) return false;
  // Opening for writing changes nothing, and answers what the file's
  // access rights and the medium allow.
  FileHandle handle(calls.Open(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL),
                    calls);
  // Only a refusal of the rights or the medium makes the file read-only;
  // another program holding it open (a sharing violation) does not.
  return handle.Valid() || !IsRefusal(GetLastError());
}

// The folder `file` stands in; "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? "." : folder;
}

bool CanWriteFolder(const std::filesystem::path& folder, const FileCalls& calls) {
  const std::filesystem::path path = folder.empty() ? "." : folder;
  const DWORD attributes = calls.Attributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  // Access rights, a read-only medium, a protected program folder: only
  // making a file tells them all. It goes again when closed.
  std::filesystem::path probe;
  DWORD error = 0;
  const FileHandle file = CreateTemporary(path, kSettingsFileName, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                          probe, error, calls);
  return file.Valid();
}

SaveError ReplaceFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                          const FileCalls& calls) {
  RemoveStaleTemporaries(FolderOf(file), file.filename(), calls);
  std::filesystem::path temporary;
  DWORD error = 0;
  // Declared first, so that it is deleted after its handle is closed:
  // Windows deletes no file that is still open.
  TemporaryFile cleanup(calls);
  FileHandle handle = CreateTemporary(FolderOf(file), file.filename(), FILE_ATTRIBUTE_NORMAL, temporary, error, calls);
  if (!handle.Valid()) return error != 0 ? ErrorOfCreate(error) : SaveError::Other;
  cleanup.Set(temporary);

  if (const SaveError written = WriteAndFlush(handle, bytes, calls); written != SaveError::None) return written;

  // The bytes on disk must be exactly the record's before they replace
  // the old file.
  WIN32_FILE_ATTRIBUTE_DATA written{};
  if (!GetFileAttributesExW(temporary.c_str(), GetFileExInfoStandard, &written) ||
      ((static_cast<std::uint64_t>(written.nFileSizeHigh) << 32) | written.nFileSizeLow) != bytes.size()) {
    return SaveError::Other;
  }

  // An existing file is replaced so that it keeps its attributes and
  // access rights; a new one is moved into place.
  const bool exists = calls.Attributes(file) != INVALID_FILE_ATTRIBUTES;
  const bool replaced = exists ? calls.Replace(file, temporary) : calls.Move(temporary, file);
  if (!replaced) {
    const DWORD replaceError = GetLastError();
    // The old file is gone and the new one was not renamed: it is moved
    // into place now, or kept, so that the record is not lost.
    if (exists && replaceError == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
      cleanup.Keep();
      if (calls.Move(temporary, file)) return SaveError::None;
    }
    return ErrorOfReplace(replaceError);
  }
  cleanup.Keep();
  return SaveError::None;
}

// Puts the old bytes back after a write in place failed half-way.
void RestoreInPlace(const FileCalls& calls, HANDLE file, const std::optional<std::vector<std::uint8_t>>& old) {
  if (!old) return;
  if (WriteAllAt(calls, file, *old, 0)) calls.SetLength(file, old->size());
  calls.Flush(file);
}

SaveError OverwriteFileWith(const std::filesystem::path& file, const std::string& plain, const FileCalls& calls) {
  // Never created, never through a link.
  FileHandle handle(calls.Open(file, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT),
                    calls);
  if (!handle.Valid()) return ErrorOfOpenInPlace(GetLastError());
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle.Get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle.Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return SaveError::Other;
  }
  // Kept to put back on a failure; a file too large to be a record reads
  // as damaged whatever happens to it.
  const std::optional<std::vector<std::uint8_t>> old = ReadOpenFileBounded(calls, handle.Get(), kMaxSettingsFileBytes);
  const std::uint64_t oldSize = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;

  // Never emptied, never zeros: one write over the old bytes, then the cut.
  const std::vector<std::uint8_t> first = InPlaceFirstBytes(plain, oldSize);
  const std::size_t length = StoredBytesOfPlain(plain).size();
  if (!WriteAllAt(calls, handle.Get(), first, 0) || !calls.SetLength(handle.Get(), length) ||
      !calls.Flush(handle.Get())) {
    const DWORD error = GetLastError();
    RestoreInPlace(calls, handle.Get(), old);
    return ErrorOfWrite(error);
  }
  if (!handle.Close()) return ErrorOfWrite(GetLastError());
  return SaveError::None;
}

// Makes `folder` and any missing folder above it. A new folder takes the
// access rights of the one it is made in; the user's application data
// folder is the user's own already.
SaveError MakeUserFolders(const std::filesystem::path& folder, const FileCalls& calls) {
  std::filesystem::path at;
  for (const std::filesystem::path& part : folder) {
    if (part.empty()) continue;
    at /= part;
    // "C:" and "C:\" are the drive, not folders to make.
    if (at == at.root_path() || at == at.root_name()) continue;
    const DWORD attributes = calls.Attributes(at);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return SaveError::FolderNotWritable;
      continue;
    }
    if (!calls.MakeFolder(at)) return ErrorOfCreate(GetLastError());
  }
  // The settings folder itself must be a real folder, so that Data.ini is
  // never written through a link somewhere else.
  const DWORD attributes = calls.Attributes(folder);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return SaveError::FolderNotWritable;
  }
  return SaveError::None;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit) {
  const FileCalls& calls = SystemFileCalls();
  FileHandle file(calls.Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL),
                  calls);
  if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
  return ReadOpenFileBounded(calls, file.Get(), limit);
}

SaveSite InspectSaveSite(const std::filesystem::path& folder, const FileCalls& calls) {
  const std::filesystem::path target = SettingsFilePath(folder);
  // Asked once: the start asks it of the program folder, the writer of
  // the folder a file goes into unless a link leads elsewhere.
  const bool folderTakesNewFiles = CanWriteFolder(folder, calls);
  const auto unusable = [&](const std::filesystem::path& at) {
    return SaveSite{SaveSite::Kind::Unusable, at, false, false, folderTakesNewFiles};
  };
  DWORD attributes = calls.Attributes(target);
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
    const std::optional<std::filesystem::path> resolved = FinalPath(target, calls);
    if (!resolved) return unusable(target);
    file = *resolved;
    folderWritable = CanWriteFolder(FolderOf(file), calls);
    attributes = calls.Attributes(file);
  }
  if (!IsOrdinaryFile(attributes)) return unusable(file);
  return {SaveSite::Kind::File, file, folderWritable, CanWriteFile(file, attributes, calls), folderTakesNewFiles};
}

SaveError SaveRecordInFolder(const std::filesystem::path& folder, const std::string& plain, const FileCalls& calls) {
  const SaveSite site = InspectSaveSite(folder, calls);
  const SavePlan plan = PlanSave(site);
  switch (plan.method) {
    case SaveMethod::Replace:
      return ReplaceFileWith(site.file, StoredBytesOfPlain(plain), calls);
    case SaveMethod::Overwrite:
      return OverwriteFileWith(site.file, plain, calls);
    case SaveMethod::Refuse:
      break;
  }
  return plan.refusal;
}

SaveError SaveRecordInUserFolder(const std::filesystem::path& folder, const std::string& plain,
                                 const FileCalls& calls) {
  if (folder.empty()) return SaveError::FolderNotWritable;
  if (const SaveError error = MakeUserFolders(folder, calls); error != SaveError::None) return error;
  return SaveRecordInFolder(folder, plain, calls);
}

// %APPDATA% is the user's own by the system's own arrangement.
bool UserFolderIsTrusted(const std::filesystem::path& folder) { return !folder.empty(); }

}  // namespace tobrek
