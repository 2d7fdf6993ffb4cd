#pragma once
// Where both programs keep Data.ini: beside the programs when that folder
// can keep it, else in the user's own settings folder, so that settings
// save wherever the programs are installed.
#include <filesystem>
#include <string>

#include "common/file_calls.h"
#include "common/save_error.h"
#include "common/settings_record.h"

namespace tobrek {

// The variables that name the user's settings folder; empty when unset.
struct SettingsEnvironment {
  std::string home{};               // HOME
  std::string configHome{};         // XDG_CONFIG_HOME
  std::filesystem::path appData{};  // APPDATA, on Windows only
};

// The running process's HOME and XDG_CONFIG_HOME (APPDATA on Windows).
SettingsEnvironment ProcessSettingsEnvironment();

// $XDG_CONFIG_HOME/tobrek; $HOME/.config/tobrek when XDG_CONFIG_HOME is
// unset, empty or not absolute; empty when HOME is unusable as well.
// On Windows: %APPDATA%\tobrek, empty when APPDATA is not absolute.
std::filesystem::path UserSettingsFolder(const SettingsEnvironment& environment);

// The file an install lays into its data folder (share/tobrek beside the
// programs' bin/) to mark the programs as installed.
inline constexpr char kInstalledMarkerName[] = "installed";

struct SettingsPlace {
  std::filesystem::path readFolder;   // the folder whose Data.ini both programs read; empty: none, the defaults
  std::filesystem::path writeFolder;  // the folder whose Data.ini 設定 writes
  bool writeFolderIsUsers = false;    // the user's settings folder, made at the first save

  bool operator==(const SettingsPlace&) const = default;
};

// Decided once at start from the programs' folder. An installed copy (one
// whose data folder holds the install's marker) keeps settings only in the
// user's own folder, whoever runs it. Otherwise the programs' folder keeps
// Data.ini when it can be written, or when the Data.ini it holds can be
// saved (in place, or at a link's target); then the user's copy is never
// looked at. Otherwise 設定 writes the user's copy, and both programs read
// it when it exists, else the programs' folder's own Data.ini. On Linux a
// user's folder that is not the user's alone (a link, another's, writable
// by others) is never read: it is as if it held nothing.
SettingsPlace LocateSettings(const std::filesystem::path& programFolder, const SettingsEnvironment& environment);
SettingsPlace LocateSettings(const std::filesystem::path& programFolder);

// Stores the record where `place` says. The user's settings folder is made
// (0700) when it is missing, and on Linux it must be the user's alone, or
// nothing is written (SaveError::FolderNotPrivate).
SaveError SaveSettings(const SettingsPlace& place, const SettingsRecord& record,
                       const FileCalls& calls = SystemFileCalls());

}  // namespace tobrek
