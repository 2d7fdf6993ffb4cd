#include "game/sdl/sdl_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace game {
namespace {

// The soundfonts tried for MIDI, best first.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

constexpr int kInitialChannels = 8;

// The game never reports anything, so SDL's and ALSA's complaints about a
// missing or odd output go nowhere.
void DiscardSdlLog(void*, int, SDL_LogPriority, const char*) {}
void DiscardAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// SDL loads libasound itself; loading it first lets us install a quiet
// error handler that SDL's copy (the same library) then uses.
void* QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return nullptr;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set == nullptr) {
    dlclose(alsa);
    return nullptr;
  }
  set(&DiscardAlsaError);
  return alsa;
}

void RestoreAlsa(void* alsa) {
  if (alsa == nullptr) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(nullptr);
  dlclose(alsa);
}

}  // namespace

void SdlOutput::Open() {
  tried_ = true;
  alsa_ = QuietAlsa();
  SDL_LogSetOutputFunction(&DiscardSdlLog, nullptr);
  // The window toolkit owns SIGINT and SIGTERM, not SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  sdlStarted_ = true;

  for (const char* path : kSoundFonts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      Mix_SetSoundFonts(path);
      hasSoundFont_ = true;
      break;
    }
  }
  Mix_Init(MIX_INIT_MID);
  mixerStarted_ = true;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  open_ = true;
  channels_ = Mix_AllocateChannels(kInitialChannels);
}

void SdlOutput::Close() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    open_ = false;
  }
  if (mixerStarted_) Mix_Quit();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (tried_) SDL_Quit();  // also frees the hints, even when the start failed
  tried_ = mixerStarted_ = sdlStarted_ = false;
  RestoreAlsa(alsa_);
  alsa_ = nullptr;
}

void SdlOutput::EnsureChannel(int channel) {
  if (!open_ || channel < channels_) return;
  channels_ = channel + 1;
  Mix_AllocateChannels(channels_);
}

}  // namespace game
