#pragma once
// How often the sound on each mixer channel, and the music, has come to
// an end, counted where SDL and the synthesiser report it and read from
// any thread: a device that notes the count when it starts has ended once
// the count has moved on.
#include <array>
#include <atomic>
#include <cstdint>

namespace game {

// The wave player owns channel 0; media devices take channels from 1 up
// to the last one.
inline constexpr int kWavePlayerChannel = 0;
inline constexpr int kFirstDeviceChannel = 1;
inline constexpr int kChannelCount = 32;

class PlayEnds {
 public:
  // The music's place among the counts, after the channels'.
  static constexpr int kMusic = kChannelCount;

  std::uint32_t Count(int slot) const { return counts_[static_cast<std::size_t>(slot)].load(); }
  void Add(int slot) { counts_[static_cast<std::size_t>(slot)].fetch_add(1); }

 private:
  std::array<std::atomic<std::uint32_t>, kChannelCount + 1> counts_{};
};

}  // namespace game
