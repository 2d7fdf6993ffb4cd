#pragma once
// Starting the game on Windows: a new process of its own, no shell between,
// its window shown normally.
#include "settings/game_launcher.h"

namespace settings {

class Win32ProcessLauncher : public GameLauncher {
 public:
  bool Start(const std::filesystem::path& program) override;
};

}  // namespace settings
