#pragma once
// The SDL audio output as the sound thread sees it: SDL is loaded and the
// output opened there, at the first task that has something to play, and
// closed there. Reading files, stopping and closing need no SDL, so a
// muted game never loads it. With no output (no libraries, no device, a
// driver that fails) the tasks still run and what they would play stays
// silent.
#include <memory>

#include "game/sdl/sdl_library_names.h"
#include "game/sdl/sdl_play_ends.h"

namespace game {

struct SdlLibrary;
class SdlMusic;

class SdlOutput {
 public:
  // `ends` counts what the output finishes; it outlives the output.
  SdlOutput(SdlLibraryNames names, PlayEnds& ends);
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // The mixer, loaded and opened at the first call (a tenth of a second,
  // or a failure); nothing when there is no output.
  const SdlLibrary* Mixer();
  // The mixer if it is open already, without starting anything: for
  // stopping and freeing.
  const SdlLibrary* MixerIfOpen() const { return open_ ? library_.get() : nullptr; }
  // The music synthesiser, made at the first call (with the mixer, if it
  // is not open yet); nothing without fluidsynth or a soundfont.
  SdlMusic* Music();
  // The music synthesiser if it is made already.
  SdlMusic* MusicIfMade() const { return music_.get(); }
  // Makes sure the open mixer has channel `channel`.
  void EnsureChannel(int channel);
  PlayEnds& Ends() const { return ends_; }

  // Closes the output and SDL; safe to call when nothing was opened.
  void Close();

 private:
  void Open();

  SdlLibraryNames names_;
  PlayEnds& ends_;
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<SdlMusic> music_;
  bool tried_ = false;
  bool triedMusic_ = false;
  bool sdlStarted_ = false;
  bool open_ = false;
  int channels_ = 0;
  void* alsa_ = nullptr;
};

}  // namespace game
