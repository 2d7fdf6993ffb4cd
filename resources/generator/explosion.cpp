#include "explosion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tobrek::media {
namespace {

// A fixed-seed xorshift: the same noise on every build and every compiler.
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x7A3C91E5u;
};

}  // namespace

std::vector<double> ExplosionSamples() {
  constexpr double rate = kExplosionSampleRate;
  const double total = kExplosionSampleCount / rate;
  std::vector<double> samples(kExplosionSampleCount);
  Noise noise;
  double bright = 0, dark = 0, thumpPhase = 0;
  for (int n = 0; n < kExplosionSampleCount; ++n) {
    const double t = n / rate;
    // The blast: noise whose filter closes as it dies away, from a crack to a rumble.
    const double opening = 0.06 + 0.85 * std::exp(-t / 0.07);
    bright += opening * (noise.Next() - bright);
    dark += 0.04 * (bright - dark);
    const double blastEnvelope = std::min(1.0, t / 0.003) * std::exp(-t / 0.2);
    const double blast = blastEnvelope * (0.55 * bright + 2.2 * dark);
    // The thump: a low sine falling from about 120 Hz to 40 Hz.
    const double thumpHz = 40 + 80 * std::exp(-t / 0.09);
    thumpPhase += 2 * std::numbers::pi * thumpHz / rate;
    const double thump = std::min(1.0, t / 0.004) * std::exp(-t / 0.16) * std::sin(thumpPhase);
    // The last 60 ms fade to silence, so the sound never stops with a click.
    const double tail = std::min(1.0, (total - t) / 0.06);
    samples[n] = tail * (0.8 * blast + 0.6 * thump);
  }
  double largest = 0;
  for (double sample : samples) largest = std::max(largest, std::abs(sample));
  for (double& sample : samples) sample *= 0.88 / largest;
  return samples;
}

std::string ExplosionSource(const Bytes& image) {
  std::string text =
      "// Made by tobrek_media_generator at build time; not edited by hand.\n"
      "#include \"resources/explosion_resource.h\"\n\n"
      "namespace tobrek {\nnamespace {\n\nconstexpr std::uint8_t kExplosionImage[] = {";
  static constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < image.size(); ++i) {
    text += i % 16 == 0 ? "\n    " : " ";
    text += "0x";
    text += kDigits[image[i] >> 4];
    text += kDigits[image[i] & 15];
    text += ',';
  }
  text +=
      "\n};\n\n}  // namespace\n\n"
      "std::vector<std::uint8_t> LoadExplosionResource() {\n"
      "  return {std::begin(kExplosionImage), std::end(kExplosionImage)};\n}\n\n"
      "}  // namespace tobrek\n";
  return text;
}

}  // namespace tobrek::media
