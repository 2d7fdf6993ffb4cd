// The explosion sound the game carries inside itself: a complete RIFF/WAVE
// image (PCM, mono, 8-bit unsigned, 22,050 Hz, about 0.98 s), made by the
// media generator at build time.
#pragma once

#include <cstdint>
#include <vector>

namespace tobrek {

std::vector<std::uint8_t> LoadExplosionResource();

}  // namespace tobrek
