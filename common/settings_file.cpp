#include "common/settings_file.h"

#include <string>

#include "common/directory_lookup.h"
#include "common/settings_codec.h"
#include "common/settings_file_system.h"
#include "common/settings_save_plan.h"

namespace tobrek {

namespace {

std::vector<std::uint8_t> StoredBytesOf(const SettingsRecord& record) {
  return StoredTextToBytes(EncodeSettingsText(FormatSettingsRecord(record)));
}

SaveError SaveBytes(const std::filesystem::path& folder, const std::vector<std::uint8_t>& bytes,
                    const std::optional<SaveFault>& fault) {
  const SaveSite site = InspectSaveSite(folder);
  const SavePlan plan = PlanSave(site);
  switch (plan.method) {
    case SaveMethod::Replace:
      return ReplaceFileWith(site.file, bytes, fault);
    case SaveMethod::Overwrite:
      return OverwriteFileWith(site.file, bytes, fault);
    case SaveMethod::Refuse:
      break;
  }
  return plan.refusal;
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& folder) { return folder / kSettingsFileName; }

bool SettingsFilePresent(const std::filesystem::path& folder) {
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

SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record) {
  return SaveBytes(folder, StoredBytesOf(record), std::nullopt);
}

SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record, const SaveFault& fault) {
  return SaveBytes(folder, StoredBytesOf(record), fault);
}

}  // namespace tobrek
