// A piece of music as the generator composes it: parts of timed notes on
// General MIDI channels, one tempo and one metre for the whole piece.
#pragma once

#include <string>
#include <vector>

namespace tobrek::media {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kPercussionChannel = 9;  // channel 10 as musicians count

struct Note {
  int tick = 0;
  int length = 0;
  int key = 60;
  int velocity = 80;
};

struct Part {
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI program, 0-based; ignored on the percussion channel
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  std::vector<Note> notes;
};

struct Song {
  std::string title;
  double beatsPerMinute = 120.0;  // quarter notes per minute
  int barNumerator = 4;
  int barDenominator = 4;
  int keySharps = 0;  // key signature: sharps positive, flats negative
  int lengthTicks = 0;
  std::vector<Part> parts;

  int BarTicks() const { return kTicksPerQuarter * 4 * barNumerator / barDenominator; }
  double Seconds() const { return lengthTicks / double(kTicksPerQuarter) * 60.0 / beatsPerMinute; }
};

}  // namespace tobrek::media
