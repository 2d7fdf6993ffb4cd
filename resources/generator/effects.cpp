#include "effects.h"

#include <cmath>

#include "synth.h"

namespace tobrek::media {
namespace {

double Hz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

}  // namespace

std::vector<double> NumberRevealEffect() {
  Mixer mixer(kEffectSampleRate, 0.11);
  // A sine that drops a touch in pitch, with a quiet octave for a wooden tick.
  mixer.Add({.start = 0,
             .length = 0.11,
             .startHz = Hz(86),
             .endHz = Hz(84),
             .amplitude = 1.0,
             .attack = 0.003,
             .decay = 0.028,
             .release = 0.02});
  mixer.Add({.start = 0,
             .length = 0.05,
             .startHz = Hz(96),
             .endHz = Hz(96),
             .amplitude = 0.18,
             .attack = 0.001,
             .decay = 0.010,
             .release = 0.01});
  mixer.Normalize(0.42);
  return mixer.Samples();
}

std::vector<double> AreaRevealEffect() {
  Mixer mixer(kEffectSampleRate, 0.36);
  static constexpr int kSteps[] = {79, 84, 88, 91};  // G5 C6 E6 G6
  for (int i = 0; i < 4; ++i) {
    const double start = 0.045 * i;
    const double length = 0.36 - start;
    mixer.Add({.start = start,
               .length = length,
               .startHz = Hz(kSteps[i]),
               .endHz = Hz(kSteps[i]),
               .amplitude = 0.6,
               .attack = 0.003,
               .decay = 0.055,
               .release = 0.03});
    mixer.Add({.start = start,
               .length = length,
               .startHz = Hz(kSteps[i]),
               .endHz = Hz(kSteps[i]),
               .wave = Wave::SoftSquare,
               .amplitude = 0.22,
               .attack = 0.003,
               .decay = 0.035,
               .release = 0.03});
  }
  mixer.Add({.start = 0,
             .length = 0.22,
             .startHz = 700,
             .endHz = 2100,
             .amplitude = 0.16,
             .attack = 0.02,
             .decay = 0.09,
             .release = 0.05});
  mixer.Normalize(0.5);
  return mixer.Samples();
}

std::vector<double> FanfareEffect() {
  constexpr double kLength = 0.95;
  Mixer mixer(kEffectSampleRate, kLength);
  static constexpr int kArpeggio[] = {72, 76, 79};  // C5 E5 G5, then the chord
  for (int i = 0; i < 3; ++i) {
    const double start = 0.075 * i;
    mixer.Add({.start = start,
               .length = 0.16,
               .startHz = Hz(kArpeggio[i]),
               .endHz = Hz(kArpeggio[i]),
               .wave = Wave::SoftSquare,
               .amplitude = 0.45,
               .attack = 0.006,
               .decay = 0.09,
               .release = 0.04});
  }
  static constexpr int kChord[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  const double chordStart = 0.225;
  for (int key : kChord) {
    mixer.Add({.start = chordStart,
               .length = kLength - chordStart,
               .startHz = Hz(key),
               .endHz = Hz(key),
               .wave = Wave::SoftSquare,
               .amplitude = 0.3,
               .attack = 0.01,
               .decay = 0.32,
               .release = 0.12,
               .vibratoHz = 5.5,
               .vibratoDepth = 0.004});
    mixer.Add({.start = chordStart,
               .length = kLength - chordStart,
               .startHz = Hz(key),
               .endHz = Hz(key),
               .amplitude = 0.25,
               .attack = 0.01,
               .decay = 0.4,
               .release = 0.12});
  }
  // A bell an octave above the top, for the shine.
  mixer.Add({.start = chordStart,
             .length = 0.5,
             .startHz = Hz(96),
             .endHz = Hz(96),
             .amplitude = 0.15,
             .attack = 0.002,
             .decay = 0.12,
             .release = 0.1});
  mixer.Normalize(0.7);
  return mixer.Samples();
}

}  // namespace tobrek::media
