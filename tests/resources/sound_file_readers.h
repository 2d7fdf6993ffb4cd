// Small readers for the test of the generated sound files: a Standard MIDI
// File walker that measures playing time, and a RIFF/WAVE reader for PCM.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace tobrek::test {

using Bytes = std::vector<std::uint8_t>;

// The build's media folder: from the test environment when it names the
// build tree, else the folder this test was built beside.
inline std::filesystem::path MediaFolder() {
  if (const char* build = std::getenv("TOBREK_BINARY_DIR"); build && *build)
    return std::filesystem::path(build) / "share" / "tobrek" / "Media";
  return TOBREK_MEDIA_DIR;
}

inline Bytes ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct MidiSummary {
  std::string error;  // empty when the file is well formed
  int format = -1;
  int trackCount = 0;
  int division = 0;
  int tempoEvents = 0;
  int endTick = 0;
  double seconds = 0;
  int noteOns = 0;
  int unmatchedNotes = 0;
  std::map<int, int> programs;  // channel -> program
  std::map<int, int> notesByChannel;
  std::vector<int> firstChannelKeys;    // pitches of channel 0 in order
  int lowestKey = 127, highestKey = 0;  // of the pitched channels
};

inline MidiSummary ReadMidi(const Bytes& file) {
  MidiSummary summary;
  auto be = [&](std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | file[at + i];
    return value;
  };
  auto fail = [&](std::string why) {
    summary.error = std::move(why);
    return summary;
  };
  if (file.size() < 14 || std::string(file.begin(), file.begin() + 4) != "MThd" || be(4, 4) != 6)
    return fail("no MThd header of length 6");
  summary.format = static_cast<int>(be(8, 2));
  summary.trackCount = static_cast<int>(be(10, 2));
  summary.division = static_cast<int>(be(12, 2));
  if (summary.format > 1) return fail("format other than 0 or 1");
  if (summary.division <= 0 || summary.division >= 0x8000) return fail("division is not ticks per quarter");

  std::map<int, std::uint32_t> tempos;  // tick -> microseconds per quarter
  std::size_t at = 14;
  for (int track = 0; track < summary.trackCount; ++track) {
    if (at + 8 > file.size() || std::string(file.begin() + at, file.begin() + at + 4) != "MTrk")
      return fail("missing MTrk chunk " + std::to_string(track));
    const std::size_t end = at + 8 + be(at + 4, 4);
    if (end > file.size()) return fail("track chunk longer than the file");
    at += 8;
    int tick = 0;
    int status = 0;
    bool ended = false;
    std::map<int, int> sounding;  // channel * 128 + key -> count
    auto readLength = [&]() {
      std::uint32_t value = 0;
      for (int i = 0; i < 4 && at < end; ++i) {
        const std::uint8_t byte = file[at++];
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) break;
      }
      return value;
    };
    while (at < end && !ended) {
      tick += static_cast<int>(readLength());
      if (at >= end) return fail("event cut off");
      if (file[at] & 0x80) status = file[at++];
      if (status == 0xFF) {
        const int type = file[at++];
        const std::uint32_t length = readLength();
        if (at + length > end) return fail("meta event longer than its track");
        if (type == 0x51 && length == 3) {
          tempos[tick] = be(at, 3);
          ++summary.tempoEvents;
        }
        if (type == 0x2F) {
          ended = true;
          summary.endTick = std::max(summary.endTick, tick);
        }
        at += length;
        status = 0;
      } else if (status == 0xF0 || status == 0xF7) {
        at += readLength();
        status = 0;
      } else if (status >= 0x80) {
        const int kind = status & 0xF0;
        const int channel = status & 0x0F;
        const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (at + dataBytes > end) return fail("channel event cut off");
        const int a = file[at], b = dataBytes == 2 ? file[at + 1] : 0;
        at += dataBytes;
        if (kind == 0xC0) summary.programs[channel] = a;
        if (kind == 0x90 && b > 0) {
          ++summary.noteOns;
          ++summary.notesByChannel[channel];
          ++sounding[channel * 128 + a];
          if (channel == 0) summary.firstChannelKeys.push_back(a);
          if (channel != 9) {
            summary.lowestKey = std::min(summary.lowestKey, a);
            summary.highestKey = std::max(summary.highestKey, a);
          }
        } else if (kind == 0x80 || (kind == 0x90 && b == 0)) {
          if (--sounding[channel * 128 + a] < 0) return fail("note-off without note-on");
        }
      } else {
        return fail("data byte without running status");
      }
    }
    if (!ended) return fail("track " + std::to_string(track) + " has no end-of-track");
    if (at != end) return fail("bytes after end-of-track in track " + std::to_string(track));
    for (const auto& [key, count] : sounding) summary.unmatchedNotes += count;
  }
  if (at != file.size()) return fail("bytes after the last track");

  std::uint32_t micros = 500000;  // the standard's default of 120 per minute
  int last = 0;
  for (const auto& [tick, value] : tempos) {
    if (tick >= summary.endTick) break;
    summary.seconds += double(tick - last) / summary.division * micros / 1e6;
    last = tick;
    micros = value;
  }
  summary.seconds += double(summary.endTick - last) / summary.division * micros / 1e6;
  return summary;
}

