// The directory lookup in the browser. A page has two places with names
// in them: the site's own files (its sound files, which the build lists
// in the program) and the items of its local storage (Data.ini). Names
// are compared exactly, letter case included; both hold ordinary files
// only.
#include <emscripten.h>

#include "common/directory_lookup.h"
#include "web/common/site_files.h"

// clang-format off
EM_JS(int, tobrek_has_stored_item, (const char* key), { return Tobrek.hasStoredItem(UTF8ToString(key)) ? 1 : 0; });
// clang-format on

namespace tobrek {

std::optional<std::string> LookUpEntry(const std::filesystem::path& path, EntryFilter filter) {
  const std::string wanted = path.filename().string();
  if (wanted.empty()) return std::nullopt;
  if (filter == EntryFilter::OrdinaryFiles && wanted.front() == '.') return std::nullopt;
  const std::string name = path.generic_string();
  if (web::SiteHasFile(name) || tobrek_has_stored_item(name.c_str()) != 0) return wanted;
  return std::nullopt;
}

}  // namespace tobrek
