#pragma once
// SDL2, SDL2_mixer and fluidsynth, loaded at run time on the sound thread:
// the game does not link them, so a muted game never pays for them (some
// forty more shared libraries at every start), and a system without them
// just stays silent (without fluidsynth, the music alone). Only their
// headers are used, for the types and constants.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <cstddef>
#include <optional>

#include "game/sdl/sdl_library_names.h"

namespace game {

// Every function the sound layer calls, as a pointer of the function's own
// type and name. Mix_PlayChannelTimed rather than Mix_PlayChannel: the
// latter was a macro before SDL2_mixer 2.6.
#define TOBREK_SDL_FUNCTIONS(F) \
  F(SDL_InitSubSystem)          \
  F(SDL_QuitSubSystem)          \
  F(SDL_Quit)                   \
  F(SDL_SetHint)                \
  F(SDL_LogSetOutputFunction)   \
  F(SDL_RWFromConstMem)
#define TOBREK_MIXER_FUNCTIONS(F) \
  F(Mix_OpenAudio)                \
  F(Mix_CloseAudio)               \
  F(Mix_QuerySpec)                \
  F(Mix_AllocateChannels)         \
  F(Mix_LoadWAV_RW)               \
  F(Mix_FreeChunk)                \
  F(Mix_PlayChannelTimed)         \
  F(Mix_HaltChannel)              \
  F(Mix_Pause)                    \
  F(Mix_Resume)                   \
  F(Mix_Paused)                   \
  F(Mix_Playing)                  \
  F(Mix_ChannelFinished)          \
  F(Mix_HookMusic)
#define TOBREK_FLUID_FUNCTIONS(F)  \
  F(fluid_set_log_function)        \
  F(new_fluid_settings)            \
  F(delete_fluid_settings)         \
  F(fluid_settings_setint)         \
  F(fluid_settings_setnum)         \
  F(new_fluid_synth)               \
  F(delete_fluid_synth)            \
  F(fluid_synth_sfload)            \
  F(fluid_synth_set_gain)          \
  F(fluid_synth_write_s16)         \
  F(fluid_synth_all_sounds_off)    \
  F(new_fluid_player)              \
  F(delete_fluid_player)           \
  F(fluid_player_add_mem)          \
  F(fluid_player_play)             \
  F(fluid_player_get_status)       \
  F(fluid_player_get_current_tick) \
  F(fluid_player_get_total_ticks)

#define TOBREK_LIBRARY_POINTER(name) \
  decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses): a declaration

struct FluidLibrary {
  TOBREK_FLUID_FUNCTIONS(TOBREK_LIBRARY_POINTER)
};

struct SdlLibrary {
  TOBREK_SDL_FUNCTIONS(TOBREK_LIBRARY_POINTER)
  TOBREK_MIXER_FUNCTIONS(TOBREK_LIBRARY_POINTER)
  // The synthesiser the music plays on, when it is there.
  std::optional<FluidLibrary> fluid;

  // An SDL_RWops over bytes that stay alive as long as SDL reads them.
  SDL_RWops* ReadFrom(const void* bytes, std::size_t size) const {
    return this->SDL_RWFromConstMem(bytes, static_cast<int>(size));
  }
};

#undef TOBREK_LIBRARY_POINTER

// Loads SDL2 and SDL2_mixer and finds every function, nothing when one is
// missing; fluidsynth too, when it is there. What loaded stays loaded for
// the rest of the process: SDL leaves threads and handlers behind that
// must not lose their code.
std::optional<SdlLibrary> LoadSdlLibrary(const SdlLibraryNames& names);

}  // namespace game
