#include "common/qt/font_config_preload.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "common/executable_path.h"

namespace tobrek::qt {

std::filesystem::path ChosenFontConfiguration(const char* userSetting, const std::filesystem::path& dataFolder) {
  if (userSetting != nullptr) return userSetting;
  const std::filesystem::path ours = dataFolder / "fonts.conf";
  std::error_code error;
  return std::filesystem::is_regular_file(ours, error) ? ours : std::filesystem::path();
}

// fontconfig loads its configuration once per process and guards that
// itself, so Qt finds it ready (or waits for it) whoever asks first.
FontConfigPreload::FontConfigPreload() {
  const char* userSetting = std::getenv("FONTCONFIG_FILE");
  const std::filesystem::path chosen = ChosenFontConfiguration(userSetting, DataFolder());
  // Set for the whole process, so that every font, a message box's too,
  // comes from the same configuration.
  if (userSetting == nullptr && !chosen.empty()) setenv("FONTCONFIG_FILE", chosen.c_str(), 1);
  thread_ = std::thread([] { FcInit(); });
}

void FontConfigPreload::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tobrek::qt
