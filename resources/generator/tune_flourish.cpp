// "Flourish": a short march. A one-bar drum-and-tuba call, then a tune of two
// eight-bar halves; the second half adds a glockenspiel an octave above.
#include "arrangement.h"
#include "notation.h"
#include "tunes.h"

namespace tobrek::media {
namespace {

constexpr const char* kIntroMelody = "r:h G4:e. G4:s G4:e. G4:s";
constexpr const char* kMelody =
    "C5:q G4:e. G4:s C5:q E5:q | E5:q. D5:e C5:q A4:q | F4:e A4:e C5:e F5:e A5:q F5:q | G5:q. F5:e E5:q D5:q |"
    "C5:q G4:e. G4:s C5:q E5:q | A5:q. G5:e E5:q C5:q | D5:q F5:q B4:q D5:q | C5:h. r:q |"
    "A5:q. G5:e F5:q C5:q | E5:q. D5:e C5:q G4:q | F#5:q. E5:e D5:q A4:q | B4:e C5:e D5:e E5:e F5:q D5:q |"
    "C5:q G4:e. G4:s C5:q E5:q | A5:q. G5:e E5:q C5:q | F5:e E5:e D5:e C5:e D5:q B4:q | C5:q G4:q C5:h";
constexpr const char* kChords = "G7 | C | Am | F | G | C | Am | Dm G | C | F | C | D7 | G7 | C | Am | F G | C";

constexpr int kBassDrum = 36, kSnare = 38, kCrash = 49;

}  // namespace

Song FlourishTune() {
  Song song;
  song.title = "Flourish";
  song.beatsPerMinute = 116;
  const int bar = song.BarTicks();
  const int q = kTicksPerQuarter;
  song.lengthTicks = 17 * bar;

  std::vector<Note> melody = ParseLine(kIntroMelody, 0, bar, 88);
  const std::vector<Note> tune = ParseLine(kMelody, bar, bar, 92);
  melody.insert(melody.end(), tune.begin(), tune.end());
  Accent(melody, bar, 2 * q, 8, 3, -5);
  Part trumpet = NewPart("Trumpet", 0, 56, 100, 64, 45);
  AddNotes(trumpet, melody, 0.85);

  // Sparkle on the second half only, so the repeat of the opening sounds new.
  Part glockenspiel = NewPart("Glockenspiel", 1, 9, 58, 84, 60);
  std::vector<Note> sparkle;
  for (Note note : melody) {
    if (note.tick < 9 * bar) continue;
    note.key += 12;
    note.velocity -= 22;
    sparkle.push_back(note);
  }
  AddNotes(glockenspiel, sparkle, 0.6);

  const auto spans = ParseProgression(kChords, 0, bar);
  const auto voicings = LeadVoices(spans, 52, 72, 62);
  // Off-beat horn chords: beats two and four, the "pah" of oom-pah.
  Part horns = NewPart("Horns", 2, 60, 78, 44, 50);
  Strum(horns, spans, voicings, {q, 3 * q}, 200, 62);

  Part tuba = NewPart("Tuba", 3, 58, 96, 64, 30);
  for (const ChordSpan& span : spans) {
    const int root = BassKey(span.chord, 40);
    tuba.notes.push_back({span.tick, q - 60, root, 84});
    if (span.length > 2 * q) {
      const int fifth = root + 7 <= 52 ? root + 7 : root - 5;
      tuba.notes.push_back({span.tick + 2 * q, q - 60, fifth, 76});
    }
  }

  Part drums = NewPart("Drums", kPercussionChannel, 0, 76, 64, 30);
  Hit(drums, 0, kBassDrum, 70);
  for (int i = 0; i < 8; ++i) Hit(drums, 2 * q + i * q / 4, kSnare, 30 + 5 * i);  // the call to attention
  for (int b = 1; b < 17; ++b) {
    const int start = b * bar;
    Hit(drums, start, kBassDrum, 68);
    Hit(drums, start + 2 * q, kBassDrum, 60);
    Hit(drums, start + q, kSnare, 50);
    Hit(drums, start + 3 * q, kSnare, 52);
    if (b == 4 || b == 12) {  // a little roll into the next phrase
      Hit(drums, start + 3 * q + q / 2, kSnare, 44);
      Hit(drums, start + 3 * q + 3 * q / 4, kSnare, 50);
    }
  }
  Hit(drums, bar, kCrash, 58);
  Hit(drums, 9 * bar, kCrash, 62);

  song.parts = {trumpet, glockenspiel, horns, tuba, drums};
  return song;
}

}  // namespace tobrek::media
