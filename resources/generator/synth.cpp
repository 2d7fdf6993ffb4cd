/*
 * Renders tones by adding them into one buffer of fixed length. Add may be called in any order and
 * tones may overlap, since each sample is a running sum; whatever runs past the end of the buffer
 * is cut. Normalize rescales what has been mixed so far, so it belongs after the last Add.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tobrek::media {
namespace {

// A square wave built from its odd harmonics, kept below a quarter of the
// sample rate and rolled off faster than 1/k: bright, without the aliasing
// buzz of a naive square.
double SoftSquare(double phase, double hz, int sampleRate) {
  double sum = 0;
  // At 44100 samples per second the limit is 11025 Hz, so a 2000 Hz tone gets harmonics 1, 3 and 5
  // only.
  for (int k = 1; k * hz < sampleRate / 4.0 && k <= 15; k += 2) sum += std::sin(k * phase) / std::pow(k, 1.4);
  return sum * 0.9;
}

}  // namespace

Mixer::Mixer(int sampleRate, double seconds)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(std::lround(sampleRate * seconds)), 0.0) {}

void Mixer::Add(const Tone& tone) {
  const auto first = static_cast<std::size_t>(std::lround(tone.start * sampleRate_));
  const auto count = static_cast<std::size_t>(std::lround(tone.length * sampleRate_));
  double phase = 0;
  for (std::size_t n = 0; n < count && first + n < samples_.size(); ++n) {
    const double t = double(n) / sampleRate_;
    const double progress = double(n) / double(count);
    // Equal times give equal pitch ratios: halfway from 440 to 880 Hz is about 622. Both
    // frequencies must be above zero.
    double hz = tone.startHz * std::pow(tone.endHz / tone.startHz, progress);
    hz *= 1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t);
    // Phase is summed step by step because the frequency changes; computing it from hz * t would
    // make the wave jump.
    phase += 2 * std::numbers::pi * hz / sampleRate_;
    double envelope = t < tone.attack ? t / tone.attack : std::exp(-(t - tone.attack) / tone.decay);
    const double left = tone.length - t;
    if (left < tone.release) envelope *= std::max(0.0, left / tone.release);
    const double wave = tone.wave == Wave::Sine ? std::sin(phase) : SoftSquare(phase, hz, sampleRate_);
    samples_[first + n] += tone.amplitude * envelope * wave;
  }
}

void Mixer::Normalize(double peak) {
  double largest = 0;
  for (double sample : samples_) largest = std::max(largest, std::abs(sample));
  // A silent or empty mix stays as it is, which avoids dividing by zero.
  if (largest <= 0) return;
  for (double& sample : samples_) sample *= peak / largest;
}

}  // namespace tobrek::media
