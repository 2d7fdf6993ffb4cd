#pragma once
// Starting the game after the settings are stored.
#include <filesystem>

namespace settings {

class GameLauncher {
 public:
  virtual ~GameLauncher() = default;
  // Starts `program` as a process of its own, without arguments, without a
  // shell and without waiting for it; false when it could not be started.
  virtual bool Start(const std::filesystem::path& program) = 0;
};

}  // namespace settings
