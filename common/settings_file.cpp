#include "common/settings_file.h"

#include <string>

#include "common/directory_lookup.h"
#include "common/settings_codec.h"
#include "common/settings_file_system.h"

namespace tobrek {

std::filesystem::path SettingsFilePath(const std::filesystem::path& folder) { return folder / kSettingsFileName; }

bool SettingsFilePresent(const std::filesystem::path& folder) {
  // An empty folder would make a bare "Data.ini": the current folder's.
  if (folder.empty()) return false;
  const std::optional<std::string> name = LookUpEntry(SettingsFilePath(folder), EntryFilter::OrdinaryFiles);
  return name && *name == kSettingsFileName;
}

std::optional<SettingsRecord> ParseSettingsBytes(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty() || bytes.size() > kMaxSettingsFileBytes) return std::nullopt;
  const std::optional<std::string> stored = BytesToStoredText(bytes);
  if (!stored) return std::nullopt;
  const std::optional<std::string> plain = DecodeSettingsText(*stored);
  if (!plain) return std::nullopt;
  return ParseSettingsRecord(*plain);
}

std::optional<SettingsRecord> ReadSettingsFile(const std::filesystem::path& folder) {
  if (!SettingsFilePresent(folder)) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> bytes =
      ReadFileBounded(SettingsFilePath(folder), kMaxSettingsFileBytes);
  if (!bytes) return std::nullopt;
  return ParseSettingsBytes(*bytes);
}

SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record, const FileCalls& calls) {
  return SaveRecordInFolder(folder, FormatSettingsRecord(record), calls);
}

}  // namespace tobrek
