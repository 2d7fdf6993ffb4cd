#include "common/settings_location.h"

#include <cstdlib>
#include <system_error>

#include "common/settings_file.h"
#include "common/settings_file_system.h"
#include "common/settings_save_plan.h"

namespace tobrek {

namespace {

constexpr char kUserFolderName[] = "tobrek";

#ifdef _WIN32
// Wide, so that a folder outside the narrow code page arrives whole.
std::filesystem::path WideVariableOrEmpty(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  return value != nullptr ? value : L"";
}
#else
std::string VariableOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}
#endif

// The same decision the writer makes, so that reading and writing agree.
bool ProgramFolderKeepsSettings(const std::filesystem::path& programFolder) {
  const SaveSite site = InspectSaveSite(programFolder);
  return site.folderTakesNewFiles || PlanSave(site).method != SaveMethod::Refuse;
}

// The install lays this file into the data folder beside the programs'
// folder; a build tree or a portable folder has none.
bool IsInstalledCopy(const std::filesystem::path& programFolder) {
  std::error_code error;
  return std::filesystem::is_regular_file(programFolder / ".." / "share" / "tobrek" / kInstalledMarkerName, error);
}

// The user's folder when its Data.ini may be read; otherwise nothing, so
// that a folder someone else controls gives the defaults.
std::filesystem::path TrustedOrNothing(const std::filesystem::path& user) {
  return UserFolderIsTrusted(user) ? user : std::filesystem::path();
}

}  // namespace

SettingsEnvironment ProcessSettingsEnvironment() {
#ifdef _WIN32
  return {.appData = WideVariableOrEmpty(L"APPDATA")};
#else
  return {VariableOrEmpty("HOME"), VariableOrEmpty("XDG_CONFIG_HOME")};
#endif
}

std::filesystem::path UserSettingsFolder(const SettingsEnvironment& environment) {
#ifdef _WIN32
  // The user's own application data, as a protected program folder's
  // settings go there.
  return environment.appData.is_absolute() ? environment.appData / kUserFolderName : std::filesystem::path();
#else
  const std::filesystem::path configHome = environment.configHome;
  if (configHome.is_absolute()) return configHome / kUserFolderName;
  const std::filesystem::path home = environment.home;
  if (home.is_absolute()) return home / ".config" / kUserFolderName;
  return {};
#endif
}

SettingsPlace LocateSettings(const std::filesystem::path& programFolder, const SettingsEnvironment& environment) {
  const std::filesystem::path user = UserSettingsFolder(environment);
  // Whoever runs an installed copy, root included, keeps settings of their
  // own: one user's choices never become everyone's.
  if (IsInstalledCopy(programFolder)) return {TrustedOrNothing(user), user, true};

  SettingsPlace beside{programFolder, programFolder};
  if (ProgramFolderKeepsSettings(programFolder)) return beside;
  // With no folder of the user's to go to, a save beside the programs is
  // refused and the user is told.
  if (user.empty()) return beside;
  const bool userCopy = SettingsFilePresent(user) && UserFolderIsTrusted(user);
  return {userCopy ? user : programFolder, user, true};
}

SettingsPlace LocateSettings(const std::filesystem::path& programFolder) {
  return LocateSettings(programFolder, ProcessSettingsEnvironment());
}

SaveError SaveSettings(const SettingsPlace& place, const SettingsRecord& record, const FileCalls& calls) {
  const std::string plain = FormatSettingsRecord(record);
  if (place.writeFolderIsUsers) return SaveRecordInUserFolder(place.writeFolder, plain, calls);
  return SaveRecordInFolder(place.writeFolder, plain, calls);
}

}  // namespace tobrek
