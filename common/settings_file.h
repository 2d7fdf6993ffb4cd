#pragma once
// Data.ini in a given folder: its presence test, reading, and a writer
// that replaces the file whole wherever its folder allows.
// Which folder that is: settings_location.h.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/file_calls.h"
#include "common/save_error.h"
#include "common/settings_file_facts.h"
#include "common/settings_record.h"

namespace tobrek {

// folder / "Data.ini".
std::filesystem::path SettingsFilePath(const std::filesystem::path& folder);

// True when the folder lists an ordinary file named exactly "Data.ini".
// An empty path names no folder: nothing is there.
bool SettingsFilePresent(const std::filesystem::path& folder);

// The record stored in the folder's Data.ini; nothing when the file is
// missing, unreadable or damaged (callers then use the defaults), or when
// `folder` is empty.
std::optional<SettingsRecord> ReadSettingsFile(const std::filesystem::path& folder);

// The record in a file's bytes (UTF-16LE stored text); nothing when they
// are damaged. ReadSettingsFile uses it once it has the bytes.
std::optional<SettingsRecord> ParseSettingsBytes(const std::vector<std::uint8_t>& bytes);

// Stores the record in folder/Data.ini. On success the file holds exactly
// its stored bytes. Where the folder takes new files, the new content goes
// to a synced new file beside Data.ini that takes its name in one rename,
// so any failure or kill leaves the old file (or its absence) as it was
// and no temporary file. A Data.ini that is a link is saved at its target
// the same way, and stays a link; a dangling link or one to anything but a
// regular file is refused. Where the file's folder takes no new file, an
// existing writable Data.ini is rewritten in place, in one write from its
// first byte and then cut to length (settings_in_place.h), so that it reads
// as the old record or the new one at every moment, and a failure puts the
// old bytes back. An existing Data.ini without write permission is never
// touched. `calls` are the file calls the writer goes through.
SaveError WriteSettingsFile(const std::filesystem::path& folder, const SettingsRecord& record,
                            const FileCalls& calls = SystemFileCalls());

}  // namespace tobrek
