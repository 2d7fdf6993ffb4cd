#pragma once
// Playing times of sound files, read from their headers, so the media layer
// can tell when a piece has ended without asking the player (a MIDI synth
// keeps reporting its fading tail for seconds after the last note).
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// Seconds from the start of a Standard MIDI File to its last event, over
// all tracks and through the tempo map; nothing when `file` is no SMF.
std::optional<double> MidiLengthSeconds(const std::vector<std::uint8_t>& file);

// Seconds of sound in a RIFF/WAVE file; nothing when `file` is no WAV.
std::optional<double> WaveLengthSeconds(const std::vector<std::uint8_t>& file);

}  // namespace game
