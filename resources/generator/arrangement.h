// Small tools the tunes share for turning written lines into played parts:
// articulation, metric accents and percussion hits.
#pragma once

#include <string>
#include <vector>

#include "harmony.h"
#include "song.h"

namespace tobrek::media {

Part NewPart(std::string name, int channel, int program, int volume, int pan, int reverb);

// Plays each note for `legato` of its written length (staccato below 0.6).
void AddNotes(Part& part, const std::vector<Note>& notes, double legato);

// Louder on the bar line, a little louder on each beat group, softer between,
// with a small fixed wobble so that repeated notes do not sound mechanical.
void Accent(std::vector<Note>& notes, int barTicks, int groupTicks, int strong, int medium, int weak);

void Hit(Part& drums, int tick, int key, int velocity);

// The voiced chord of each span, played as `length`-tick strokes at the given
// offsets into the span.
void Strum(Part& part, const std::vector<ChordSpan>& spans, const std::vector<std::vector<int>>& voicings,
           const std::vector<int>& offsets, int length, int velocity);

}  // namespace tobrek::media
