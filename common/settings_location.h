#pragma once
// Where both programs keep Data.ini: beside the programs when that folder
// can keep it, else in the user's own settings folder, so that settings
// save wherever the programs are installed.
#include <filesystem>
#include <string>

#include "common/settings_file.h"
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

struct SettingsPlace {
  std::filesystem::path readFolder;   // the folder whose Data.ini both programs read
  std::filesystem::path writeFolder;  // the folder whose Data.ini 設定 writes
  bool writeFolderIsUsers = false;    // the user's settings folder, made at the first save

  bool operator==(const SettingsPlace&) const = default;
};

// Decided once at start from the programs' folder. The programs' folder
// keeps Data.ini when it can be written, or when the Data.ini it holds can
// be saved (in place, or at a link's target); then the user's copy is never
// looked at. Otherwise 設定 writes the user's copy, and both programs read
// it when it exists, else the programs' folder's own Data.ini.
SettingsPlace LocateSettings(const std::filesystem::path& programFolder, const SettingsEnvironment& environment);
SettingsPlace LocateSettings(const std::filesystem::path& programFolder);

// Stores the record where `place` says, first making the user's settings
// folder (0700) when it is missing.
SaveError SaveSettings(const SettingsPlace& place, const SettingsRecord& record);

}  // namespace tobrek
