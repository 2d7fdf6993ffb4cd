// The three background tunes of the game, composed for it.
#pragma once

#include "song.h"

namespace tobrek::media {

// A bright little march in C major: trumpet over horns, tuba and snare.
Song FlourishTune();

// A calm tune in G major: flute over electric-piano broken chords and strings.
Song OneStopTune();

// A playful jig in D major, 6/8: marimba and clarinet over pizzicato bass.
Song TownTune();

}  // namespace tobrek::media
