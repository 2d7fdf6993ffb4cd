// The directory lookup in the browser. A page has two places with names
// in them: the site's own files (the list the build wrote into the page,
// the sound files among them) and the items of its local storage
// (Data.ini). Names are compared exactly, letter case included; both hold
// ordinary files only.
#include <emscripten.h>

#include "common/directory_lookup.h"

// clang-format off
EM_JS(int, tobrek_page_has_file, (const char* path), { return Tobrek.hasFile(UTF8ToString(path)) ? 1 : 0; });
// clang-format on

namespace tobrek {

std::optional<std::string> LookUpEntry(const std::filesystem::path& path, EntryFilter filter) {
  const std::string wanted = path.filename().string();
  if (wanted.empty()) return std::nullopt;
  if (filter == EntryFilter::OrdinaryFiles && wanted.front() == '.') return std::nullopt;
  if (tobrek_page_has_file(path.generic_string().c_str()) == 0) return std::nullopt;
  return wanted;
}

}  // namespace tobrek
