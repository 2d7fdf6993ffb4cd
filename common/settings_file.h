#pragma once
// Data.ini in a given folder: its presence test, reading, and a writer
// that replaces the file whole wherever its folder allows.
// Which folder that is: settings_location.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// A real file is about 300 bytes; anything beyond this is damage and is
// refused without being read whole.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// The record in a file's bytes (UTF-16LE stored text); nothing when they
// are damaged. ReadSettingsFile uses it once it has the bytes.
std::optional<SettingsRecord> ParseSettingsBytes(const std::vector<std::uint8_t>& bytes);

enum class SaveError {
  None,
  FolderNotWritable,
  FileReadOnly,
  DiskFull,
  Other,
};

// Stores the record in folder/Data.ini. On success the file holds exactly
// its stored bytes. Where the folder takes new files, the new content goes
// to a synced temporary file beside Data.ini and is renamed over it, so any
// failure leaves the old file (or its absence) as it was. A Data.ini that
// is a link is saved at its target the same way, and stays a link; a
// dangling link or one to anything but a regular file is refused. Where
// the file's folder takes no new file, an existing writable Data.ini is
// rewritten in place: an interruption there can damage it, and the readers
// then use the defaults. An existing Data.ini without write permission is
// never touched.
SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record);

// For tests: the writer behaves as if the system call of `step` had failed
// with errno `error`, so that every failure path can be driven, even as
// root.
enum class SaveStep { CreateTemporary, WriteBytes, Flush, Replace };
struct SaveFault {
  SaveStep step;
  int error;
};
SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record, const SaveFault& fault);

}  // namespace tobrek
