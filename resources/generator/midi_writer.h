// Standard MIDI File (format 1) image of a song: a conductor track with the
// title, metre, key and tempo, then one track per part.
#pragma once

#include "byte_append.h"
#include "song.h"

namespace tobrek::media {

Bytes WriteStandardMidi(const Song& song);

}  // namespace tobrek::media
