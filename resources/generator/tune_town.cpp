// "Town": a playful jig in 6/8. A bar of woodblocks and bass, the marimba's
// tune, a clarinet's answer in the relative minor, and the tune once more.
#include "arrangement.h"
#include "notation.h"
#include "tunes.h"

namespace tobrek::media {
namespace {

// Only seven bars: the eighth comes from one of the two endings, which must fill a bar of 1440
// ticks by itself.
constexpr const char* kTune =
    "A4:e D5:e F#5:e A5:q F#5:e | G5:e F#5:e E5:e D5:q. | C#5:e E5:e A5:e G5:q E5:e | F#5:q D5:e A4:q. |"
    "A4:e D5:e F#5:e A5:q B5:e | B5:e A5:e G5:e D5:q B4:e | C#5:e D5:e E5:e G5:e F#5:e E5:e |";
constexpr const char* kFirstEnding = "D5:q. r:q.";
constexpr const char* kLastEnding = "D5:e A4:e F#4:e D4:q.";
constexpr const char* kAnswer =
    "F#5:q D5:e B4:q D5:e | G5:q D5:e B4:q. | E5:e F#5:e G5:e B5:q G5:e | A5:q. E5:q. |"
    "F#5:e E5:e D5:e B4:q D5:e | G5:e F#5:e G5:e B5:q G5:e | E5:q G5:e C#5:q E5:e | A5:q. E5:e C#5:e A4:e";
// One bar of introduction and three sections of eight make the 25 bars of lengthTicks. A row added
// or removed here means moving the bar numbers in TownTune as well.
constexpr const char* kChords =
    "D |"
    "D | G | A7 | D | D | G | A7 | D |"
    "Bm | G | Em | A | Bm | G | Em A | A7 |"
    "D | G | A7 | D | D | G | A7 | D";

constexpr int kBassDrum = 36, kTambourine = 54, kHighWoodblock = 76, kLowWoodblock = 77;

// The ending is parsed separately and placed seven bars after the start: with start at 1440 it
// begins at 11520. The two pieces join without a gap only while kTune stays exactly seven bars
// long.
std::vector<Note> TuneWithEnding(const char* ending, int start, int bar) {
  std::vector<Note> notes = ParseLine(kTune, start, bar, 90);
  const std::vector<Note> last = ParseLine(ending, start + 7 * bar, bar, 90);
  notes.insert(notes.end(), last.begin(), last.end());
  return notes;
}

}  // namespace

Song TownTune() {
  Song song;
  song.title = "Town";
  song.beatsPerMinute = 150;  // a dotted quarter at 100
  song.barNumerator = 6;
  song.barDenominator = 8;
  song.keySharps = 2;
  // BarTicks reads the metre, so it has to come after the two assignments above: 6/8 gives 1440
  // ticks, while the default 4/4 would give 1920.
  const int bar = song.BarTicks();
  const int group = bar / 2;  // one dotted quarter
  const int e = kTicksPerQuarter / 2;
  song.lengthTicks = 25 * bar;

  // The tune takes bars 1 to 8 and 17 to 24; the clarinet's answer fills bars 9 to 16 between
  // them.
  std::vector<Note> tune = TuneWithEnding(kFirstEnding, bar, bar);
  const std::vector<Note> again = TuneWithEnding(kLastEnding, 17 * bar, bar);
  tune.insert(tune.end(), again.begin(), again.end());
  Accent(tune, bar, group, 10, 5, -7);
  Part marimba = NewPart("Marimba", 0, 12, 108, 56, 45);
  AddNotes(marimba, tune, 0.9);

  std::vector<Note> answer = ParseLine(kAnswer, 9 * bar, bar, 84);
  Accent(answer, bar, group, 8, 4, -5);
  Part clarinet = NewPart("Clarinet", 1, 71, 90, 72, 55);
  AddNotes(clarinet, answer, 0.8);

  const auto spans = ParseProgression(kChords, 0, bar);
  const auto voicings = LeadVoices(spans, 57, 71, 64);
  // Guitar on the "pa-pa" of each dotted quarter, short and light.
  Part guitar = NewPart("Guitar", 2, 24, 74, 84, 40);
  // The offsets are 240, 480, 960 and 1200 ticks, which leaves 0 and 720 to the bass.
  Strum(guitar, spans, voicings, {e, 2 * e, group + e, group + 2 * e}, 180, 56);

  Part bass = NewPart("Pizzicato bass", 3, 45, 100, 64, 35);
  for (const ChordSpan& span : spans) {
    const int root = BassKey(span.chord, 40);
    bass.notes.push_back({span.tick, 400, root, 84});
    // Only a chord longer than half a bar gets a second note. It is the fifth, dropped an octave
    // when it would pass key 52: root 45 gives 52, but root 46 gives 41.
    if (span.length > group) bass.notes.push_back({span.tick + group, 400, root + 7 <= 52 ? root + 7 : root - 5, 74});
  }

  Part drums = NewPart("Percussion", kPercussionChannel, 0, 72, 64, 35);
  for (int b = 0; b < 25; ++b) {
    const int start = b * bar;
    Hit(drums, start, kBassDrum, 50);
    Hit(drums, start, kHighWoodblock, 60);
    Hit(drums, start + group, kHighWoodblock, 48);
    Hit(drums, start + 2 * e, kLowWoodblock, 34);
    Hit(drums, start + group + 2 * e, kLowWoodblock, 34);
    // The tambourine marks the second half of every other bar, from bar 2 to bar 24.
    if (b % 2 == 0 && b > 0) Hit(drums, start + group, kTambourine, 36);
    if (b == 8) {  // fill the held note before the answer
      // Two strokes, 240 and 480 ticks into the second half, growing from velocity 48 to 56;
      // kFirstEnding rests there.
      for (int i = 1; i < 3; ++i) Hit(drums, start + group + i * e, kHighWoodblock, 40 + 8 * i);
    }
  }

  // The list copies the parts, so notes added to a local part after this line would not reach the
  // song.
  song.parts = {marimba, clarinet, guitar, bass, drums};
  return song;
}

}  // namespace tobrek::media
