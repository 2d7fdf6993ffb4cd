// The desktop shortcut on Windows: "<desktop>\<name without extension>.lnk"
// through the shell's own link object, targeting the running executable.
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

#include "common/desktop_shortcut.h"
#include "common/directory_lookup.h"

namespace tobrek {

namespace {

// COM for the length of one call, in the window thread's apartment kind.
class ComScope {
 public:
  ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  // Already initialised in another kind still lets us use it.
  bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

 private:
  HRESULT result_;
};

template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() {
    if (pointer_) pointer_->Release();
  }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface& operator*() const { return *pointer_; }
  Interface** Out() { return &pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

// The target a shortcut holds, read from its item list: GetPath hands out
// a copy in the narrow code page, which would differ from the wide path
// of an executable outside that code page at every start.
std::wstring StoredTarget(IShellLinkW& link) {
  PIDLIST_ABSOLUTE items = nullptr;
  if (FAILED(link.GetIDList(&items)) || items == nullptr) return {};
  wchar_t path[MAX_PATH] = {};
  const bool read = SHGetPathFromIDListW(items, path);
  CoTaskMemFree(items);
  return read ? path : L"";
}

void KeepShortcut(const std::filesystem::path& shortcut, const std::filesystem::path& executable, bool exists) {
  const ComScope com;
  if (!com.Usable()) return;
  ComPointer<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(link.Out())))) {
    return;
  }
  ComPointer<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out())))) return;

  // A shortcut that cannot be read is made anew in its place.
  if (exists && SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) && StoredTarget(*link) == executable.native()) {
    return;
  }
  if (FAILED(link->SetPath(executable.c_str()))) return;
  file->Save(shortcut.c_str(), TRUE);
}

}  // namespace

void EnsureDesktopShortcut(const std::filesystem::path& desktopFolder, const std::filesystem::path& executable,
                           const LauncherIcons&) noexcept {
  // The shortcut shows the executable's own icon; there is no icon file.
  try {
    if (desktopFolder.empty() || executable.empty()) return;
    const std::filesystem::path shortcut = desktopFolder / (executable.stem().wstring() + L".lnk");
    const std::optional<std::string> found = LookUpEntry(shortcut, EntryFilter::AnyEntry);
    const DWORD attributes = found ? GetFileAttributesW(shortcut.c_str()) : INVALID_FILE_ATTRIBUTES;
    // A folder of that name is the user's: left alone, and no shortcut.
    if (found && (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) return;
    // A link of that name goes, and its target stays untouched: saving
    // through it would write into a file that is not ours.
    if (found && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      if (!DeleteFileW(shortcut.c_str())) return;
      KeepShortcut(shortcut, executable, false);
      return;
    }
    KeepShortcut(shortcut, executable, found.has_value());
  } catch (...) {
    // Nothing of the start-up depends on the shortcut.
  }
}

}  // namespace tobrek
