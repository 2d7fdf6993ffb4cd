#include "game/sdl/sdl_output.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <utility>

#include "game/sdl/sdl_library.h"
#include "game/sdl/sdl_music.h"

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

// The mixer tells of a channel's end through a plain function; there is
// one mixer, so one output's counts at a time.
std::atomic<PlayEnds*> channelEnds{nullptr};

void CountChannelEnd(int channel) {
  PlayEnds* ends = channelEnds.load();
  if (ends != nullptr && channel >= 0 && channel < kChannelCount) ends->Add(channel);
}

const char* FirstSoundFont() {
  for (const char* path : kSoundFonts) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return nullptr;
}

}  // namespace

SdlOutput::SdlOutput(SdlLibraryNames names, PlayEnds& ends) : names_(std::move(names)), ends_(ends) {}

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
  if (sdl.Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  open_ = true;
  channels_ = sdl.Mix_AllocateChannels(kInitialChannels);
  channelEnds.store(&ends_);
  sdl.Mix_ChannelFinished(&CountChannelEnd);
}

SdlMusic* SdlOutput::Music() {
  if (!triedMusic_) {
    triedMusic_ = true;
    const SdlLibrary* sdl = Mixer();
    const char* soundFont = FirstSoundFont();
    if (sdl != nullptr && soundFont != nullptr) music_ = SdlMusic::Make(*sdl, ends_, soundFont);
  }
  return music_.get();
}

void SdlOutput::Close() {
  music_.reset();  // off the mixer before it closes
  if (library_ != nullptr) {
    const SdlLibrary& sdl = *library_;
    if (open_) {
      sdl.Mix_HaltChannel(-1);
      sdl.Mix_ChannelFinished(nullptr);
      sdl.Mix_CloseAudio();
    }
    if (sdlStarted_) sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdl.SDL_Quit();  // also frees the hints, even when the start failed
  }
  if (channelEnds.load() == &ends_) channelEnds.store(nullptr);
  library_.reset();
  open_ = sdlStarted_ = false;
  RestoreAlsa(alsa_);
  alsa_ = nullptr;
}

void SdlOutput::EnsureChannel(int channel) {
  if (!open_ || channel < channels_) return;
  channels_ = channel + 1;
  library_->Mix_AllocateChannels(channels_);
}

}  // namespace game
