#include "common/qt/font_config_preload.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "common/executable_path.h"

namespace tobrek::qt {

namespace {

// fontconfig's own start (FcInit) reads, besides the configuration, every
// template it ships, only to describe them: ours is loaded alone and made
// the current one, which FcInit then finds ready.
bool LoadAsCurrent(const std::filesystem::path& file) {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  const bool loaded = FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) &&
                      FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  // Made current, it keeps a reference of its own.
  FcConfigDestroy(config);
  return loaded;
}

}  // namespace

std::filesystem::path OwnFontConfiguration(const char* userSetting, const std::filesystem::path& dataFolder) {
  if (userSetting != nullptr) return {};
  const std::filesystem::path ours = dataFolder / "fonts.conf";
  std::error_code error;
  return std::filesystem::is_regular_file(ours, error) ? ours : std::filesystem::path();
}

// One small file and two folder caches: loading them on a thread of its
// own saves nothing measurable.
void LoadFontConfiguration() {
  const std::filesystem::path ours = OwnFontConfiguration(std::getenv("FONTCONFIG_FILE"), DataFolder());
  if (ours.empty() || !LoadAsCurrent(ours)) FcInit();
}

}  // namespace tobrek::qt
