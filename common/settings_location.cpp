#include "common/settings_location.h"

#include <cstdlib>

#include "common/settings_file_system.h"
#include "common/settings_save_plan.h"

namespace tobrek {

namespace {

constexpr char kUserFolderName[] = "tobrek";

std::string VariableOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The same decision the writer makes, so that reading and writing agree.
bool ProgramFolderKeepsSettings(const std::filesystem::path& programFolder) {
  return CanWriteFolder(programFolder) || PlanSave(InspectSaveSite(programFolder)).method != SaveMethod::Refuse;
}

}  // namespace

SettingsEnvironment ProcessSettingsEnvironment() {
  return {VariableOrEmpty("HOME"), VariableOrEmpty("XDG_CONFIG_HOME")};
}

std::filesystem::path UserSettingsFolder(const SettingsEnvironment& environment) {
  const std::filesystem::path configHome = environment.configHome;
  if (configHome.is_absolute()) return configHome / kUserFolderName;
  const std::filesystem::path home = environment.home;
  if (home.is_absolute()) return home / ".config" / kUserFolderName;
  return {};
}

SettingsPlace LocateSettings(const std::filesystem::path& programFolder, const SettingsEnvironment& environment) {
  const SettingsPlace beside{programFolder, programFolder};
  if (ProgramFolderKeepsSettings(programFolder)) return beside;
  const std::filesystem::path user = UserSettingsFolder(environment);
  // With no folder of the user's to go to, a save beside the programs is
  // refused and the user is told.
  if (user.empty()) return beside;
  return {SettingsFilePresent(user) ? user : programFolder, user, true};
}

SettingsPlace LocateSettings(const std::filesystem::path& programFolder) {
  return LocateSettings(programFolder, ProcessSettingsEnvironment());
}

SaveError SaveSettings(const SettingsPlace& place, const SettingsRecord& record) {
  if (place.writeFolderIsUsers) {
    if (const SaveError error = MakePrivateFolders(place.writeFolder); error != SaveError::None) return error;
  }
  return WriteSettingsFile(place.writeFolder, record);
}

}  // namespace tobrek
