// A compact way to write melodies: "C5:q. D5:e | E5:h r:h", pitch (or r for
// rest) and length (w h q e s, a dot adds half). Bar lines are checked, so a
// bar that does not add up is caught when the tune is made.
#pragma once

#include <string_view>
#include <vector>

#include "song.h"

namespace tobrek::media {

// MIDI key number of a name such as "C4" (60), "F#3" or "Bb5".
int KeyNumber(std::string_view name);

// Ticks of a length letter with an optional dot ("q", "e.", "h").
int LengthTicks(std::string_view length);

// Notes of a line written from startTick; every bar between bar lines must
// last barTicks. Rests advance time only.
std::vector<Note> ParseLine(std::string_view line, int startTick, int barTicks, int velocity);

}  // namespace tobrek::media
