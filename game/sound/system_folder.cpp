#include "game/sound/system_folder.h"

#include <cstdlib>
#include <filesystem>

#include "common/executable_path.h"

namespace game {

std::string SystemFolder() {
  // Tests and unusual installs name the folder themselves.
  const char* chosen = std::getenv("TOBREK_WINDOWS_DIR");
  if (chosen != nullptr && *chosen != '\0') return chosen;

  // The data folder installed beside the programs.
  std::string folder = tobrek::DataFolder().string();
  // Media paths are joined on with a separator of their own.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace game
