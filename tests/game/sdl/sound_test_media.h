#pragma once
// Tiny test media written on the fly, and SDL's disk audio driver as the
// output, so a test can tell from the written samples whether anything
// sounded.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"

namespace sound_test {

namespace fs = std::filesystem;

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void PutBig(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xFF);
}
inline void PutText(std::vector<std::uint8_t>& out, const char* text) {
  out.insert(out.end(), text, text + std::strlen(text));
}

// A RIFF/WAVE image of a sine tone, mono, 22,050 Hz, 16 or 8 bits.
inline std::vector<std::uint8_t> ToneWave(double seconds, double frequency, double amplitude = 0.25, int bits = 16) {
  const std::uint32_t rate = 22050;
  const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t bytesPerFrame = bits / 8;
  std::vector<std::uint8_t> out;
  PutText(out, "RIFF");
  Put32(out, 36 + frames * bytesPerFrame);
  PutText(out, "WAVEfmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, rate);
  Put32(out, rate * bytesPerFrame);
  Put16(out, bytesPerFrame);
  Put16(out, bits);
  PutText(out, "data");
  Put32(out, frames * bytesPerFrame);
  for (std::uint32_t i = 0; i < frames; ++i) {
    double v = amplitude * std::sin(2 * M_PI * frequency * i / rate);
    if (bits == 8) {
      out.push_back(static_cast<std::uint8_t>(128 + std::lround(v * 127)));
    } else {
      Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
  }
  return out;
}

// One variable-length quantity of a MIDI file.
inline void PutQuantity(std::vector<std::uint8_t>& out, std::uint32_t v) {
  std::uint8_t bytes[4];
  int n = 0;
  do {
    bytes[n++] = v & 0x7F;
    v >>= 7;
  } while (v != 0);
  while (n > 1) out.push_back(bytes[--n] | 0x80);
  out.push_back(bytes[0]);
}

// A format-0 Standard MIDI File: piano notes of `noteSeconds` each, one after
// another, at 480 ticks a quarter note and 120 beats a minute.
inline std::vector<std::uint8_t> Tune(const std::vector<int>& notes, double noteSeconds) {
  const std::uint32_t ticks = static_cast<std::uint32_t>(noteSeconds * 960);
  std::vector<std::uint8_t> track;
  PutQuantity(track, 0);
  track.insert(track.end(), {0xFF, 0x51, 3, 0x07, 0xA1, 0x20});  // 500,000 us a quarter
  PutQuantity(track, 0);
  track.insert(track.end(), {0xC0, 0});
  for (int note : notes) {
    PutQuantity(track, 0);
    track.insert(track.end(), {0x90, static_cast<std::uint8_t>(note), 110});
    PutQuantity(track, ticks);
    track.insert(track.end(), {0x80, static_cast<std::uint8_t>(note), 0});
  }
  PutQuantity(track, 0);
  track.insert(track.end(), {0xFF, 0x2F, 0});
  std::vector<std::uint8_t> out;
  PutText(out, "MThd");
  PutBig(out, 6, 4);
  PutBig(out, 0, 2);
  PutBig(out, 1, 2);
  PutBig(out, 480, 2);
  PutText(out, "MTrk");
  PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

// Writes a file, making its folder first.
inline void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  tobrek::testing::WriteBytesTo(path, bytes);
}

using tobrek::testing::TemporaryFolder;

// Points SDL at its disk driver; call before the audio device is made.
inline fs::path UseDiskAudio(const TemporaryFolder& folder) {
  fs::path file = folder.Path() / "output.raw";
  fs::remove(file);  // an output never opened leaves no file, and no samples
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  return file;
}

// The disk driver's samples: signed 16-bit, two channels, 44,100 Hz.
inline std::vector<std::int16_t> ReadSamples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

inline int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  int peak = 0;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  return peak;
}

// Samples of the last `seconds` of the output.
inline int TailPeak(const std::vector<std::int16_t>& samples, double seconds) {
  std::size_t count = static_cast<std::size_t>(seconds * 44100) * 2;
  return Peak(samples, samples.size() > count ? samples.size() - count : 0);
}

inline void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Waits until what a running output has written so far (from sample
// `from` on) rises above `level`, for as long as a loaded machine may need
// to start playing; the loudest sample then.
inline int PeakOnceHeard(const fs::path& output, int level, std::size_t from = 0) {
  int peak = 0;
  for (int tries = 0; tries < 100 && peak <= level; ++tries) {
    Wait(0.05);
    peak = Peak(ReadSamples(output), from);
  }
  return peak;
}

}  // namespace sound_test
