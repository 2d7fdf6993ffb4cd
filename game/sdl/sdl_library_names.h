#pragma once
// Which SDL2, SDL2_mixer and fluidsynth the sound thread loads; tests name
// missing ones.
#include <string>

namespace game {

struct SdlLibraryNames {
  std::string sdl = "libSDL2-2.0.so.0";
  std::string mixer = "libSDL2_mixer-2.0.so.0";
  std::string fluidsynth = "libfluidsynth.so.3";
};

}  // namespace game
