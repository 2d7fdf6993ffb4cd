// "One Stop": a calm tune. One bar of broken chords, then a flute sings two
// eight-bar phrases over electric piano, soft strings and a quiet bass.
#include "arrangement.h"
#include "notation.h"
#include "tunes.h"

namespace tobrek::media {
namespace {

// Sixteen bars of 1920 ticks each. The literals join into one string, and the bar line closing
// each of the first three keeps the bars apart.
constexpr const char* kMelody =
    "D5:q. B4:e G4:q B4:q | E5:h. D5:q | C5:q. E5:e G5:q E5:q | F#5:q. E5:e D5:h |"
    "D5:q. B4:e G4:q B4:q | G5:h E5:q B4:q | C5:q E5:q D5:q F#5:q | G5:w |"
    "E5:q. F#5:e G5:q E5:q | F#5:q. E5:e D5:h | D5:q. E5:e F#5:q D5:q | E5:h B4:h |"
    "C5:q. D5:e E5:q G5:q | A5:h F#5:q D5:q | E5:q C5:q D5:q C5:q | B4:h G4:h";
// Seventeen bars: one for the introduction and sixteen under the melody, matching lengthTicks.
constexpr const char* kChords = "G | G | Em | C | D | G | Em | Am D | G | C | D | Bm | Em | C | D | C D7 | G";

constexpr int kSideStick = 37, kClosedHat = 42;

}  // namespace

Song OneStopTune() {
  Song song;
  song.title = "One Stop";
  song.beatsPerMinute = 80;
  song.keySharps = 1;
  const int bar = song.BarTicks();
  const int q = kTicksPerQuarter;
  const int e = q / 2;
  song.lengthTicks = 17 * bar;

  // Starting at tick bar leaves bar 0 to the accompaniment.
  std::vector<Note> melody = ParseLine(kMelody, bar, bar, 84);
  Accent(melody, bar, 2 * q, 6, 2, -3);
  Part flute = NewPart("Flute", 0, 73, 98, 64, 70);
  AddNotes(flute, melody, 0.95);

  const auto spans = ParseProgression(kChords, 0, bar);
  const auto voicings = LeadVoices(spans, 55, 69, 62);

  // Broken chords in eighths, low-high-middle-high, each left to ring a little.
  Part piano = NewPart("Electric piano", 1, 4, 72, 48, 60);
  // Indexes into a chord's voicing, so each voicing needs at least three keys.
  static constexpr int kOrder[] = {0, 2, 1, 2};
  for (std::size_t s = 0; s < spans.size(); ++s) {
    // A full bar gives eight steps, the pattern twice, with the louder 56 on steps 0 and 4. The
    // last notes reach beyond lengthTicks; PartTrack trims them when the song is written.
    for (int offset = 0, step = 0; offset < spans[s].length; offset += e, ++step) {
      const int key = voicings[s][kOrder[step % 4]];
      piano.notes.push_back({spans[s].tick + offset, 3 * e, key, step % 4 == 0 ? 56 : 46});
    }
  }

  Part strings = NewPart("Strings", 2, 48, 50, 84, 80);
  // Each chord stops 20 ticks early, so a key shared with the next chord is released before it is
  // struck again.
  for (std::size_t s = 0; s < spans.size(); ++s)
    for (int key : voicings[s]) strings.notes.push_back({spans[s].tick, spans[s].length - 20, key, 40});

  Part bass = NewPart("Bass", 3, 32, 92, 64, 40);
  for (const ChordSpan& span : spans) {
    const int root = BassKey(span.chord, 40);
    // A chord that fills the bar gets its root for three beats and a fifth on the fourth; a
    // shorter one gets its root alone.
    if (span.length == bar) {
      bass.notes.push_back({span.tick, 3 * q - 40, root, 76});
      // The fifth above is used up to key 52, otherwise the same note an octave lower: root 47
      // would give 54, so it takes 42.
      bass.notes.push_back({span.tick + 3 * q, q - 40, root + 7 <= 52 ? root + 7 : root - 5, 64});
    } else {
      bass.notes.push_back({span.tick, span.length - 40, root, 74});
    }
  }

  Part drums = NewPart("Percussion", kPercussionChannel, 0, 60, 64, 50);
  // Percussion waits for the melody and plays in bars 1 to 16.
  for (int b = 1; b < 17; ++b) {
    const int start = b * bar;
    Hit(drums, start + q, kSideStick, 36);
    Hit(drums, start + 3 * q, kSideStick, 38);
    for (int i = 0; i < 8; ++i) Hit(drums, start + i * e, kClosedHat, i % 2 == 0 ? 28 : 20);
  }

  song.parts = {flute, piano, strings, bass, drums};
  return song;
}

}  // namespace tobrek::media
