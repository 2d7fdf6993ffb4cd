#pragma once
// A game launcher that starts nothing: it keeps the programs it was asked
// to start and answers as told.
#include <filesystem>
#include <vector>

#include "settings/game_launcher.h"

namespace settings {

class RecordingLauncher : public GameLauncher {
 public:
  bool Start(const std::filesystem::path& program) override {
    started.push_back(program);
    return succeeds;
  }
  std::vector<std::filesystem::path> started;
  bool succeeds = true;
};

}  // namespace settings
