#pragma once
// MIDI music on fluidsynth, rendered into the mixer's music hook: the
// bytes of a Standard MIDI File go to the synthesiser's own player, which
// plays them once through a General MIDI soundfont with its reverb and
// chorus, as loud as the mixer's own MIDI music did. Only the
// instruments a tune selects are read from the soundfont, and the
// synthesiser keeps no more voices than our tunes need, so the music
// costs far less memory.
//
// Called on the sound thread; the mixer's audio thread renders. A piece
// has ended once its last event has played: the player itself reports
// the end only seconds later, when the last notes have died away, so its
// place is held against the piece's length instead.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/sdl/fluid_synth.h"
#include "game/sdl/sdl_library.h"
#include "game/sdl/sdl_play_ends.h"

namespace game {

class SdlMusic {
 public:
  // A synthesiser for the open mixer, or nothing when fluidsynth, the
  // soundfont or the mixer's output format does not allow one.
  static std::unique_ptr<SdlMusic> Make(const SdlLibrary& sdl, PlayEnds& ends, const char* soundFont);
  ~SdlMusic();
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;

  // Plays `midi` from its beginning as `owner`'s piece, cutting off what
  // still sounds; the count of ended pieces before it began, or nothing
  // when the synthesiser does not take the file.
  std::optional<std::uint32_t> Start(const void* owner, const std::vector<std::uint8_t>& midi);
  // Holds `owner`'s piece where it is, if it is the music.
  void Pause(const void* owner);
  // Goes on with `owner`'s held piece; false when it is not the music.
  bool Resume(const void* owner);
  // Forgets `owner`'s piece, if it is the music.
  void Drop(const void* owner);

 private:
  SdlMusic(const SdlLibrary& sdl, PlayEnds& ends, int frequency, const char* soundFont)
      : sdl_(sdl), fluid_(*sdl.fluid), ends_(ends), synth_(fluid_, frequency, soundFont) {}
  // The mixer's audio thread fills `stream` with the next samples.
  static void Render(void* self, Uint8* stream, int length);
  void DropPlayer();

  const SdlLibrary& sdl_;
  const FluidLibrary& fluid_;
  PlayEnds& ends_;
  FluidSynth synth_;

  // Shared with the audio thread.
  std::mutex mutex_;
  fluid_player_t* player_ = nullptr;
  const void* owner_ = nullptr;
  bool rendering_ = false;
  bool ended_ = false;
};

}  // namespace game
