#pragma once
// A fluidsynth synthesiser as the game's music plays on it: at the
// output's rate, with its reverb and chorus, reading from the soundfont
// only the instruments a tune selects, as loud as the mixer's own MIDI
// music played. Nothing reports: the synthesiser's log goes nowhere.
#include "game/sdl/sdl_library.h"

namespace game {

class FluidSynth {
 public:
  // Voices the game's music is played with: our tunes never sound more at
  // once, so they render exactly as with the synthesiser's default 256.
  static constexpr int kVoices = 64;
  // Six times the synthesiser's own default, as the mixer set it.
  static constexpr float kGain = 1.2f;

  FluidSynth(const FluidLibrary& fluid, int frequency, const char* soundFont, int voices = kVoices);
  ~FluidSynth();
  FluidSynth(const FluidSynth&) = delete;
  FluidSynth& operator=(const FluidSynth&) = delete;

  // The synthesiser, or nothing when it could not be made or the
  // soundfont not loaded.
  fluid_synth_t* Synth() const { return synth_; }

 private:
  const FluidLibrary& fluid_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

}  // namespace game
