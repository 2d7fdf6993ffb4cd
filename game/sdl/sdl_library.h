#pragma once
// SDL2 and SDL2_mixer, loaded at run time on the sound thread: the game
// does not link them, so a muted game never pays for them (some forty
// more shared libraries at every start), and a system without them just
// stays silent. Only their headers are used, for the types and constants.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <optional>

#include "game/sdl/sdl_library_names.h"

namespace game {

// Every SDL and mixer function the sound layer calls, as a pointer of the
// function's own type and name. Mix_PlayChannelTimed rather than
// Mix_PlayChannel: the latter was a macro before SDL2_mixer 2.6.
#define TOBREK_SDL_FUNCTIONS(F) \
  F(SDL_InitSubSystem)          \
  F(SDL_QuitSubSystem)          \
  F(SDL_Quit)                   \
  F(SDL_SetHint)                \
  F(SDL_LogSetOutputFunction)   \
  F(SDL_RWFromConstMem)
#define TOBREK_MIXER_FUNCTIONS(F) \
  F(Mix_Init)                     \
  F(Mix_Quit)                     \
  F(Mix_OpenAudio)                \
  F(Mix_CloseAudio)               \
  F(Mix_AllocateChannels)         \
  F(Mix_SetSoundFonts)            \
  F(Mix_LoadWAV_RW)               \
  F(Mix_LoadMUS_RW)               \
  F(Mix_FreeChunk)                \
  F(Mix_FreeMusic)                \
  F(Mix_PlayChannelTimed)         \
  F(Mix_HaltChannel)              \
  F(Mix_Pause)                    \
  F(Mix_Resume)                   \
  F(Mix_Paused)                   \
  F(Mix_Playing)                  \
  F(Mix_PlayMusic)                \
  F(Mix_HaltMusic)                \
  F(Mix_PauseMusic)               \
  F(Mix_ResumeMusic)              \
  F(Mix_PausedMusic)              \
  F(Mix_PlayingMusic)

struct SdlLibrary {
#define TOBREK_SDL_POINTER(name) decltype(&::name) name = nullptr;
  TOBREK_SDL_FUNCTIONS(TOBREK_SDL_POINTER)
  TOBREK_MIXER_FUNCTIONS(TOBREK_SDL_POINTER)
#undef TOBREK_SDL_POINTER

  // An SDL_RWops over bytes that stay alive as long as SDL reads them.
  SDL_RWops* ReadFrom(const void* bytes, std::size_t size) const {
    return this->SDL_RWFromConstMem(bytes, static_cast<int>(size));
  }
};

// Loads both libraries and finds every function; nothing when one is
// missing. What loaded stays loaded for the rest of the process: SDL
// leaves threads and handlers behind that must not lose their code.
std::optional<SdlLibrary> LoadSdlLibrary(const SdlLibraryNames& names);

}  // namespace game
