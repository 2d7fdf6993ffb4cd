#pragma once
// The platform's side of Data.ini: what stands where it goes, and the save
// carried out as settings_save_plan.h decides, through the file calls it is
// given. One implementation per platform (settings_file_posix.cpp,
// win32/settings_file_win32.cpp).
#include <filesystem>
#include <string>

#include "common/bounded_file.h"
#include "common/file_calls.h"
#include "common/save_error.h"
#include "common/settings_save_plan.h"

namespace tobrek {

// What stands at folder/Data.ini, a link resolved once.
SaveSite InspectSaveSite(const std::filesystem::path& folder, const FileCalls& calls = SystemFileCalls());

// Stores the plain record `plain` in folder/Data.ini.
SaveError SaveRecordInFolder(const std::filesystem::path& folder, const std::string& plain, const FileCalls& calls);

// The same in the user's own settings folder, which is made first when it
// is missing, with any missing folder above it. Where the platform keeps
// users apart by owner, the folder must be the user's alone: a real folder
// (no link), owned by the user and writable by no one else; else nothing
// is written.
SaveError SaveRecordInUserFolder(const std::filesystem::path& folder, const std::string& plain, const FileCalls& calls);

// Whether the user's settings folder exists and passes that test, so that
// its Data.ini may be read.
bool UserFolderIsTrusted(const std::filesystem::path& folder);

}  // namespace tobrek
