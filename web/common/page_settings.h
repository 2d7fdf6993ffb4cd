#pragma once
// Where the programs' files are in the browser: the site's own files
// (the media folder among them) relative to the page, and Data.ini as the
// local storage item tobrek/Data.ini.
#include "common/settings_location.h"

namespace tobrek::web {

inline constexpr char kSiteFolder[] = ".";
inline constexpr char kSettingsFolder[] = "tobrek";

// Both programs read and write the one item.
inline SettingsPlace PageSettingsPlace() { return {kSettingsFolder, kSettingsFolder, false}; }

}  // namespace tobrek::web
