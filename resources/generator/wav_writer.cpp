/*
 * Builds complete WAV files in memory. WavImage16 and WavImage8 turn samples into PCM bytes of
 * their own width, and both hand these to Image, which wraps them in the RIFF chunks. Image does
 * not look at the samples, so the bytes must already match bitsPerSample.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>

namespace tobrek::media {
namespace {

// 30 bytes of text, NUL-padded: the list chunk is then 50 bytes in all.
constexpr char kSoftware[30] = "Tobrek media generator";

Bytes Image(const Bytes& data, int sampleRate, int bitsPerSample) {
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(bitsPerSample / 8);
  Bytes list;
  AppendText(list, "INFO");
  AppendText(list, "ISFT");
  AppendLe32(list, sizeof kSoftware);
  list.insert(list.end(), kSoftware, kSoftware + sizeof kSoftware);

  Bytes out;
  AppendText(out, "RIFF");
  // Chunks start at even offsets, so odd data gets a pad byte. It counts towards the RIFF size but
  // not the data chunk's own: five 8-bit samples give a data size of 5 and a RIFF size of 92.
  const std::size_t dataPadded = data.size() + (data.size() % 2);
  AppendLe32(out, static_cast<std::uint32_t>(4 + (8 + 16) + (8 + dataPadded) + (8 + list.size())));
  AppendText(out, "WAVE");
  AppendText(out, "fmt ");
  AppendLe32(out, 16);
  AppendLe16(out, 1);  // PCM
  AppendLe16(out, 1);  // mono
  AppendLe32(out, static_cast<std::uint32_t>(sampleRate));
  AppendLe32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
  AppendLe16(out, blockAlign);
  AppendLe16(out, static_cast<std::uint32_t>(bitsPerSample));
  AppendText(out, "data");
  AppendLe32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) out.push_back(0);
  // The list goes after the samples, where readers that expect the sound
  // right behind the format still find it.
  AppendText(out, "LIST");
  AppendLe32(out, static_cast<std::uint32_t>(list.size()));
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

}  // namespace

Bytes WavImage16(const std::vector<double>& samples, int sampleRate) {
  Bytes data;
  data.reserve(samples.size() * 2);
  for (double sample : samples) {
    // Both directions scale by 32767, so -1 becomes -32767 and the range stays symmetric about
    // zero.
    const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    // Going through uint16_t keeps a negative value's sign bits out of the upper half of the
    // 32-bit argument.
    AppendLe16(data, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
  }
  return Image(data, sampleRate, 16);
}

Bytes WavImage8(const std::vector<double>& samples, int sampleRate) {
  Bytes data;
  data.reserve(samples.size());
  for (double sample : samples)
    data.push_back(static_cast<std::uint8_t>(128 + std::lround(std::clamp(sample, -1.0, 1.0) * 127.0)));
  return Image(data, sampleRate, 8);
}

}  // namespace tobrek::media
