// The input as a Data.ini in a folder of its own, read the way both
// programs read it; the result must be what the bytes parse to.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/settings_file.h"

namespace {

// One folder for the whole run, under TMPDIR; scripts/fuzz points TMPDIR
// at a work folder it removes afterwards.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tobrek-fuzz-read-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tobrek;
  const std::filesystem::path path = SettingsFilePath(Folder());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  if (std::fclose(file) != 0) std::abort();

  const std::optional<SettingsRecord> read = ReadSettingsFile(Folder());
  if (read != ParseSettingsBytes(std::vector<std::uint8_t>(data, data + size))) std::abort();
  return 0;
}
