// Data.ini's calls in the browser: the file is an item of the page's local
// storage, named by its path (tobrek/Data.ini), holding its bytes as a
// string of the characters 0 ... 255, one per byte. Writing an item
// replaces it whole or leaves it as it was, so every save is a
// replacement; a storage that refuses (full, or closed to this page) is a
// failed save.
#include <emscripten.h>

#include <cerrno>
#include <string>

#include "common/settings_file_system.h"

// clang-format off
// The item's length, -1 when there is none, -2 when the storage cannot be
// read at all; its bytes go to `bytes` when it fits `capacity`, -3 when a
// character is no byte.
EM_JS(int, tobrek_storage_read, (const char* key, std::uint8_t* bytes, int capacity), {
  return Tobrek.storageRead(UTF8ToString(key), (text) => {
    if (text.length > capacity) return;
    for (let i = 0; i < text.length; ++i) HEAPU8[bytes + i] = text.charCodeAt(i);
  });
});
// 0 when stored; 1 the storage is full, 2 it refuses this page, 3 anything else.
EM_JS(int, tobrek_storage_write, (const char* key, const std::uint8_t* bytes, int length), {
  return Tobrek.storageWrite(UTF8ToString(key), HEAPU8.subarray(bytes, bytes + length));
});
EM_JS(int, tobrek_storage_usable, (), { return Tobrek.storageUsable() ? 1 : 0; });
// clang-format on

namespace tobrek {

namespace {

constexpr int kNoItem = -1;
constexpr int kNoStorage = -2;

SaveError Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                const std::optional<SaveFault>& fault) {
  if (fault) return fault->error == ENOSPC ? SaveError::DiskFull : SaveError::Other;
  switch (tobrek_storage_write(file.generic_string().c_str(), bytes.data(), static_cast<int>(bytes.size()))) {
    case 0:
      return SaveError::None;
    case 1:
      return SaveError::DiskFull;
    default:
      return SaveError::Other;
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit) {
  std::vector<std::uint8_t> bytes(limit + 1);
  const int length = tobrek_storage_read(path.generic_string().c_str(), bytes.data(), static_cast<int>(bytes.size()));
  // A character beyond a byte is no stored form: damage, read as such.
  if (length < 0 || static_cast<std::size_t>(length) > limit) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

bool CanWriteFolder(const std::filesystem::path&) { return tobrek_storage_usable() != 0; }

SaveSite InspectSaveSite(const std::filesystem::path& folder) {
  const std::filesystem::path file = SettingsFilePath(folder);
  const bool usable = tobrek_storage_usable() != 0;
  std::uint8_t none = 0;
  const int length = tobrek_storage_read(file.generic_string().c_str(), &none, 0);
  if (!usable || length == kNoStorage) return {SaveSite::Kind::Unusable, file, false, false, false};
  const SaveSite::Kind kind = length == kNoItem ? SaveSite::Kind::Missing : SaveSite::Kind::File;
  return {kind, file, true, true, true};
}

SaveError ReplaceFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                          const std::optional<SaveFault>& fault) {
  return Write(file, bytes, fault);
}

SaveError OverwriteFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                            const std::optional<SaveFault>& fault) {
  return Write(file, bytes, fault);
}

// Items need no folders.
SaveError MakePrivateFolders(const std::filesystem::path&) { return SaveError::None; }

}  // namespace tobrek
