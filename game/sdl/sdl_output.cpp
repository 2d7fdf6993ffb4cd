#include "game/sdl/sdl_output.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "game/sdl/sdl_library.h"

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

SdlOutput::SdlOutput(SdlLibraryNames names) : names_(std::move(names)) {}

SdlOutput::~SdlOutput() { Close(); }

const SdlLibrary* SdlOutput::Mixer() {
  if (!tried_) Open();
  return MixerIfOpen();
}

void SdlOutput::Open() {
  tried_ = true;
  auto library = LoadSdlLibrary(names_);
  if (!library) return;
  library_ = std::make_unique<SdlLibrary>(*library);
  const SdlLibrary& sdl = *library_;

  alsa_ = QuietAlsa();
  sdl.SDL_LogSetOutputFunction(&DiscardSdlLog, nullptr);
  // The window toolkit owns SIGINT and SIGTERM, not SDL.
  sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  sdlStarted_ = true;

  for (const char* path : kSoundFonts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      sdl.Mix_SetSoundFonts(path);
      hasSoundFont_ = true;
      break;
    }
  }
  sdl.Mix_Init(MIX_INIT_MID);
  mixerStarted_ = true;
  if (sdl.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  open_ = true;
  channels_ = sdl.Mix_AllocateChannels(kInitialChannels);
}

void SdlOutput::Close() {
  if (library_ != nullptr) {
    const SdlLibrary& sdl = *library_;
    if (open_) {
      sdl.Mix_HaltChannel(-1);
      sdl.Mix_HaltMusic();
      sdl.Mix_CloseAudio();
    }
    if (mixerStarted_) sdl.Mix_Quit();
    if (sdlStarted_) sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdl.SDL_Quit();  // also frees the hints, even when the start failed
  }
  library_.reset();
  open_ = mixerStarted_ = sdlStarted_ = false;
  RestoreAlsa(alsa_);
  alsa_ = nullptr;
}

void SdlOutput::EnsureChannel(int channel) {
  if (!open_ || channel < channels_) return;
  channels_ = channel + 1;
  library_->Mix_AllocateChannels(channels_);
}

}  // namespace game
