#pragma once
// Starting the game from 設定 in the browser: the page goes on to the
// game's page, once 設定 has closed its window.
#include "settings/game_launcher.h"

namespace settings {

class PageLauncher final : public GameLauncher {
 public:
  bool Start(const std::filesystem::path& program) override;
};

}  // namespace settings
