#include "common/directory_lookup.h"

#include <system_error>

namespace tobrek {

std::optional<std::string> LookUpEntry(const std::filesystem::path& path, EntryFilter filter) {
  namespace fs = std::filesystem;
  const std::string wanted = path.filename().string();
  if (wanted.empty()) return std::nullopt;
  if (filter == EntryFilter::OrdinaryFiles && wanted.front() == '.') return std::nullopt;

  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  // A listing rather than a stat: on a case-folding file system a stat of
  // "Data.ini" would also find "data.ini".
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string() != wanted) continue;
    if (filter == EntryFilter::AnyEntry) return wanted;
    std::error_code statError;
    if (fs::is_regular_file(it->path(), statError)) return wanted;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tobrek
