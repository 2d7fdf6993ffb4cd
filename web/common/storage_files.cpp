// Data.ini's calls in the browser: the file is an item of the page's local
// storage, named by its path (tobrek/Data.ini), holding its bytes as a
// string of the characters 0 ... 255, one per byte. Writing an item
// replaces it whole or leaves it as it was, so every save is a
// replacement, with nothing left half-written; a storage that refuses
// (full, or closed to this page) is a failed save. The storage is the
// site's own and its user's alone: there is no other user's folder to
// guard against.
#include <emscripten.h>

#include <string>

#include "common/settings_file.h"
#include "common/settings_file_system.h"
#include "common/settings_in_place.h"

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

// A page makes no system calls for its files: nothing to hand in.
class FileCalls {};

const FileCalls& SystemFileCalls() {
  static const FileCalls calls;
  return calls;
}

namespace {

constexpr int kNoItem = -1;
constexpr int kNoStorage = -2;

std::string KeyOf(const std::filesystem::path& file) { return file.generic_string(); }

SaveError Store(const std::filesystem::path& folder, const std::string& plain) {
  const std::vector<std::uint8_t> bytes = StoredBytesOfPlain(plain);
  const std::string key = KeyOf(SettingsFilePath(folder));
  switch (tobrek_storage_write(key.c_str(), bytes.data(), static_cast<int>(bytes.size()))) {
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
  const int length = tobrek_storage_read(KeyOf(path).c_str(), bytes.data(), static_cast<int>(bytes.size()));
  // A character beyond a byte is no stored form: damage, read as such.
  if (length < 0 || static_cast<std::size_t>(length) > limit) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

SaveSite InspectSaveSite(const std::filesystem::path& folder, const FileCalls&) {
  const std::filesystem::path file = SettingsFilePath(folder);
  std::uint8_t none = 0;
  const int length = tobrek_storage_read(KeyOf(file).c_str(), &none, 0);
  if (tobrek_storage_usable() == 0 || length == kNoStorage)
    return {SaveSite::Kind::Unusable, file, false, false, false};
  return {length == kNoItem ? SaveSite::Kind::Missing : SaveSite::Kind::File, file, true, true, true};
}

SaveError SaveRecordInFolder(const std::filesystem::path& folder, const std::string& plain, const FileCalls&) {
  const SavePlan plan = PlanSave(InspectSaveSite(folder));
  if (plan.method == SaveMethod::Refuse) return plan.refusal;
  return Store(folder, plain);
}

SaveError SaveRecordInUserFolder(const std::filesystem::path& folder, const std::string& plain,
                                 const FileCalls& calls) {
  return SaveRecordInFolder(folder, plain, calls);
}

bool UserFolderIsTrusted(const std::filesystem::path&) { return true; }

}  // namespace tobrek
