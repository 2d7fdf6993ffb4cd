// The explosion heard when a mine goes off: 8-bit mono at 22,050 Hz, carried
// inside the game as a C++ byte array.
#pragma once

#include <string>
#include <vector>

#include "byte_append.h"

namespace tobrek::media {

inline constexpr int kExplosionSampleRate = 22050;
inline constexpr int kExplosionSampleCount = 21640;

std::vector<double> ExplosionSamples();

// Source text of a translation unit defining tobrek::LoadExplosionResource()
// that returns `image`.
std::string ExplosionSource(const Bytes& image);

}  // namespace tobrek::media
