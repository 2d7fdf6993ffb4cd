#pragma once
// The media-control layer on Windows: each command string goes to the
// system's media control interface as it is, and its reply comes back.
#include "game/sound/media_control.h"

namespace game {

class Win32MediaControl : public MediaControl {
 public:
  std::string Send(const std::string& command) override;
};

}  // namespace game