struct WavSound {
  std::string error;
  int format = 0, channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::size_t dataBytes = 0;
  std::vector<double> samples;  // of the first channel, in [-1, 1)

  double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
  double Rms() const {
    double sum = 0;
    for (double s : samples) sum += s * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
  }
  double Peak() const {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    return peak;
  }
  // The longest run of samples at (or within a step of) full scale.
  int LongestClippedRun() const {
    int run = 0, longest = 0;
    for (double s : samples) {
      run = std::abs(s) >= 0.99 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return longest;
  }
};

inline WavSound ReadWav(const Bytes& file) {
  WavSound sound;
  auto le = [&](std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | file[at + i];
    return value;
  };
  auto tag = [&](std::size_t at) { return std::string(file.begin() + at, file.begin() + at + 4); };
  if (file.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") {
    sound.error = "not RIFF/WAVE";
    return sound;
  }
  if (le(4, 4) + 8 != file.size()) {
    sound.error = "RIFF size does not match the file";
    return sound;
  }
  bool haveFormat = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string id = tag(at);
    const std::size_t size = le(at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > file.size()) {
      sound.error = "chunk " + id + " longer than the file";
      return sound;
    }
    if (id == "fmt " && size >= 16) {
      haveFormat = true;
      sound.format = static_cast<int>(le(body, 2));
      sound.channels = static_cast<int>(le(body + 2, 2));
      sound.sampleRate = static_cast<int>(le(body + 4, 4));
      sound.bitsPerSample = static_cast<int>(le(body + 14, 2));
      const std::uint32_t blockAlign = le(body + 12, 2);
      if (blockAlign != std::uint32_t(sound.channels * sound.bitsPerSample / 8) ||
          le(body + 8, 4) != blockAlign * std::uint32_t(sound.sampleRate)) {
        sound.error = "inconsistent block size or byte rate";
        return sound;
      }
    } else if (id == "data" && haveFormat) {
      haveData = true;
      sound.dataBytes = size;
      const int step = sound.channels * sound.bitsPerSample / 8;
      for (std::size_t i = 0; step > 0 && i + step <= size; i += step) {
        if (sound.bitsPerSample == 8)
          sound.samples.push_back((file[body + i] - 128) / 128.0);
        else
          sound.samples.push_back(static_cast<std::int16_t>(le(body + i, 2)) / 32768.0);
      }
    }
    at = body + size + (size % 2);
  }
  if (!haveFormat || !haveData) sound.error = "no fmt chunk before a data chunk";
  return sound;
}

}  // namespace tobrek::test
