#pragma once
// The game's one pseudo-random generator: draws uniform in [0, 1).
#include <cstdint>
#include <random>

namespace game {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A draw r, uniform in [0, 1).
  virtual double Next() = 0;
  // A whole number from 1 to n: floor(n * r) + 1.
  int NextInt(int n) {
    const int value = static_cast<int>(n * Next()) + 1;
    return value > n ? n : value;
  }
};

// The generator the game plays with, seeded once.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  double Next() override {
    // 53 random bits, so the value never rounds up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }

 private:
  std::mt19937_64 engine_;
};

// Seconds since local midnight: the seed of a game run.
std::uint32_t SecondsSinceMidnight();

}  // namespace game
