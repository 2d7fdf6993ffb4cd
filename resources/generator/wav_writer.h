// RIFF/WAVE images of mono PCM sound, with a small INFO list naming the
// program that made them.
#pragma once

#include <vector>

#include "byte_append.h"

namespace tobrek::media {

// Samples in [-1, 1]; anything outside is clamped, never wrapped.
Bytes WavImage16(const std::vector<double>& samples, int sampleRate);

// 8-bit unsigned: 128 is silence.
Bytes WavImage8(const std::vector<double>& samples, int sampleRate);

}  // namespace tobrek::media
