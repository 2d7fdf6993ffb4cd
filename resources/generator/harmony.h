// Chords written as symbols ("C", "Am", "G7", "F#m") bar by bar, and the
// voicings that move each voice as little as possible from chord to chord.
#pragma once

#include <string_view>
#include <vector>

#include "song.h"

namespace tobrek::media {

struct Chord {
  int root = 0;                // pitch class, C = 0
  std::vector<int> intervals;  // above the root, the root itself included as 0
};

struct ChordSpan {
  int tick = 0;
  int length = 0;
  Chord chord;
};

Chord ParseChord(std::string_view symbol);

// "C | Am | F G | C": each bar's chords share the bar equally.
std::vector<ChordSpan> ParseProgression(std::string_view text, int startTick, int barTicks);

// One close-position voicing per span, every key within [low, high]; the
// first sits nearest to centre, each later one moves the voices least.
std::vector<std::vector<int>> LeadVoices(const std::vector<ChordSpan>& spans, int low, int high, int centre);

// The chord's root in the octave [low, low + 11].
int BassKey(const Chord& chord, int low);

}  // namespace tobrek::media
