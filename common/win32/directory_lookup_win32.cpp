// The directory lookup on Windows: FindFirstFileW with the entry's own
// attributes, so that a hidden or system Data.ini counts as missing, as
// Windows's own attribute filter would have it.
#include <windows.h>

#include "common/directory_lookup.h"
#include "common/win32/wide_text.h"

namespace tobrek {

namespace {

constexpr DWORD kNotOrdinary =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;

bool HasWildcard(const std::wstring& name) { return name.find_first_of(L"*?") != std::wstring::npos; }

}  // namespace

std::optional<std::string> LookUpEntry(const std::filesystem::path& path, EntryFilter filter) {
  const std::wstring wanted = path.filename().wstring();
  // A pattern would list other entries; only the name itself is looked up.
  if (wanted.empty() || HasWildcard(wanted)) return std::nullopt;

  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileExW(path.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  // Windows matches names without regard to letter case: only the entry
  // spelled exactly so counts.
  std::optional<std::string> found;
  do {
    if (entry.cFileName != wanted) continue;
    if (filter == EntryFilter::AnyEntry || (entry.dwFileAttributes & kNotOrdinary) == 0) {
      found = win32::Utf8FromWide(entry.cFileName);
    }
    break;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found;
}

}  // namespace tobrek
