// A few building blocks for synthesised effects: tones with pitch glides,
// attack and exponential decay, mixed into one sample buffer.
#pragma once

#include <vector>

namespace tobrek::media {

enum class Wave { Sine, SoftSquare };

struct Tone {
  double start = 0;     // seconds into the buffer
  double length = 0.1;  // seconds, the release included
  double startHz = 440;
  double endHz = 440;  // the pitch glides exponentially from start to end
  Wave wave = Wave::Sine;
  double amplitude = 0.5;
  double attack = 0.004;  // seconds of linear rise
  double decay = 0.1;     // time constant of the exponential fall, seconds
  double release = 0.01;  // linear fade at the very end, so no tone ends in a click
  double vibratoHz = 0;
  double vibratoDepth = 0;  // as a fraction of the frequency
};

class Mixer {
 public:
  Mixer(int sampleRate, double seconds);

  void Add(const Tone& tone);
  // Scales the mix so that its largest sample has the given magnitude.
  void Normalize(double peak);

  int SampleRate() const { return sampleRate_; }
  const std::vector<double>& Samples() const { return samples_; }

 private:
  int sampleRate_;
  std::vector<double> samples_;
};

}  // namespace tobrek::media
