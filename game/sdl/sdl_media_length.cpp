#include "game/sdl/sdl_media_length.h"

#include <algorithm>
#include <cstring>

namespace game {
namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds a quarter note

// One tempo change; a file may hold many, so they lie side by side in a
// vector rather than in a node each.
struct TempoChange {
  std::uint64_t tick;
  std::uint32_t tempo;
};

std::uint32_t BigEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

std::uint32_t LittleEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Reads the events of one track; stops quietly where the data ends early.
class TrackReader {
 public:
  TrackReader(const std::uint8_t* begin, const std::uint8_t* end) : p_(begin), end_(end) {}

  // Returns the tick of the track's last event and adds its tempo changes.
  std::uint64_t Read(std::vector<TempoChange>& tempos) {
    std::uint64_t tick = 0;
    std::uint64_t lastTick = 0;
    std::uint8_t status = 0;
    while (p_ < end_) {
      std::uint32_t delta = 0;
      if (!Quantity(delta)) break;
      if (p_ >= end_) break;
      tick += delta;
      std::uint8_t byte = *p_;
      if (byte >= 0x80) {
        ++p_;
        if (byte < 0xF0) status = byte;  // only channel messages run on
      } else if (status == 0) {
        break;  // data without a status byte: broken track
      } else {
        byte = status;
      }
      if (byte == 0xFF) {
        if (p_ >= end_) break;
        std::uint8_t type = *p_++;
        std::uint32_t length = 0;
        if (!Quantity(length) || static_cast<std::size_t>(end_ - p_) < length) break;
        if (type == 0x51 && length >= 3) tempos.push_back({tick, BigEndian(p_, 3)});
        p_ += length;
        lastTick = tick;
        if (type == 0x2F) break;  // end of track
        status = 0;
      } else if (byte == 0xF0 || byte == 0xF7) {
        std::uint32_t length = 0;
        if (!Quantity(length) || static_cast<std::size_t>(end_ - p_) < length) break;
        p_ += length;
        lastTick = tick;
        status = 0;
      } else if (byte >= 0xF0) {
        break;  // system common or real-time bytes do not belong in a file
      } else {
        int dataBytes = (byte & 0xF0) == 0xC0 || (byte & 0xF0) == 0xD0 ? 1 : 2;
        if (end_ - p_ < dataBytes) break;
        p_ += dataBytes;
        lastTick = tick;
      }
    }
    return lastTick;
  }

 private:
  bool Quantity(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (p_ >= end_) return false;
      std::uint8_t byte = *p_++;
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }

  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

}  // namespace

std::optional<double> MidiLengthSeconds(const std::vector<std::uint8_t>& file) {
  const std::uint8_t* p = file.data();
  const std::uint8_t* end = p + file.size();
  if (file.size() < 14 || std::memcmp(p, "MThd", 4) != 0) return std::nullopt;
  std::uint32_t headerLength = BigEndian(p + 4, 4);
  if (headerLength < 6 || headerLength > file.size() - 8) return std::nullopt;
  std::uint32_t tracks = BigEndian(p + 10, 2);
  std::uint32_t division = BigEndian(p + 12, 2);
  if (division == 0) return std::nullopt;
  p += 8 + headerLength;

  std::vector<TempoChange> tempos;
  std::uint64_t lastTick = 0;
  for (std::uint32_t track = 0; track < tracks && end - p >= 8;) {
    std::uint32_t length = BigEndian(p + 4, 4);
    const std::uint8_t* body = p + 8;
    const std::uint8_t* bodyEnd = static_cast<std::size_t>(end - body) < length ? end : body + length;
    if (std::memcmp(p, "MTrk", 4) == 0) {
      lastTick = std::max(lastTick, TrackReader(body, bodyEnd).Read(tempos));
      ++track;
    }
    p = bodyEnd;
  }

  if (division & 0x8000) {
    // SMPTE time: frames a second times ticks a frame.
    int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    int ticksPerFrame = division & 0xFF;
    double rate = (framesPerSecond == 29 ? 29.97 : framesPerSecond) * ticksPerFrame;
    if (rate <= 0) return std::nullopt;
    return static_cast<double>(lastTick) / rate;
  }

  // Each track lists its changes in order; the tracks merge by tick, and
  // changes at the same tick keep the order of the file.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  double seconds = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = kDefaultTempo;
  for (auto [at, value] : tempos) {
    if (at >= lastTick) break;
    seconds += static_cast<double>(at - tick) * tempo / 1e6 / division;
    tick = at;
    tempo = value;
  }
  seconds += static_cast<double>(lastTick - tick) * tempo / 1e6 / division;
  return seconds;
}

std::optional<double> WaveLengthSeconds(const std::vector<std::uint8_t>& file) {
  const std::uint8_t* p = file.data();
  const std::uint8_t* end = p + file.size();
  if (file.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return std::nullopt;
  p += 12;
  std::uint32_t bytesPerSecond = 0;
  while (end - p >= 8) {
    std::uint32_t length = LittleEndian(p + 4, 4);
    const std::uint8_t* body = p + 8;
    std::size_t available = static_cast<std::size_t>(end - body);
    if (std::memcmp(p, "fmt ", 4) == 0 && length >= 16 && available >= 16) {
      bytesPerSecond = LittleEndian(body + 8, 4);
    } else if (std::memcmp(p, "data", 4) == 0) {
      if (bytesPerSecond == 0) return std::nullopt;
      return static_cast<double>(std::min<std::size_t>(length, available)) / bytesPerSecond;
    }
    std::size_t step = std::size_t{length} + (length & 1);  // chunks are padded to even sizes
    if (available < step) break;
    p = body + step;
  }
  return std::nullopt;
}

}  // namespace game
