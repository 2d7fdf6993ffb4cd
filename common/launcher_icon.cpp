#include "common/launcher_icon.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tobrek {

namespace {

namespace fs = std::filesystem;

// An environment value, or nothing when it is unset or empty.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Two names of one folder: links and "..", "." resolved as far as the
// folder exists.
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code errorA, errorB;
  const fs::path realA = fs::weakly_canonical(a, errorA), realB = fs::weakly_canonical(b, errorB);
  if (errorA || errorB) return a.lexically_normal() == b.lexically_normal();
  return realA == realB;
}

}  // namespace

std::vector<fs::path> DesktopDataFolders() {
  // A relative entry is invalid and is passed over.
  const auto absolute = [](const std::string& folder) { return !folder.empty() && folder.front() == '/'; };
  std::vector<fs::path> folders;
  const auto add = [&](const std::string& folder) {
    if (absolute(folder)) folders.emplace_back(folder);
  };

  std::string dataHome = Environment("XDG_DATA_HOME");
  if (!absolute(dataHome) && !Environment("HOME").empty()) dataHome = Environment("HOME") + "/.local/share";
  add(dataHome);

  std::string dataDirs = Environment("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = dataDirs.find(':', start);
    add(dataDirs.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return folders;
}

fs::path LauncherIcon(const fs::path& executable, std::string_view themedName, const fs::path& iconFile,
                      const std::vector<fs::path>& dataFolders) {
  const fs::path bin = executable.parent_path();
  const fs::path programFolder = bin.parent_path();
  const fs::path lib = programFolder.parent_path();
  if (themedName.empty() || bin.filename() != "bin" || programFolder.filename() != "tobrek" || lib.filename() != "lib")
    return iconFile;

  const fs::path share = lib.parent_path() / "share";
  const fs::path themed = share / "icons" / "hicolor" / "256x256" / "apps" / (std::string(themedName) + ".png");
  std::error_code error;
  if (!fs::is_regular_file(themed, error)) return iconFile;
  const bool known = std::any_of(dataFolders.begin(), dataFolders.end(),
                                 [&share](const fs::path& folder) { return SameFolder(folder, share); });
  return known ? fs::path(themedName) : iconFile;
}

}  // namespace tobrek
