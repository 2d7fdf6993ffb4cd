#include "common/qt/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace tobrek::qt {

// fontconfig loads its configuration once per process and guards that
// itself, so Qt finds it ready (or waits for it) whoever asks first.
FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

void FontConfigPreload::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tobrek::qt
