#pragma once
// Data.ini beside the executables: its presence test, reading and a writer
// that never leaves the file emptied or half-written.
#include <filesystem>
#include <optional>
#include <string>

#include "common/settings_record.h"

namespace tobrek {

inline constexpr char kSettingsFileName[] = "Data.ini";

// folder / "Data.ini".
std::filesystem::path SettingsFilePath(const std::filesystem::path& folder);

// True when the folder lists an ordinary file named exactly "Data.ini".
bool SettingsFilePresent(const std::filesystem::path& folder);

// The record stored in the folder's Data.ini; nothing when the file is
// missing, unreadable or damaged (callers then use the defaults).
std::optional<SettingsRecord> ReadSettingsFile(const std::filesystem::path& folder);

enum class SaveError {
  None,
  FolderNotWritable,
  FileReadOnly,
  DiskFull,
  Other,
};

// Stores the record. On success the file holds exactly its stored bytes;
// on any failure the old file (or its absence) is left as it was.
SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record);

}  // namespace tobrek
