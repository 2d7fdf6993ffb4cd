#include "game/sdl/sdl_library.h"

#include <dlfcn.h>

namespace game {
namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<FluidLibrary> LoadFluidLibrary(const std::string& name) {
  void* fluid = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (fluid == nullptr) return std::nullopt;
  FluidLibrary library;
  bool found = true;
#define TOBREK_FIND_FLUID(function) found = Find(fluid, #function, library.function) && found;
  TOBREK_FLUID_FUNCTIONS(TOBREK_FIND_FLUID)
#undef TOBREK_FIND_FLUID
  if (!found) {
    dlclose(fluid);  // nothing of it has run yet
    return std::nullopt;
  }
  return library;
}

}  // namespace

std::optional<SdlLibrary> LoadSdlLibrary(const SdlLibraryNames& names) {
  void* sdl = dlopen(names.sdl.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (sdl == nullptr) return std::nullopt;
  void* mixer = dlopen(names.mixer.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (mixer == nullptr) {
    dlclose(sdl);  // nothing of it has run yet
    return std::nullopt;
  }
  SdlLibrary library;
  bool found = true;
#define TOBREK_FIND_SDL(name) found = Find(sdl, #name, library.name) && found;
#define TOBREK_FIND_MIXER(name) found = Find(mixer, #name, library.name) && found;
  TOBREK_SDL_FUNCTIONS(TOBREK_FIND_SDL)
  TOBREK_MIXER_FUNCTIONS(TOBREK_FIND_MIXER)
#undef TOBREK_FIND_SDL
#undef TOBREK_FIND_MIXER
  if (!found) {
    dlclose(mixer);
    dlclose(sdl);
    return std::nullopt;
  }
  library.fluid = LoadFluidLibrary(names.fluidsynth);
  return library;
}

}  // namespace game
