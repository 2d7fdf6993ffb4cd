#pragma once
// The SDL audio output as the sound thread sees it: SDL is loaded and the
// output opened there, at the first task that has something to play, and
// closed there. Reading files, stopping and closing need no SDL, so a
// muted game never loads it. With no output (no libraries, no device, a
// driver that fails) the tasks still run and what they would play stays
// silent.
#include <memory>

#include "game/sdl/sdl_library_names.h"

namespace game {

struct SdlLibrary;

// The wave player owns channel 0; media devices take channels from 1 on.
inline constexpr int kWavePlayerChannel = 0;
inline constexpr int kFirstDeviceChannel = 1;

class SdlOutput {
 public:
  explicit SdlOutput(SdlLibraryNames names);
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // The mixer, loaded and opened at the first call (a tenth of a second,
  // or a failure); nothing when there is no output.
  const SdlLibrary* Mixer();
  // The mixer if it is open already, without starting anything: for
  // stopping and freeing.
  const SdlLibrary* MixerIfOpen() const { return open_ ? library_.get() : nullptr; }
  // Whether a General MIDI soundfont was found (once the mixer is open).
  bool HasSoundFont() const { return hasSoundFont_; }
  // Makes sure the open mixer has channel `channel`.
  void EnsureChannel(int channel);

  // Closes the output and SDL; safe to call when nothing was opened.
  void Close();

 private:
  void Open();

  SdlLibraryNames names_;
  std::unique_ptr<SdlLibrary> library_;
  bool tried_ = false;
  bool sdlStarted_ = false;
  bool mixerStarted_ = false;
  bool open_ = false;
  bool hasSoundFont_ = false;
  int channels_ = 0;
  void* alsa_ = nullptr;
};

}  // namespace game
