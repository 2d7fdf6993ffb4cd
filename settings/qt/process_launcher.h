#pragma once
// Starting the game as a detached process of its own, no shell between.
#include "settings/game_launcher.h"

namespace settings {

class ProcessLauncher : public GameLauncher {
 public:
  bool Start(const std::filesystem::path& program) override;
};

}  // namespace settings
